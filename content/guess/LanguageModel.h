#pragma once

#include <cstdint>
#include <string_view>

namespace quillet {

// How well a text reads as a language Quillet has statistics of (LanguageStatistics.h).
//
// Each letter is scored by how likely it is to follow the letter (or the boundary between words)
// before it, and each non-ASCII character between words by how often the language writes it
// there; a character no written text holds (controls, U+FFFD, private-use and unassigned code
// points) costs the same floor in every language, far below any letter's cost. The costs add up
// over the text, so two readings of the same bytes in different character sets compare by their
// log-likelihoods: the higher reads more like the language it fits.
struct LanguageFit {
  std::string_view language;  // "hu", "ja", "zh-hant"...; empty when no known language has the
                              // text's letters
  double logLikelihood = 0;   // natural log of the probability of the text's characters under
                              // that language's model (<= 0)
  std::int64_t scored = 0;    // characters scored: letters, non-ASCII characters between words
                              // and characters no text holds
};

// The language `text` reads most like, among those whose scripts its letters are in, and how
// well. Without such a language, every scored character costs the floor.
LanguageFit BestLanguageFit(std::u32string_view text);

// The same for one named language (empty fit when unknown).
LanguageFit FitTo(std::u32string_view text, std::string_view language);

}  // namespace quillet
