#include "content/rows/ContentRows.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "content/rows/CellEscaping.h"
#include "content/rows/CharacterDescription.h"

namespace quillet {
namespace {

Text Cell(const char* begin, const char* end) { return Text(std::string_view(begin, end - begin)); }

}  // namespace

FileSlice FileSlice::Whole(Text data) {
  const bool lowByteFirst =
      data.ByteCount() >= 2 && data.ByteData()[0] == 0xFF && data.ByteData()[1] == 0xFE;
  return {std::move(data), 0, true, lowByteFirst};
}

ContentRows::ContentRows(Text data, const TextEncoding& encoding, SpaceNames names)
    : ContentRows(FileSlice::Whole(std::move(data)), encoding, std::move(names)) {}

ContentRows::ContentRows(FileSlice slice, const TextEncoding& encoding, SpaceNames names)
    : data_(std::move(slice.bytes)),
      bytes_(data_.ByteData()),
      base_(slice.base),
      heldEnd_(slice.base + data_.ByteCount()),
      first_(slice.base == 0 ? 0 : slice.base + kLookBack),
      end_(std::max(first_, slice.reachesEnd ? heldEnd_ : heldEnd_ - kLookAhead)),
      encoding_(encoding),
      kind_(encoding.GetKind()),
      names_(names),
      // UTF-16 without a byte-order mark is read high byte first.
      bigEndian_(!slice.lowByteFirst),
      markLabel_(ByteOrderMarkLabel(encoding, bigEndian_)) {}

Text ContentRows::CellText(RowIndex row, int column, std::size_t /*maxCharacters*/) const {
  if (!Holds(row)) return {};
  char text[kNumberCellMax];
  switch (column) {
    case kPosition:
      return PositionCell(row);
    case kDecimal:
      return Cell(text, WriteDecimal(ByteAt(row), text));
    case kHex:
      return Cell(text, WriteHex(ByteAt(row), text));
    case kCharacter: {
      if (Continues(row)) return {};
      std::string cell;
      AppendCharacterCell(row, cell);
      return Text(cell);
    }
    case kCodePoint:
      return Continues(row) ? Text(kContinuationMark)
                            : Cell(text, WriteHex(SequenceAt(row).codePoint, text));
    default:
      return {};
  }
}

Text ContentRows::CopiedText(RowIndex row) const {
  if (!Holds(row)) return {};
  std::string line;
  const auto append = [&line](std::string_view piece) { line += piece; };
  for (int column = 0; column < kColumnCount; ++column) {
    if (column > 0) line += '\t';
    AppendEscapedCell(CellText(row, column).Bytes(), append);
  }
  return Text(line);
}

// Positions are plain decimal numbers without leading zeros, one for each row in order, so the
// first position that starts with some digits is the number they make, if the file has that row.
RowIndex ContentRows::RowStartingWith(std::string_view typed, RowIndex first, RowIndex end) {
  const bool digits = !typed.empty() && typed.find_first_not_of("0123456789") == typed.npos;
  if (!digits || (typed.size() > 1 && typed.front() == '0')) return -1;
  RowIndex row = 0;
  const auto [stop, error] = std::from_chars(typed.data(), typed.data() + typed.size(), row);
  return error == std::errc() && row >= first && row < end ? row : -1;
}

Text ContentRows::PositionCell(RowIndex row) {
  char text[kNumberCellMax];
  return Cell(text, WriteDecimal(row, text));
}

Text ContentRows::CellTooltip(RowIndex row, int column) const {
  if (column != kCharacter && column != kCodePoint) return {};
  const CharacterSpan character = CharacterAt(row);
  if (character.length == 0) return {};
  const std::span bytes(BytesAt(character.first), static_cast<std::size_t>(character.length));
  return character.invalid
             ? DescribeInvalidSequence(encoding_.InternetName(), bytes, InvalidReason(row))
             : DescribeCharacter(character.codePoint, bytes);
}

Text ContentRows::SpokenCellText(RowIndex row, int column) const {
  if (column == kCodePoint && Holds(row) && Continues(row)) {
    const CharacterSpan character = CharacterAt(row);
    return Text(DescribeContinuation(row - character.first + 1, character.length,
                                     character.codePoint, character.invalid));
  }
  const Text shown = CellText(row, column);
  if (column == kHex) return Text(SpelledHex("hex", shown.Bytes()));
  if (column == kCodePoint) return Text(SpelledHex("code point", shown.Bytes()));
  return shown;
}

CharacterSpan ContentRows::CharacterAt(RowIndex row) const {
  if (!Holds(row)) return {row, 0, 0, false};
  return CharacterStartingAt(StartOf(row));
}

CharacterSpan ContentRows::CharacterStartingAt(RowIndex row) const {
  const DecodedSequence sequence = SequenceAt(row);
  return {row, sequence.length, sequence.codePoint, sequence.problem != IllFormed::kNone};
}

std::string_view ContentRows::InvalidReason(RowIndex row) const {
  return Holds(row) ? ReasonFor(SequenceAt(StartOf(row)).problem) : std::string_view();
}

char32_t ContentRows::AppendCharacterCell(RowIndex row, std::string& out) const {
  const char32_t codePoint = SequenceAt(row).codePoint;
  quillet::AppendCharacterCell(codePoint, row == 0 ? markLabel_ : std::string_view(), names_, out);
  return codePoint;
}

std::uint64_t ContentRows::TagMask(RowIndex start, int count) const {
  if (kind_ == TextEncoding::Kind::UTF8) {
    return UTF8ContinuationMask(BytesAt(start), count, start - base_);
  }
  std::uint64_t mask = 0;
  for (int i = 0; i < count; ++i) mask |= std::uint64_t{Continues(start + i)} << i;
  return mask;
}

RowIndex ContentRows::StartOf(RowIndex row) const {
  // No character takes more than four bytes, and the bytes before a row tell whether it
  // continues one.
  while (Continues(row)) --row;
  return row;
}

DecodedSequence ContentRows::SequenceAt(RowIndex row) const {
  const std::uint8_t* p = BytesAt(row);
  const std::uint8_t* end = bytes_ + (heldEnd_ - base_);
  switch (kind_) {
    case TextEncoding::Kind::UTF8:
      return UTF8SequenceAt(p, end);
    case TextEncoding::Kind::UTF16:
      return UTF16SequenceAt(p, end, bigEndian_);
    case TextEncoding::Kind::SingleByte:
      break;
  }
  return {1, encoding_.DecodeNext(p, end), IllFormed::kNone};
}

}  // namespace quillet
