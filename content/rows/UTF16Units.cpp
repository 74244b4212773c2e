/*
 * Decodes one UTF-16 character from a byte that starts one: a unit, a surrogate pair of four
 * bytes, or an unpaired surrogate or odd final byte read as U+FFFD.
 */
#include "content/rows/UTF16Units.h"

namespace quillet {

DecodedSequence UTF16SequenceAt(const std::uint8_t* p, const std::uint8_t* end, bool bigEndian) {
  if (end - p < 2) return {1, kReplacementCharacter, IllFormed::kLoneFinalByte};
  const char16_t unit = UTF16UnitAt(p, bigEndian);
  if (IsHighSurrogate(unit)) {
    if (end - p >= 4) {
      const char16_t next = UTF16UnitAt(p + 2, bigEndian);
      if (IsLowSurrogate(next)) {
        // For D83D then DE00: 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600.
        return {4, 0x10000 + (char32_t{unit} - 0xD800) * 0x400 + (next - 0xDC00), IllFormed::kNone};
      }
    }
    return {2, kReplacementCharacter, IllFormed::kHighWithoutLow};
  }
  if (IsLowSurrogate(unit)) return {2, kReplacementCharacter, IllFormed::kLowWithoutHigh};
  return {2, unit, IllFormed::kNone};
}

}  // namespace quillet
