#include "content/ContentRows.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "content/CellEscaping.h"

namespace quillet {
namespace {

// UTF-16 without a byte-order mark is read high byte first.
bool ReadsBigEndian(const Text& data) {
  return !(data.ByteCount() >= 2 && data.ByteData()[0] == 0xFF && data.ByteData()[1] == 0xFE);
}

ContinuationBits PassOver(const Text& data, const TextEncoding& encoding, bool bigEndian) {
  switch (encoding.GetKind()) {
    case TextEncoding::Kind::UTF8:
      return ContinuationBits::ForUTF8(data.ByteData(), data.ByteCount());
    case TextEncoding::Kind::UTF16:
      return ContinuationBits::ForUTF16(data.ByteData(), data.ByteCount(), bigEndian);
    case TextEncoding::Kind::SingleByte:
      break;
  }
  return {};
}

Text Cell(const char* begin, const char* end) { return Text(std::string_view(begin, end - begin)); }

}  // namespace

ContentRows::ContentRows(Text data, const TextEncoding& encoding, SpaceNames names)
    : data_(std::move(data)),
      bytes_(data_.ByteData()),
      encoding_(encoding),
      names_(names),
      bigEndian_(ReadsBigEndian(data_)),
      swapsUnits_(encoding.GetKind() == TextEncoding::Kind::UTF16 && bigEndian_),
      markLabel_(ByteOrderMarkLabel(encoding, bigEndian_)),
      bits_(PassOver(data_, encoding, bigEndian_)) {}

Text ContentRows::CellText(RowIndex row, int column, std::size_t maxCharacters) const {
  if (row < 0 || row >= Count()) return {};
  char text[kNumberCellMax];
  switch (column) {
    case kPosition:
      return Cell(text, WriteDecimal(row, text));
    case kDecimal:
      return Cell(text, WriteDecimal(ByteAt(row), text));
    case kHex:
      return Cell(text, WriteHex(ByteAt(row), text));
    case kCharacter:
      return Tag(row) ? Text() : CharacterCell(row, maxCharacters);
    case kCodePoint:
      return Tag(row) ? Text(kContinuationMark) : Cell(text, WriteHex(CodePointAt(row), text));
    default:
      return {};
  }
}

Text ContentRows::CopiedText(RowIndex row) const {
  if (row < 0 || row >= Count()) return {};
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
RowIndex ContentRows::RowStartingWith(std::string_view typed) const {
  const bool digits = !typed.empty() && typed.find_first_not_of("0123456789") == typed.npos;
  if (!digits || (typed.size() > 1 && typed.front() == '0')) return -1;
  RowIndex row = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), row);
  return error == std::errc() && row < Count() ? row : -1;
}

ContentRows::CharacterBytes ContentRows::CharacterAt(RowIndex row,
                                                     std::size_t maxCharacters) const {
  // A UTF-16 unit, or a surrogate pair, never takes more than four bytes. A decoded character
  // never takes more than four bytes, so this many bytes always give the first `maxCharacters`
  // characters of even the longest run.
  const auto limit =
      encoding_.GetKind() == TextEncoding::Kind::UTF16
          ? 3
          : static_cast<std::int64_t>(std::min<std::size_t>(maxCharacters, Count()) * 4);
  return CharacterOf(row, 1 + bits_.RunAfter(row, limit));
}

char32_t ContentRows::CodePointAt(RowIndex row) const {
  return AppendCharacterCell(row, 1, [](std::string_view) {});
}

Text ContentRows::CharacterCell(RowIndex row, std::size_t maxCharacters) const {
  std::string cell;
  AppendCharacterCell(row, maxCharacters, [&cell](std::string_view piece) { cell += piece; });
  return Text(cell);
}

}  // namespace quillet
