#include "content/rows/CellFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#include "content/rows/CharacterAbbreviations.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// The two digits of each byte value, "00" to "FF".
constexpr std::array<std::array<char, 2>, 256> kHexPairs = [] {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<std::array<char, 2>, 256> pairs{};
  for (int byte = 0; byte < 256; ++byte) pairs[byte] = {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return pairs;
}();

std::string Bracketed(const Text& name) {
  std::string text(1, '(');
  text.append(name.ToUTF8()).push_back(')');
  return text;
}

}  // namespace

char* WriteHex(std::uint32_t value, char* out) {
  // Whole bytes of two digits each, so the padding to an even number of digits comes with them:
  // all four bytes written, then as many copied as the value needs, in one copy of a fixed size
  // instead of a loop that would be mispredicted.
  char digits[16] = {};
  for (int i = 0; i < 4; ++i) {
    std::memcpy(digits + 2 * i, kHexPairs[value >> (24 - 8 * i) & 0xFF].data(), 2);
  }
  const int bytes = std::max(1, static_cast<int>(std::bit_width(value) + 7) / 8);
  std::memcpy(out, digits + 8 - 2 * bytes, 8);
  return out + 2 * bytes;
}

char* WriteDecimal(std::int64_t value, char* out) {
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
  return std::max({std::string_view("(backspace)").size(), space_.size(),
                   nonBreakingSpace_.size(), kLongestShortName});
}

std::string_view ByteOrderMarkLabel(const TextEncoding& encoding, bool bigEndian) {
  switch (encoding.GetKind()) {
    case TextEncoding::Kind::UTF8:
      return "UTF-8 BOM";
    case TextEncoding::Kind::UTF16:
      return bigEndian ? "UTF-16BE BOM" : "UTF-16LE BOM";
    case TextEncoding::Kind::Converter:
    case TextEncoding::Kind::SingleByte:
      break;
  }
  return {};
}

void AppendCharacterCell(char32_t codePoint, std::string_view markLabel,
                         const CharacterNames& names, std::string& out) {
  const std::string_view name =
      codePoint == kByteOrderMarkCharacter && !markLabel.empty() ? markLabel : names.For(codePoint);
  if (!name.empty()) {
    out.append(name);
  } else if (DrawsNoGlyph(codePoint)) {
    AppendShortName(codePoint, out);
  } else {
    Encodings::UTF8().Encode(codePoint, out);
  }
}

void AppendShortName(char32_t codePoint, std::string& out) {
  out.push_back('(');
  const std::string_view abbreviation = CharacterAbbreviation(codePoint);
  if (abbreviation.empty()) {
    // Four digits at least, and no zero before more, as the standard writes code points: U+0378,
    // U+2064, U+E0001.
    char digits[kNumberCellMax];
    const char* end = WriteHex(codePoint, digits);
    const char* start = end - digits > 4 && digits[0] == '0' ? digits + 1 : digits;
    out.append(codePoint < 0x100 ? "U+00" : "U+");
    out.append(start, end);
  } else {
    out.append(abbreviation);
  }
  out.push_back(')');
}

}  // namespace quillet
