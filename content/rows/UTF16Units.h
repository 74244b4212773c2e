#pragma once

#include <cstdint>

#include "content/rows/DecodedSequence.h"

namespace quillet {

// How UTF-16 bytes group into characters: units of two bytes from the start of the file, a high
// surrogate joined by the low surrogate right after it and by nothing else. Whether a byte
// continues a character thus depends on the unit before it alone.

// The unit whose first byte is at `p`; `bigEndian`: that byte is the unit's high byte.
inline char16_t UTF16UnitAt(const std::uint8_t* p, bool bigEndian) {
  return static_cast<char16_t>(bigEndian ? p[0] << 8 | p[1] : p[1] << 8 | p[0]);
}

inline bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
inline bool IsLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

// Whether the byte at `p`, at `position` in the file, continues the character of a byte before
// it. The unit before it must be readable (as it is from position 2 on), and `after` bytes from
// `p` on are.
inline bool UTF16Continues(const std::uint8_t* p, std::int64_t position, std::int64_t after,
                           bool bigEndian) {
  if (position % 2 == 1) return true;
  return position >= 2 && after >= 2 && IsLowSurrogate(UTF16UnitAt(p, bigEndian)) &&
         IsHighSurrogate(UTF16UnitAt(p - 2, bigEndian));
}

// The character that starts at `p`, a byte that continues none, reading no further than `end`.
DecodedSequence UTF16SequenceAt(const std::uint8_t* p, const std::uint8_t* end, bool bigEndian);

}  // namespace quillet
