#include "cli/InputRows.h"

#include <utility>

#include "content/guess/BinaryContent.h"
#include "content/guess/GuessSample.h"
#include "content/guess/GuessedEncoding.h"
#include "content/rows/EncodingChoice.h"

namespace quillet {
namespace {

// Large enough that the cost of a slice disappears behind its rows, small enough to stay in the
// processor's cache beside what the rows are made from.
constexpr std::size_t kSliceBytes = std::size_t{1} << 20;

// The set the options name, or the one guessed or suggested from the first bytes.
const TextEncoding& EncodingOf(SliceReader& reader, const DumpOptions& options) {
  if (options.encoding) return *options.encoding;
  if (!options.guessCharset) return SuggestedEncoding(reader.Start());
  const std::string_view first = reader.FirstBytes(GuessSample::kHead);
  return GuessedEncoding(first, first.size() < GuessSample::kHead);
}

}  // namespace

const SpaceNames kDumpSpaceNames{"space", "non-breaking space"};

std::shared_ptr<ByteBuffer> InputRows::SliceBuffer() {
  return SliceReader::SliceBuffer(kSliceBytes);
}

InputRows::InputRows(ByteSource& source, const DumpOptions& options)
    : InputRows(source, options, SliceBuffer()) {}

InputRows::InputRows(ByteSource& source, const DumpOptions& options,
                     std::shared_ptr<ByteBuffer> buffer)
    : reader_(source, std::move(buffer)),
      encoding_(EncodingOf(reader_, options)),
      lowByteFirst_(options.lowByteFirst.value_or(reader_.Start().Bytes() == "\xFF\xFE")) {}

bool InputRows::Binary() { return IsBinaryContent(reader_.FirstBytes(kBinaryJudgedBytes)); }

std::string InputRows::CharsetName() const {
  if (encoding_.GetKind() != TextEncoding::Kind::UTF16) return encoding_.InternetName();
  return lowByteFirst_ ? "UTF-16LE" : "UTF-16BE";
}

std::optional<ContentRows> InputRows::Next() {
  std::optional<FileSlice> slice = reader_.Next();
  if (!slice) return std::nullopt;
  slice->lowByteFirst = lowByteFirst_;
  std::optional<ContentRows> rows(std::in_place, std::move(*slice), encoding_, kDumpSpaceNames,
                                  start_);
  reader_.ServedTo(rows->Count());
  // The next slice begins with this one's last look-back, and serves rows from its Count() on.
  // A settled slice whose bytes end in shifts may serve no row past its start: the next one
  // starts there too.
  std::optional<ReadingStart> next =
      rows->ReadingStartBetween(rows->Count() - ContentRows::kLookBack, rows->Count());
  if (!next && start_ && start_->position == rows->Count()) return rows;
  start_ = std::move(next);
  return rows;
}

}  // namespace quillet
