#pragma once

#include <string>
#include <vector>

#include "platform/text/CharsetDetection.h"

namespace quillet {

// A set the guess tries: the name it goes by, ICU's standard name for it (the same for each of
// its aliases), and how seldom it is met: 0 common, 1 of a region or a system, 2 seldom met.
struct Candidate {
  std::string name;
  std::string standard;
  int rarity = 0;
};

// The sets to try: the usual ones of every script (`ebcdic`: the EBCDIC sets of every country
// instead), those ICU's detector names (`detected`) and the one the file declares (`declared`,
// may be empty), each once, UTF-8, UTF-16 and UTF-32 aside (the layout of the bytes tells them).
// The more common of two sets that often read alike comes first.
std::vector<Candidate> CandidateSets(const std::vector<DetectedCharset>& detected,
                                     const std::string& declared, bool ebcdic);

}  // namespace quillet
