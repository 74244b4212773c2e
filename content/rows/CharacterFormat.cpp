/*
 * Gives callers that hold Text the cell helpers: the first character's code comes through Asc, or
 * two raw bytes are paired, and each result is returned as Text.
 */
#include "content/rows/CharacterFormat.h"

#include "content/rows/CellFormat.h"

namespace quillet {

Text HexValueOf(const Text& text) {
  char digits[kNumberCellMax];
  return Text(std::string_view(digits, WriteHex(text.Asc(), digits) - digits));
}

Text CharacterDisplayName(const Text& character, const SpaceNames& names) {
  std::string cell;
  AppendCharacterCell(character.Asc(), {}, CharacterNames(names), cell);
  return Text(cell);
}

Text UTF16CharacterAt(const Text& bytes, std::int64_t position, bool bigEndian) {
  const Text first = bytes.Middle(position, 1);
  const Text second = bytes.Middle(position + 1, 1);
  // Big-endian data puts the second byte first, so the unit is stored low byte first either way.
  const Text unit = bigEndian ? second + first : first + second;
  return unit.DefineEncoding(&Encodings::UTF16());
}

}  // namespace quillet
