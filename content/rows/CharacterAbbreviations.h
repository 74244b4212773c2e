#pragma once

#include <string_view>

namespace quillet {

// The short name the Unicode standard gives a character (the first of its "abbreviation" name
// aliases): "ZWSP" for U+200B, "RLO" for U+202E, "NEL" for U+0085; empty for one without.
// The table is made from the standard's NameAliases.txt by tools/make-character-abbreviations.
std::string_view CharacterAbbreviation(char32_t codePoint);

}  // namespace quillet
