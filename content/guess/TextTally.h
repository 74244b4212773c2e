#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/guess/FlatTable.h"
#include "content/guess/LetterScripts.h"

namespace quillet {

// A text as the language model scores it, counted once so that each language it is scored
// against looks at each distinct letter and pair once, not at every character: its letters
// lowercased, every other character a boundary between words (a run of them one boundary).
struct TextTally {
  struct Pair {
    std::uint32_t first;  // indices into `letters`
    std::uint32_t second;
    std::int64_t count;
  };
  struct Sign {
    char32_t sign;
    std::int64_t count;
  };

  std::vector<char32_t> letters;  // each distinct letter once, after the boundary U' '
  // Units in a row, the text starting and ending on a boundary: pairs that some language has a
  // cost for, and for each letter how often it follows a unit it has no pair cost with.
  std::vector<Pair> pairs;
  std::vector<std::int64_t> unpaired;
  std::vector<Sign> signs;   // the non-ASCII characters between words
  std::int64_t foreign = 0;  // characters no written text holds
  std::int64_t scored = 0;   // letters, signs and foreign characters
  std::array<std::int64_t, kScriptCount> scriptLetters{};
};

// `paired`: the letters some language has pair costs for (any value but 0), the boundary aside.
TextTally TallyText(std::u32string_view text, const FlatTable& paired);

}  // namespace quillet
