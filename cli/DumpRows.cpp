#include "cli/DumpRows.h"

#include <algorithm>

#include "cli/RowPrinter.h"
#include "content/loading/SliceReader.h"
#include "content/rows/EncodingChoice.h"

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
  RowPrinter printer(options, encoding, names);
  out.Append(HeadingOf(options.format, options.names));
  if (options.count == 0) return;
  reader.SkipTo(std::max<std::int64_t>(options.from - ContentRows::kLookBack, 0));
  while (std::optional<FileSlice> slice = reader.Next()) {
    if (!printer.Print(ContentRows(std::move(*slice), encoding, kSpaceNames), out)) return;
  }
}

}  // namespace quillet
