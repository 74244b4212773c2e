#pragma once

#include <array>
#include <cstdint>

#include "content/DecodedSequence.h"

namespace quillet {

// How UTF-8 bytes group into characters: a lead byte takes only the bytes that keep its sequence
// well-formed so far, so whether a byte continues a character depends on the three bytes before
// it alone, and an ill-formed byte never hides the byte after it.

// What a byte allows after it when it starts a character.
struct UTF8Lead {
  std::uint8_t length = 0;       // of its well-formed sequences; 0 when it starts none
  std::uint8_t secondLow = 0xFF;  // the range of the second byte of those sequences, empty
  std::uint8_t secondHigh = 0;    //   when there are none
  IllFormed alone = IllFormed::kNone;  // why a byte of length 0 is ill-formed on its own
  IllFormed outOfRange = IllFormed::kNone;  // why a continuation byte outside the range is
};

inline constexpr std::array<UTF8Lead, 256> kUTF8Leads = [] {
  std::array<UTF8Lead, 256> leads{};
  const auto lead = [&](int first, int last, std::uint8_t length, std::uint8_t low,
                        std::uint8_t high) {
    for (int byte = first; byte <= last; ++byte) leads[byte] = {length, low, high};
  };
  const auto alone = [&](int first, int last, IllFormed why) {
    for (int byte = first; byte <= last; ++byte) leads[byte].alone = why;
  };
  for (int byte = 0; byte < 0x80; ++byte) leads[byte].length = 1;
  alone(0x80, 0xBF, IllFormed::kStrayContinuation);
  alone(0xC0, 0xC1, IllFormed::kOverlong);
  lead(0xC2, 0xDF, 2, 0x80, 0xBF);
  lead(0xE0, 0xE0, 3, 0xA0, 0xBF);
  lead(0xE1, 0xEC, 3, 0x80, 0xBF);
  lead(0xED, 0xED, 3, 0x80, 0x9F);
  lead(0xEE, 0xEF, 3, 0x80, 0xBF);
  lead(0xF0, 0xF0, 4, 0x90, 0xBF);
  lead(0xF1, 0xF3, 4, 0x80, 0xBF);
  lead(0xF4, 0xF4, 4, 0x80, 0x8F);
  alone(0xF5, 0xF7, IllFormed::kBeyondUnicode);
  alone(0xF8, 0xFF, IllFormed::kNeverUsed);
  leads[0xE0].outOfRange = IllFormed::kOverlong;
  leads[0xED].outOfRange = IllFormed::kSurrogate;
  leads[0xF0].outOfRange = IllFormed::kOverlong;
  leads[0xF4].outOfRange = IllFormed::kBeyondUnicode;
  return leads;
}();

// The tests below give 0 or 1 as integers, so that they combine without branches.
inline unsigned IsUTF8Trail(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Whether `second` may follow `lead` in a well-formed sequence.
inline unsigned UTF8Takes(std::uint8_t lead, std::uint8_t second) {
  const UTF8Lead& allowed = kUTF8Leads[lead];
  return static_cast<unsigned>(allowed.secondLow <= second) &
         static_cast<unsigned>(second <= allowed.secondHigh);
}

inline unsigned UTF8LeadsAtLeast(std::uint8_t lead, int length) {
  return kUTF8Leads[lead].length >= length;
}

// Whether the byte at `p` continues the character of a byte before it, of which `before` (any
// number; only three are read) can be read. Without branches on the bytes, which random input
// would make unpredictable.
inline bool UTF8Continues(const std::uint8_t* p, std::int64_t before) {
  const std::uint8_t b1 = before >= 1 ? p[-1] : 0;
  const std::uint8_t b2 = before >= 2 ? p[-2] : 0;
  const std::uint8_t b3 = before >= 3 ? p[-3] : 0;
  return (IsUTF8Trail(p[0]) &
          (UTF8Takes(b1, p[0]) | (UTF8Takes(b2, b1) & UTF8LeadsAtLeast(b2, 3)) |
           (UTF8Takes(b3, b2) & IsUTF8Trail(b1) & UTF8LeadsAtLeast(b3, 4)))) != 0;
}

// The character that starts at `p`, a byte that continues none, reading no further than `end`.
DecodedSequence UTF8SequenceAt(const std::uint8_t* p, const std::uint8_t* end);

}  // namespace quillet
