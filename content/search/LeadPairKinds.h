#pragma once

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

// Of any two bytes: nothing for a pair that starts no well-formed character. From a table made
// once.
const LeadPairKinds& KindsOfLeadPair(std::uint8_t lead, std::uint8_t second);

}  // namespace quillet
