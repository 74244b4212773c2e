#include "window/PositionEntry.h"

#include <charconv>

namespace quillet {

std::optional<std::uint64_t> PositionOf(std::string_view typed) {
  const auto first = typed.find_first_not_of(' ');
  if (first == typed.npos) return std::nullopt;
  typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  int base = 10;
  if (typed.size() > 2 && typed[0] == '0' && (typed[1] == 'x' || typed[1] == 'X')) {
    typed.remove_prefix(2);
    base = 16;
  }
  // from_chars takes a sign for a signed type only, and no "0x": what is left is digits alone.
  std::uint64_t position = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), position, base);
  if (error != std::errc() || end != typed.data() + typed.size()) return std::nullopt;
  return position;
}

}  // namespace quillet
