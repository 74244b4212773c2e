#include "content/guess/ByteLayout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillet {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> mark) {
  return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

bool Holds(std::span<const std::uint8_t> bytes, std::string_view what) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return text.find(what) != std::string_view::npos;
}

// The NUL bytes at each place of a unit of `width` bytes, over whole units.
template <std::size_t width>
std::array<std::size_t, width> ZerosByPlace(std::span<const std::uint8_t> bytes) {
  std::array<std::size_t, width> zeros{};
  const std::size_t end = bytes.size() / width * width;
  for (std::size_t i = 0; i < end; ++i) zeros[i % width] += bytes[i] == 0;
  return zeros;
}

// Whether units of 4 bytes in that order hold code points: the top byte always NUL, the next
// at most 10, and the NULs there at least nine in ten; U+0000, which text never holds (a file of
// NUL bytes is binary), in one unit in ten at most.
bool LooksLikeUTF32(std::span<const std::uint8_t> bytes, bool bigEndian) {
  const std::size_t units = bytes.size() / 4;
  if (units < 2) return false;
  std::size_t planeZero = 0;
  std::size_t nul = 0;
  for (std::size_t i = 0; i < units; ++i) {
    const std::uint8_t top = bytes[4 * i + (bigEndian ? 0 : 3)];
    const std::uint8_t plane = bytes[4 * i + (bigEndian ? 1 : 2)];
    if (top != 0 || plane > 0x10) return false;
    planeZero += plane == 0;
    nul += plane == 0 && bytes[4 * i + 1] == 0 && bytes[4 * i + 2] == 0 &&
           bytes[4 * i + (bigEndian ? 3 : 0)] == 0;
  }
  return planeZero * 10 >= units * 9 && nul * 10 <= units;
}

}  // namespace

std::optional<std::string> SetOfByteOrderMark(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return "UTF-32BE";
  if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return "UTF-32LE";
  if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return "UTF-8";
  if (StartsWith(bytes, {0xFF, 0xFE})) return "UTF-16LE";
  if (StartsWith(bytes, {0xFE, 0xFF})) return "UTF-16BE";
  if (StartsWith(bytes, {0x84, 0x31, 0x95, 0x33})) return "GB18030";
  return std::nullopt;
}

std::optional<std::string> WideSetByZeros(std::span<const std::uint8_t> bytes) {
  if (LooksLikeUTF32(bytes, false)) return "UTF-32LE";
  if (LooksLikeUTF32(bytes, true)) return "UTF-32BE";
  const std::size_t units = bytes.size() / 2;
  if (units < 2) return std::nullopt;
  // One byte of a unit is NUL in one unit in fifty at least (the spaces and line ends of text
  // in any script), the other far more seldom: binary data has NULs in both.
  const auto [even, odd] = ZerosByPlace<2>(bytes);
  const auto wide = [&](std::size_t zeros, std::size_t other) {
    return zeros * 50 >= units && other * 8 <= zeros;
  };
  if (wide(odd, even)) return "UTF-16LE";
  if (wide(even, odd)) return "UTF-16BE";
  return std::nullopt;
}

bool LooksLikeEbcdic(std::span<const std::uint8_t> bytes) {
  std::array<std::size_t, 256> counts{};
  for (const std::uint8_t byte : bytes) ++counts[byte];
  const std::size_t spaces = counts[0x40];
  if (bytes.empty() || spaces * 12 < bytes.size()) return false;
  std::size_t controls = 0;
  for (std::size_t byte = 0; byte < 0x40; ++byte) {
    if (byte != 0x05 && byte != 0x0D && byte != 0x15 && byte != 0x25) controls += counts[byte];
  }
  return controls * 100 <= bytes.size();
}

std::vector<std::string> SevenBitSetsByEscapes(std::span<const std::uint8_t> bytes) {
  if (std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b >= 0x80; })) return {};
  // Korean and Chinese designate their set once and shift to it; Japanese switches by escapes.
  if (Holds(bytes, "\x1B$)C")) return {"ISO-2022-KR"};
  if (Holds(bytes, "\x1B$)A") || Holds(bytes, "\x1B$)G") || Holds(bytes, "\x1B$*H"))
    return {"ISO-2022-CN", "ISO-2022-CN-EXT"};
  if (Holds(bytes, "\x1B$B") || Holds(bytes, "\x1B$@") || Holds(bytes, "\x1B$(D"))
    return {"ISO-2022-JP", "ISO-2022-JP-1", "ISO-2022-JP-2"};
  if (Holds(bytes, "~{") && Holds(bytes, "~}")) return {"HZ"};
  return {};
}

}  // namespace quillet
