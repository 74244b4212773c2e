/*
 * Gives display text for single characters: a byte value as hex digits, a readable label for
 * control and space characters, and one UTF-16 unit taken from raw bytes.
 */
#include "content/CharacterFormat.h"

namespace quillet {

Text HexValueOf(const Text& text) {
  const Text digits = ToHex(text.Asc());
  // An odd count of hex digits gets a leading zero, so the value always shows as whole bytes.
  return digits.ByteCount() % 2 == 0 ? digits : Text("0") + digits;
}

// Only the listed code points get a parenthesised label; space and 160 take their labels from the
// caller's names, and any other character comes back unchanged.
Text CharacterDisplayName(const Text& character, const SpaceNames& names) {
  switch (character.Asc()) {
    case 0: return "(null)";
    case 7: return "(bell)";
    case 8: return "(backspace)";
    case 9: return "(tab)";
    case 10: return "(lf)";
    case 13: return "(cr)";
    case 27: return "(esc)";
    case 32: return Text("(") + names.space + Text(")");
    case 127: return "(delete)";
    case 160: return Text("(") + names.nonBreakingSpace + Text(")");
    default: return character;
  }
}

Text UTF16CharacterAt(const Text& bytes, std::int64_t position, bool bigEndian) {
  const Text first = bytes.Middle(position, 1);
  const Text second = bytes.Middle(position + 1, 1);
  // When the bytes are stored high byte first, the pair is swapped so the unit is always low byte
  // first before it is tagged UTF-16.
  const Text unit = bigEndian ? second + first : first + second;
  return unit.DefineEncoding(&Encodings::UTF16());
}

}  // namespace quillet
