#pragma once

#include <cstdint>
#include <string>

#include "content/guess/MojibakeSets.h"

namespace quillet {

// Mojibake: the UTF-8 of a character read in another set (one of MojibakeSets) and written
// again as UTF-8, once or twice, so that "é" (C3 A9) shows as "Ã©" (C3 83 C2 A9), or as
// "ÃƒÂ©" the second time.
//
// The rule favours precision: a run is told only where undoing the mistake gives a character of
// a script people write, and, for the short runs of two characters that correctly written text
// might hold ("Ä“", "IRMÃ”", "В»"), only where the run goes on into another one or sits amid a
// word: better miss a run than accuse clean text. A run is told from its own bytes and a few
// characters either side, so it is found a character at a time, wherever a search starts.
struct Mojibake {
  std::int64_t length = 0;  // the run's bytes; 0 where none starts
  char32_t meant = 0;       // the character the run was
  const MojibakeSet* set = nullptr;
  int times = 0;  // how many times the character was read in `set` and written again

  bool Found() const { return length > 0; }
};

// The run that starts at `p`, among UTF-8 bytes of which [begin, end) can be read; none where
// `p` starts no run, or lies within a run that starts before it.
Mojibake MojibakeAt(const std::uint8_t* begin, const std::uint8_t* p, const std::uint8_t* end);

// The chain that makes `found` of its character: "mojibake: é (U+00E9) written as UTF-8 C3 A9,
// read as Windows-1252 (Ã ©), written again as UTF-8".
std::string ExplainMojibake(const Mojibake& found);

}  // namespace quillet
