#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "content/rows/DecodedSequence.h"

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

constexpr bool IsUTF8Trail(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Whether `second` may follow `lead` in a well-formed sequence.
constexpr bool UTF8Takes(std::uint8_t lead, std::uint8_t second) {
  return kUTF8Leads[lead].secondLow <= second && second <= kUTF8Leads[lead].secondHigh;
}

// A decoder between two bytes: how many continuation bytes it still expects, and the range the
// next must lie in (80 to BF but right after E0, ED, F0 and F4). Bytes step it from one state to
// the next by a table, without branches on the bytes, which random input would make
// unpredictable.
enum UTF8State : std::uint8_t {
  kExpectingNone,
  kExpectingOne,
  kExpectingTwo,
  kExpectingThree,
  kExpectingTwoAfterE0,
  kExpectingTwoAfterED,
  kExpectingThreeAfterF0,
  kExpectingThreeAfterF4,
  kUTF8StateCount
};

// For each state and byte: the state after the byte, and kContinued when the byte continues a
// character.
inline constexpr std::uint8_t kContinued = 0x80;
inline constexpr auto kUTF8Steps = [] {
  const auto stateAfterLead = [](int lead) -> std::uint8_t {
    switch (lead) {
      case 0xE0: return kExpectingTwoAfterE0;
      case 0xED: return kExpectingTwoAfterED;
      case 0xF0: return kExpectingThreeAfterF0;
      case 0xF4: return kExpectingThreeAfterF4;
      default:
        return static_cast<std::uint8_t>(kUTF8Leads[lead].length <= 1 ? kExpectingNone
                                                                      : kUTF8Leads[lead].length - 1);
    }
  };
  // The lead byte whose second byte a state expects, and the state after a byte it expects.
  constexpr std::uint8_t kRangeOf[kUTF8StateCount] = {0, 0xC2, 0xE1, 0xF1, 0xE0, 0xED, 0xF0, 0xF4};
  constexpr std::uint8_t kAfterExpected[kUTF8StateCount] = {
      kExpectingNone, kExpectingNone, kExpectingOne, kExpectingTwo,
      kExpectingOne,  kExpectingOne,  kExpectingTwo, kExpectingTwo};
  std::array<std::array<std::uint8_t, 256>, kUTF8StateCount> steps{};
  for (int state = 0; state < kUTF8StateCount; ++state) {
    for (int byte = 0; byte < 256; ++byte) {
      const bool expected = state != kExpectingNone && UTF8Takes(kRangeOf[state], byte);
      steps[state][byte] = static_cast<std::uint8_t>(expected ? kContinued | kAfterExpected[state]
                                                             : stateAfterLead(byte));
    }
  }
  return steps;
}();

// The state after the `count` bytes before `p`, of which only the last three count: no
// character takes more than four bytes.
inline std::uint8_t UTF8StateBefore(const std::uint8_t* p, std::int64_t count) {
  std::uint8_t state = kExpectingNone;
  for (std::int64_t i = std::min<std::int64_t>(count, 3); i > 0; --i) {
    state = static_cast<std::uint8_t>(kUTF8Steps[state][p[-i]] & ~kContinued);
  }
  return state;
}

// Whether the byte at `p` continues the character of a byte before it, of which `before` (any
// number) can be read.
inline bool UTF8Continues(const std::uint8_t* p, std::int64_t before) {
  return (kUTF8Steps[UTF8StateBefore(p, before)][p[0]] & kContinued) != 0;
}

// Bit i set where the byte at p[i] continues a character, for `count` bytes (at most 64) of which
// the `before` bytes before `p` can be read. Four runs of the state machine go side by side, each
// over a quarter of the bytes from the state the three bytes before it give: each run waits on
// every step it takes, but the runs do not wait on each other.
inline std::uint64_t UTF8ContinuationMask(const std::uint8_t* p, int count, std::int64_t before) {
  constexpr int kRuns = 4;
  const int quarter = (count + kRuns - 1) / kRuns;
  std::array<std::uint8_t, kRuns> states{};
  for (int run = 0; run < kRuns && run * quarter < count; ++run) {
    states[run] = UTF8StateBefore(p + run * quarter, before + run * quarter);
  }
  std::uint64_t mask = 0;
  for (int j = 0; j < quarter; ++j) {
    for (int run = 0; run < kRuns; ++run) {
      const int i = run * quarter + j;
      if (i >= count) break;
      const std::uint8_t step = kUTF8Steps[states[run]][p[i]];
      mask |= static_cast<std::uint64_t>(step >> 7) << i;
      states[run] = static_cast<std::uint8_t>(step & ~kContinued);
    }
  }
  return mask;
}

// The character that starts at `p`, a byte that continues none, reading no further than `end`.
// Inline: a call would hand the sequence back through memory, which costs more than decoding it.
inline DecodedSequence UTF8SequenceAt(const std::uint8_t* p, const std::uint8_t* end) {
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
