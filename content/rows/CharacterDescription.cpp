/*
 * Writes the texts that tooltips and speech give for a row: a character's code point, name,
 * category and bytes; a continuation byte's place in its character; an invalid or unassigned
 * sequence with its reason; and bytes that only shift how the next ones read. The parts of a
 * description are joined by kSeparator. The same two local helpers write the hex byte list and the
 * U+ name for every description.
 */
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
    // A space goes between bytes but not before the first, so {E2, 80, 8B} gives "E2 80 8B", and
    // no bytes give an empty string.
    if (!text.empty()) text += ' ';
    char digits[kNumberCellMax];
    text.append(digits, WriteHex(byte, digits));
  }
  return text;
}

// "U+00E9", "U+1F600": at least four digits, as Unicode writes code points.
std::string CodePointName(char32_t codePoint) {
  char name[16];
  // %04X pads to four digits and writes more when the value needs them: U+00E9 has four digits,
  // U+1F600 five. Sixteen bytes hold "U+", the six digits of any code point and the terminator.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

std::string SpelledHex(std::string_view what, std::string_view digits) {
  if (digits.empty()) return {};
  std::string spelled(what);
  for (const char digit : digits) {
    // Each digit is preceded by a space, so "hex" with "68" gives "hex 6 8".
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

std::string DescribeProblem(std::string_view reason, std::span<const std::uint8_t> bytes) {
  std::string text(reason);
  text += ": ";
  text += HexBytes(bytes);
  return text;
}

std::string DescribeShift(std::span<const std::uint8_t> bytes) {
  std::string text = "changes how the bytes after it read";
  text += kSeparator;
  text += HexBytes(bytes);
  return text;
}

void AppendShiftLabel(std::span<const std::uint8_t> bytes, std::string& out) {
  if (bytes.size() == 1 && bytes[0] == 0x0E) return void(out += "(shift out)");
  if (bytes.size() == 1 && bytes[0] == 0x0F) return void(out += "(shift in)");
  // Reads bytes[0], so the piece must hold at least one byte. A piece starting with ESC is shown
  // as an escape sequence, with ESC named and the rest written one byte at a time: 1B 24 42 gives
  // "(escape ESC $ B)".
  const bool escape = bytes[0] == 0x1B;
  out += escape ? "(escape ESC" : "(shift ";
  for (const std::uint8_t byte : bytes.subspan(escape ? 1 : 0)) {
    // An escape sequence as standards write them, a byte at a time; other switches as typed.
    if (escape) out += ' ';
    // Printable ASCII other than space is written as itself, and any other byte as two hex digits,
    // so 7E 7B gives "(shift ~{)".
    if (byte > 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
    } else {
      char digits[kNumberCellMax];
      out.append(digits, WriteHex(byte, digits));
    }
  }
  out += ')';
}

}  // namespace quillet
