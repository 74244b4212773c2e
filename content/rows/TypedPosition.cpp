/*
 * Reads positions and line numbers the user types as unsigned 64-bit values. PositionOf trims
 * spaces, takes hex after "0x" or a decimal whose group separators Ungrouped strips, and hands the
 * digits to from_chars; LineNumberOf strips the word "line" and defers to PositionOf;
 * StartsAPosition retries PositionOf with zeros appended.
 */
#include "content/rows/TypedPosition.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace quillet {
namespace {

// The digits of a decimal grouped in threes by `separator`; nullopt when the groups are not.
std::optional<std::string> Ungrouped(std::string_view typed, std::string_view separator) {
  // With no separator in use, or none typed, the text goes on unchanged and from_chars alone
  // judges its digits.
  if (separator.empty() || typed.find(separator) == typed.npos) return std::string(typed);
  std::string digits;
  std::size_t group = 0;
  for (std::size_t start = 0;; ++group) {
    const std::size_t end = typed.find(separator, start);
    const std::string_view part = typed.substr(start, end - start);
    // The first group takes one to three digits, every later group exactly three: "1,234" gives
    // "1234", while "73,3" fails at its second group.
    if (part.empty() || part.size() > 3 || (group > 0 && part.size() != 3)) return std::nullopt;
    digits += part;
    if (end == typed.npos) return digits;
    start = end + separator.size();
  }
}

}  // namespace

std::optional<std::uint64_t> PositionOf(std::string_view typed, std::string_view groupSeparator) {
  const auto first = typed.find_first_not_of(' ');
  if (first == typed.npos) return std::nullopt;
  typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  int base = 10;
  std::string digits;
  // A size above 2 keeps a bare "0x" out of the hex branch; it then fails in from_chars, which
  // stops at the "x".
  if (typed.size() > 2 && typed[0] == '0' && (typed[1] == 'x' || typed[1] == 'X')) {
    digits = typed.substr(2);
    base = 16;
  } else if (auto ungrouped = Ungrouped(typed, groupSeparator)) {
    digits = std::move(*ungrouped);
  } else {
    return std::nullopt;
  }
  // from_chars takes a sign for a signed type only, and no "0x": what is left is digits alone.
  std::uint64_t position = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), position, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return position;
}

std::optional<std::uint64_t> LineNumberOf(std::string_view typed, std::string_view groupSeparator) {
  constexpr std::string_view kWord = "line";
  // For a text of spaces only, find_first_not_of gives npos, which min turns into removing the
  // whole text.
  typed.remove_prefix(std::min(typed.find_first_not_of(' '), typed.size()));
  if (typed.size() <= kWord.size() ||
      !std::equal(kWord.begin(), kWord.end(), typed.begin(), [](char word, char c) {
        return word == std::tolower(static_cast<unsigned char>(c));
      })) {
    return std::nullopt;
  }
  return PositionOf(typed.substr(kWord.size()), groupSeparator);
}

bool StartsAPosition(std::string_view typed, std::string_view groupSeparator) {
  if (PositionOf(typed, groupSeparator)) return false;
  // Appended zeros complete "0x" to "0x0" and "73,3" to "73,300"; a text that is already a
  // position has returned false above.
  for (const char* more : {"0", "00", "000"}) {
    if (PositionOf(std::string(typed) + more, groupSeparator)) return true;
  }
  return false;
}

}  // namespace quillet
