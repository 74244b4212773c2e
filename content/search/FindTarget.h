#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/rows/ContentRows.h"
#include "content/search/CharacterKinds.h"

namespace quillet {

// What the user looks for: characters of some kinds, a run of bytes, characters of one code
// point, or text, whatever its case or in it. The first of these that is set counts: the code
// point, else the text, else the bytes, else the kinds; a target with none of them finds nothing.
// Text is found only as whole characters: a match starts where a character starts and ends
// where one ends, as the rows group the bytes.
struct FindTarget {
  CharacterKinds kinds = 0;
  std::string bytes;
  std::optional<char32_t> codePoint;
  // The text's code points, each case-folded (FoldedCase): matched by characters that fold so.
  std::u32string foldedText = {};
  // The text's code points, matched in their case; `bytes` then holds the text in the rows'
  // set, which is what is looked for where the set has no state.
  std::u32string exactText = {};
};

// The most rows a match of `target` may take: its bytes, or characters of a set with state,
// which may each follow an escape sequence.
std::int64_t LongestMatch(const FindTarget& target);

// "EF BB BF", "c3a9", "0xC3 0xA9" -> the bytes; nullopt when it is not whole hex bytes.
std::optional<std::string> BytesOfHex(std::string_view typed);
// "U+200B", "u+1f600", "200B", "0x200B", "\u200B", "\U0000200B" -> the code point; nullopt
// otherwise (or past U+10FFFF).
std::optional<char32_t> CodePointOf(std::string_view typed);
// The code points of `utf8` text; nullopt when it is not UTF-8.
std::optional<std::u32string> CodePointsOf(std::string_view utf8);
// The same, each case-folded.
std::optional<std::u32string> FoldedTextOf(std::string_view utf8);
// The bytes of `utf8` text in the character set `rows` reads with (UTF-16 in the rows' byte
// order); nullopt when a character has no bytes in that set, or `utf8` is not UTF-8.
std::optional<std::string> BytesOfText(std::string_view utf8, const ContentRows& rows);

}  // namespace quillet
