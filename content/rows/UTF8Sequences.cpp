#include "content/rows/UTF8Sequences.h"

namespace quillet {

DecodedSequence UTF8SequenceAt(const std::uint8_t* p, const std::uint8_t* end) {
  const UTF8Lead& lead = kUTF8Leads[p[0]];
  if (p[0] < 0x80) return {1, p[0], IllFormed::kNone};
  if (lead.length == 0) return {1, kReplacementCharacter, lead.alone};
  if (end - p < 2) return {1, kReplacementCharacter, IllFormed::kTruncated};
  if (!UTF8Takes(p[0], p[1])) {
    return {1, kReplacementCharacter, IsUTF8Trail(p[1]) ? lead.outOfRange : IllFormed::kTruncated};
  }
  // The lead byte's payload: 5 bits of a two-byte lead, 4 of a three-byte one, 3 of a four-byte.
  char32_t codePoint = p[0] & (0x7F >> lead.length);
  for (int i = 1; i < lead.length; ++i) {
    if (p + i >= end || !IsUTF8Trail(p[i])) {
      return {i, kReplacementCharacter, IllFormed::kTruncated};
    }
    codePoint = codePoint << 6 | (p[i] & 0x3F);
  }
  return {lead.length, codePoint, IllFormed::kNone};
}

}  // namespace quillet
