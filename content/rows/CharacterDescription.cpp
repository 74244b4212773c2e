#include "content/rows/CharacterDescription.h"

#include <cstdio>

#include "content/rows/CellFormat.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

constexpr std::string_view kSeparator = " · ";

// "E2 80 8B"
std::string HexBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    if (!text.empty()) text += ' ';
    char digits[kNumberCellMax];
    text.append(digits, WriteHex(byte, digits));
  }
  return text;
}

// "U+00E9", "U+1F600": at least four digits, as Unicode writes code points.
std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

std::string SpelledHex(std::string_view what, std::string_view digits) {
  if (digits.empty()) return {};
  std::string spelled(what);
  for (const char digit : digits) {
    spelled += ' ';
    spelled += digit;
  }
  return spelled;
}

std::string DescribeContinuation(std::int64_t byte, std::int64_t length, char32_t codePoint,
                                 bool invalid) {
  return "continuation byte " + std::to_string(byte) + " of " + std::to_string(length) + " of " +
         (invalid ? std::string("an invalid sequence") : CodePointName(codePoint));
}

std::string DescribeCharacter(char32_t codePoint, std::span<const std::uint8_t> bytes) {
  std::string text = CodePointName(codePoint);
  text += ' ';
  text += UnicodeName(codePoint);
  text += kSeparator;
  text += UnicodeCategoryName(codePoint);
  text += kSeparator;
  text += HexBytes(bytes);
  return text;
}

std::string DescribeInvalidSequence(std::string_view encodingName,
                                    std::span<const std::uint8_t> bytes, std::string_view reason) {
  std::string text = "invalid ";
  text += encodingName;
  text += " sequence: ";
  text += HexBytes(bytes);
  text += " (";
  text += reason;
  text += ')';
  return text;
}

}  // namespace quillet
