#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "content/search/CharacterKinds.h"

namespace quillet {

// The code points whose UTF-8 starts with `lead` then `second`, a well-formed pair: [first, last].
std::pair<char32_t, char32_t> CodePointsStartingWith(int lead, int second);

// What the characters whose UTF-8 starts with a lead byte and a continuation byte that fits after
// it may be: of which kinds among kInvisible, kControl and kBidi, and whether one may start a
// mojibake run or go on one past its first character. Most pairs start none, and their characters
// need no decoding to tell.
struct LeadPairKinds {
  CharacterKinds kinds = 0;
  bool startsRun = false;
  bool goesOnRun = false;
};

// The pairs' kinds, made once; looked up inline, as a count of dense non-ASCII bytes asks for
// every character.
class LeadPairTable {
 public:
  static const LeadPairTable& Get();

  // Of any two bytes: nothing for a pair that starts no well-formed character.
  const LeadPairKinds& Of(std::uint8_t lead, std::uint8_t second) const {
    if (lead < 0xC0 || (second & 0xC0) != 0x80) return none_;
    return pairs_[(lead & 0x3F) << 6 | (second & 0x3F)];
  }

 private:
  LeadPairTable();

  // By the low six bits of a byte from C0 on and of a continuation byte.
  std::array<LeadPairKinds, 64 * 64> pairs_{};
  LeadPairKinds none_;
};

}  // namespace quillet
