#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/guess/LikelyCharsets.h"

namespace quillet {

// A distinct reading of bytes by the candidate sets: the sets that read them so (by ICU's
// standard names), the text, the rarest set's rarity, and how well the text fits a language of
// its script with the votes of the detectors, in natural logs of likelihood.
struct SetReading {
  LikelyCharset charset;
  std::vector<std::string> standards;
  std::u32string text;
  std::size_t hash = 0;
  int rarity = 0;
  double score = 0;
};

// The candidate sets' readings of `lines` (lines that hold bytes from 80 on) that have no
// invalid sequence, best first, each scored by how well its text fits a language of its script,
// less the set's rarity and its words of mixed case, with the votes of ICU's detector and of the
// set the file declares (`declared`, may be empty); `ebcdic`: the EBCDIC sets are the candidates.
// Sets that read the lines alike are one reading, named by the first, the more common.
std::vector<SetReading> RankedReadings(std::span<const std::uint8_t> lines, bool whole,
                                       const std::string& declared, bool ebcdic);

// The first few distinct characters read from bytes 80 on: "é ü ß".
std::string FirstHighCharacters(const std::u32string& text);

// A likely set of that name and confidence, with no evidence yet.
LikelyCharset Named(std::string name, int confidence);

}  // namespace quillet
