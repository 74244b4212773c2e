/*
 * Writes the number and name pieces of content-list cells: digits straight into caller buffers,
 * bracketed names for some controls and spaces, and a byte-order mark's label per encoding.
 */
#include "content/CellFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace quillet {
namespace {

std::string Bracketed(const Text& name) {
  std::string text(1, '(');
  text.append(name.ToUTF8()).push_back(')');
  return text;
}

}  // namespace

char* WriteHex(std::uint32_t value, char* out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Digits are the nibbles needed, rounded up to even, with zero given two: 0x9 has bit width 4,
  // one nibble, so "09"; 0x1F600 has 17 bits, five nibbles, so "01F600".
  const int significant = (std::bit_width(value) + 3) / 4;
  const int digits = significant + significant % 2 + (value == 0 ? 2 : 0);
  // Fills from the last digit backward; once the value runs out, the leading digits become 0.
  for (int i = digits - 1; i >= 0; --i, value >>= 4) out[i] = kDigits[value & 0xF];
  return out + digits;
}

char* WriteDecimal(std::int64_t value, char* out) {
  // The longest int64, its minimum with sign, is 20 characters, which kNumberCellMax holds.
  return std::to_chars(out, out + kNumberCellMax, value).ptr;
}

CharacterNames::CharacterNames(const SpaceNames& spaces)
    : space_(Bracketed(spaces.space)), nonBreakingSpace_(Bracketed(spaces.nonBreakingSpace)) {}

std::string_view CharacterNames::For(char32_t codePoint) const {
  switch (codePoint) {
    case 0:
      return "(null)";
    case 7:
      return "(bell)";
    case 8:
      return "(backspace)";
    case 9:
      return "(tab)";
    case 10:
      return "(lf)";
    case 13:
      return "(cr)";
    case 27:
      return "(esc)";
    case 32:
      return space_;
    case 127:
      return "(delete)";
    case 160:
      return nonBreakingSpace_;
    default:
      return {};
  }
}

std::size_t CharacterNames::LongestName() const {
  // "(backspace)" is the longest fixed name; the two space names come from SpaceNames and may be
  // longer.
  return std::max(
      {std::string_view("(backspace)").size(), space_.size(), nonBreakingSpace_.size()});
}

std::string_view ByteOrderMarkLabel(const TextEncoding& encoding, bool bigEndian) {
  switch (encoding.GetKind()) {
    case TextEncoding::Kind::UTF8:
      return "UTF-8 BOM";
    case TextEncoding::Kind::UTF16:
      return bigEndian ? "UTF-16BE BOM" : "UTF-16LE BOM";
    case TextEncoding::Kind::SingleByte:
      break;
  }
  return {};
}

}  // namespace quillet
