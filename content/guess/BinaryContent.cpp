#include "content/guess/BinaryContent.h"

#include <cstdint>

namespace quillet {
namespace {

std::uint32_t Unit(std::string_view bytes, std::size_t at, int size, bool lowByteFirst) {
  std::uint32_t unit = 0;
  for (int i = 0; i < size; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (lowByteFirst ? size - 1 - i : i)]);
    unit = unit << 8 | byte;
  }
  return unit;
}

// A character a unit of text holds where one of its bytes is NUL: a letter or sign of Latin
// text, a tab or a line end; not U+0000 nor another control, which fill binary data.
bool LatinText(std::uint32_t unit) {
  return unit == '\t' || unit == '\n' || unit == '\r' || (unit >= 0x20 && unit < 0x7F) ||
         (unit >= 0xA0 && unit <= 0xFF);
}

// Whether every whole code unit of `bytes` is a character in UTF-32 in this byte order.
bool ReadsAsUtf32(std::string_view bytes, bool lowByteFirst) {
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    const std::uint32_t unit = Unit(bytes, at, 4, lowByteFirst);
    if (unit > 0x10FFFF || (unit >= 0xD800 && unit <= 0xDFFF)) return false;
    if (unit <= 0xFF && !LatinText(unit)) return false;
  }
  return bytes.size() >= 4;
}

// The same in UTF-16, surrogates in pairs but for one the block's end cuts off. Pairs of ASCII
// letters read as CJK characters, so a stray NUL in ASCII text would read so too: the units
// with a NUL must be more than a few, as the spaces and line ends of any text in UTF-16 are.
bool ReadsAsUtf16(std::string_view bytes, bool lowByteFirst) {
  bool highSurrogate = false;
  std::size_t withNul = 0;
  for (std::size_t at = 0; at + 2 <= bytes.size(); at += 2) {
    const std::uint32_t unit = Unit(bytes, at, 2, lowByteFirst);
    withNul += bytes[at] == '\0' || bytes[at + 1] == '\0';
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (low != highSurrogate) return false;
    highSurrogate = high;
    if (unit <= 0xFF && !LatinText(unit)) return false;
  }
  return withNul >= 2 && withNul * 64 >= bytes.size() / 2;
}

}  // namespace

bool IsBinaryContent(std::string_view start) {
  if (start.find('\0') == std::string_view::npos) return false;
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF") ||
      start.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
    return false;
  }
  for (const bool lowByteFirst : {true, false}) {
    if (ReadsAsUtf32(start, lowByteFirst) || ReadsAsUtf16(start, lowByteFirst)) return false;
  }
  return true;
}

}  // namespace quillet
