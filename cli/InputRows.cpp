#include "cli/InputRows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/guess/BinaryContent.h"
#include "content/guess/GuessSample.h"
#include "content/guess/GuessedEncoding.h"
#include "content/rows/EncodingChoice.h"

namespace quillet {
namespace {

// Large enough that the cost of a slice disappears behind its rows, small enough to stay in the
// processor's cache beside what the rows are made from.
constexpr std::size_t kSliceBytes = std::size_t{1} << 20;
// Read back from a position for a place to start reading from: in a set without state a byte that
// starts a character whatever precedes it (a line end, a space or a digit mostly lies within the
// first stretch), in ISO-2022-JP the end of an escape sequence; a long run without one is read
// from the start rather than searched to its start.
constexpr std::int64_t kSoughtAtOnce = 64 << 10;
constexpr std::int64_t kSoughtBack = 1 << 20;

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
    : source_(source),
      reader_(source, std::move(buffer)),
      encoding_(EncodingOf(reader_, options)),
      lowByteFirst_(options.lowByteFirst.value_or(reader_.Start().Bytes() == "\xFF\xFE")) {}

bool InputRows::Binary() { return IsBinaryContent(reader_.FirstBytes(kBinaryJudgedBytes)); }

std::string InputRows::CharsetName() const {
  if (encoding_.GetKind() != TextEncoding::Kind::UTF16) return encoding_.InternetName();
  return lowByteFirst_ ? "UTF-16LE" : "UTF-16BE";
}

void InputRows::SkipTo(std::int64_t position) {
  std::int64_t from = position;
  if (encoding_.GetKind() == TextEncoding::Kind::Converter) {
    std::optional<ReadingStart> start = StartBefore(position);
    if (!start) return;
    from = start->position;
    // In a set with state, the rows go on with the converter's state there.
    if (encoding_.Stateful() && start->reader != nullptr) start_ = std::move(start);
  }
  reader_.SkipTo(position, position - from + ContentRows::kLookBack);
}

std::optional<ReadingStart> InputRows::StartBefore(std::int64_t position) {
  constexpr auto kDesignation = static_cast<std::int64_t>(TextEncoding::kDesignationBytes);
  std::vector<std::uint8_t> bytes;
  // The byte at `position` may start a character itself.
  for (std::int64_t end = position + 1; end > 0 && position + 1 - end < kSoughtBack;) {
    const std::int64_t from = std::max<std::int64_t>(end - kSoughtAtOnce, 0);
    // An escape sequence cut by the stretch's end is read whole with the stretch before.
    const std::int64_t to = std::min(end + kDesignation, position + 1);
    bytes.resize(static_cast<std::size_t>(to - from));
    const std::optional<std::size_t> got = source_.ReadAt(from, bytes.data(), bytes.size());
    if (!got) return std::nullopt;
    // The input ends before `position`: there are no rows to read right.
    if (*got < bytes.size()) return ReadingStart{position, nullptr};
    const std::optional<std::size_t> at = encoding_.Stateful()
                                              ? encoding_.LastPlaceAfterDesignation(bytes)
                                              : encoding_.LastPieceStart(bytes);
    if (at && !encoding_.Stateful()) {
      return ReadingStart{from + static_cast<std::int64_t>(*at),
                          std::make_shared<const PieceReader>(encoding_)};
    }
    if (at) {
      PieceReader reader(encoding_);
      BytePieces pieces;
      const std::size_t sequence = *at - TextEncoding::kDesignationBytes;
      reader.Read(&bytes[sequence], &bytes[*at], from + static_cast<std::int64_t>(sequence), false,
                  pieces);
      if (reader.Between()) {
        return ReadingStart{from + static_cast<std::int64_t>(*at),
                            std::make_shared<const PieceReader>(reader)};
      }
    }
    if (from == 0) return ReadingStart{0, std::make_shared<const PieceReader>(encoding_)};
    end = from;
  }
  return std::nullopt;
}

std::optional<ContentRows> InputRows::Next() {
  if (last_) GoOnAfter(*std::exchange(last_, std::nullopt));
  std::optional<FileSlice> slice = reader_.Next();
  if (!slice) return std::nullopt;
  slice->lowByteFirst = lowByteFirst_;
  std::optional<ContentRows> rows(std::in_place, std::move(*slice), encoding_, kDumpSpaceNames,
                                  start_);
  reader_.ServedTo(rows->Count());
  if (encoding_.GetKind() == TextEncoding::Kind::Converter) last_.emplace(*rows);
  return rows;
}

// Asked once the rows were used, before their bytes are read over: a count or a print went
// through their pieces to the end, and the converter's state there is at hand, where asked at
// once it would read the whole slice through the converter a second time.
void InputRows::GoOnAfter(const ContentRows& rows) {
  // The next slice begins with this one's last look-back, and serves rows from its Count() on.
  // A settled slice whose bytes end in shifts may serve no row past its start: the next one
  // starts there too.
  std::optional<ReadingStart> next =
      rows.ReadingStartBetween(rows.Count() - ContentRows::kLookBack, rows.Count());
  if (!next && start_ && start_->position == rows.Count()) return;
  start_ = std::move(next);
}

}  // namespace quillet
