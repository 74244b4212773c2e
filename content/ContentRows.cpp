#include "content/ContentRows.h"

#include <algorithm>

namespace quillet {
namespace {

constexpr std::uint32_t kByteOrderMark = 0xFEFF;

bool IsUTF8(const TextEncoding& encoding) { return Text(encoding.InternetName()) == Text("utf-8"); }
bool IsUTF16(const TextEncoding& encoding) {
  return Text(encoding.InternetName()) == Text("utf-16");
}

// UTF-16 without a byte-order mark is read high byte first.
bool ReadsBigEndian(const Text& data) {
  return !(data.ByteCount() >= 2 && data.ByteData()[0] == 0xFF && data.ByteData()[1] == 0xFE);
}

ContinuationBits PassOver(const Text& data, const TextEncoding& encoding, bool bigEndian) {
  if (IsUTF8(encoding)) return ContinuationBits::ForUTF8(data.ByteData(), data.ByteCount());
  if (IsUTF16(encoding)) {
    return ContinuationBits::ForUTF16(data.ByteData(), data.ByteCount(), bigEndian);
  }
  return {};
}

}  // namespace

ContentRows::ContentRows(Text data, const TextEncoding& encoding, SpaceNames names)
    : data_(std::move(data)),
      encoding_(encoding),
      names_(std::move(names)),
      bigEndian_(!IsUTF16(encoding) || ReadsBigEndian(data_)),
      bits_(PassOver(data_, encoding, bigEndian_)) {}

Text ContentRows::CellText(RowIndex row, int column, std::size_t maxCharacters) const {
  switch (column) {
    case kPosition: return Str(row);
    case kDecimal: return Str(data_.Middle(row, 1).Asc());
    case kHex: return HexValueOf(data_.Middle(row, 1));
    case kCharacter: return Tag(row) ? Text() : CharacterCell(row, maxCharacters);
    case kCodePoint: return Tag(row) ? Text("⦙⦙") : HexValueOf(DecodedCharacter(row, 1));
    default: return {};
  }
}

Text ContentRows::CharacterBytes(RowIndex row, std::size_t maxCharacters) const {
  if (IsUTF16(encoding_)) {
    const Text unit = UTF16CharacterAt(data_, row, bigEndian_);
    if (row + 2 >= Count() || !bits_.IsContinuation(row + 2)) return unit;
    return unit + UTF16CharacterAt(data_, row + 2, bigEndian_);
  }
  // A decoded character never takes more than four bytes, so this many bytes always give the
  // first `maxCharacters` characters of even the longest run.
  const auto limit = static_cast<std::int64_t>(std::min<std::size_t>(maxCharacters, Count()) * 4);
  return data_.Middle(row, 1 + bits_.RunAfter(row, limit));
}

Text ContentRows::DecodedCharacter(RowIndex row, std::size_t maxCharacters) const {
  return CharacterBytes(row, maxCharacters).DefineEncoding(&encoding_).ConvertEncoding(
      Encodings::UTF8());
}

Text ContentRows::CharacterCell(RowIndex row, std::size_t maxCharacters) const {
  const Text character = DecodedCharacter(row, maxCharacters);
  if (row == 0 && character.Asc() == kByteOrderMark) {
    if (IsUTF8(encoding_)) return "UTF-8 BOM";
    if (IsUTF16(encoding_)) return bigEndian_ ? "UTF-16BE BOM" : "UTF-16LE BOM";
  }
  return CharacterDisplayName(character, names_);
}

}  // namespace quillet
