#include "cli/DumpRows.h"

#include <algorithm>

#include "content/EncodingChoice.h"
#include "content/RowWriter.h"
#include "content/SliceReader.h"

namespace quillet {
namespace {

// Large enough that the cost of a slice disappears behind its rows, small enough to stay in the
// processor's cache beside what the rows are made from.
constexpr std::size_t kSliceBytes = std::size_t{1} << 20;

// The window's names without a translation.
const SpaceNames kSpaceNames{"space", "non-breaking space"};

}  // namespace

void DumpRows(ByteSource& source, const DumpOptions& options, OutputBuffer& out) {
  SliceReader reader(source, kSliceBytes);
  const TextEncoding& encoding =
      options.encoding ? *options.encoding : SuggestedEncoding(reader.Start());
  const CharacterNames names(kSpaceNames);
  RowWriter writer(encoding, names, StyleOf(options.format));
  out.Append(HeadingOf(options.format));
  if (options.count == 0) return;
  reader.SkipTo(std::max<std::int64_t>(options.from - ContentRows::kLookBack, 0));
  RowCount left = options.count;
  while (std::optional<FileSlice> slice = reader.Next()) {
    const ContentRows rows(std::move(*slice), encoding, kSpaceNames);
    const RowIndex first = std::max(options.from, rows.FirstRow());
    if (first >= rows.Count()) continue;
    const RowCount count = std::min(left, rows.Count() - first);
    writer.Write(rows, first, count, out);
    left -= count;
    if (left == 0) return;
  }
}

}  // namespace quillet
