#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/guess/LetterScripts.h"

namespace quillet {

// What one language's text is made of, learned by tools/make-language-model from translations
// Debian ships, and written by it into LanguageStatistics.cpp. Text is seen as its letters
// (combining marks included), lowercased, and boundaries: every other character, a run of them
// one boundary. Every cost is -log of a probability in nats, quantised to one printable character
// (CostOf reads it back), so that tables of thousands of pairs stay a few kilobytes each.
struct LanguageStatistics {
  std::string_view language;     // "hu", "zh-hant"
  std::uint32_t scripts;         // ScriptBit of each script its letters are written in
  std::u32string_view letters;   // the boundary U' ' first, then its letters, most frequent first
  std::string_view letterCosts;  // of each: -log P(letter) among letters and boundaries
  std::size_t pairOrder;         // the first pairOrder letters have pair costs
  std::string_view pairCosts;    // pairOrder x pairOrder: -log P(second | first), row by row
  std::u32string_view signs;     // non-ASCII characters between words: « » — 、 。
  std::string_view signCosts;    // of each: -log P(sign | a character between words)
  char unseenLetterCost;         // of a letter not in `letters`
  char unseenSignCost;           // of a non-ASCII sign not in `signs`
};

// The cost in nats a quantised one stands for: steps of 0.2 from '#', with '?' and the backslash
// skipped, as tools/make-language-model writes them.
constexpr double CostOf(char quantised) {
  const int code = static_cast<unsigned char>(quantised);
  return 0.2 * (code - 0x23 - (code > '?' ? 1 : 0) - (code > '\\' ? 1 : 0));
}

// Every language there are statistics of.
std::span<const LanguageStatistics> AllLanguageStatistics();

}  // namespace quillet
