#include "content/ContentRows.h"

#include <algorithm>
#include <string>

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

ContentRows::CharacterBytes::CharacterBytes(const std::uint8_t* bytes, std::size_t count,
                                            bool swapUnits)
    : bytes_(bytes), count_(count), swapped_(swapUnits && count % 2 == 0) {
  if (!swapped_) return;
  for (std::size_t i = 0; i < count_; i += 2) {
    units_[i] = bytes[i + 1];
    units_[i + 1] = bytes[i];
  }
}

ContentRows::ContentRows(Text data, const TextEncoding& encoding, SpaceNames names)
    : data_(std::move(data)),
      bytes_(data_.ByteData()),
      encoding_(encoding),
      names_(names),
      bigEndian_(ReadsBigEndian(data_)),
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

ContentRows::CharacterBytes ContentRows::CharacterAt(RowIndex row,
                                                     std::size_t maxCharacters) const {
  if (encoding_.GetKind() == TextEncoding::Kind::UTF16) {
    // A unit, or a surrogate pair: never more than four bytes.
    const std::int64_t count = 1 + bits_.RunAfter(row, 3);
    return CharacterBytes(bytes_ + row, static_cast<std::size_t>(count), bigEndian_);
  }
  // A decoded character never takes more than four bytes, so this many bytes always give the
  // first `maxCharacters` characters of even the longest run.
  const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(maxCharacters, Count()) * 4);
  return CharacterBytes(bytes_ + row, static_cast<std::size_t>(1 + bits_.RunAfter(row, limit)),
                        false);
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
