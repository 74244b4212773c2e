#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// What the Unicode character database says of one code point, for showing a reader what a
// character is when its glyph does not: invisible characters, controls, look-alikes.

// The character's name, or for one without a name its label: "LATIN SMALL LETTER E WITH ACUTE",
// "ZERO WIDTH SPACE", "<control-0085>", "<unassigned-0378>".
std::string UnicodeName(char32_t codePoint);

// Its general category in words, lower case: "lowercase letter", "format character",
// "control character", "space separator".
std::string_view UnicodeCategoryName(char32_t codePoint);

// Letters of any script, and of them those with a case: for telling where a word goes on.
bool IsLetterCharacter(char32_t codePoint);
bool IsLowercaseLetter(char32_t codePoint);
bool IsUppercaseLetter(char32_t codePoint);

// A control character: U+0000 to U+001F and U+007F to U+009F.
bool IsControlCharacter(char32_t codePoint);

// A space separator: U+0020, U+00A0, U+2009, U+202F, U+3000...
bool IsSpaceSeparator(char32_t codePoint);

// A character that shows nothing where it stands: format characters (U+200B, U+200F, U+FEFF,
// U+00AD), controls other than tab, line feed and carriage return, and every space or
// separator other than U+0020.
bool IsInvisibleCharacter(char32_t codePoint);

// A character that draws nothing, or only a box, where it stands, so that a list of characters
// names it instead: controls, format characters (bidi controls among them), line and paragraph
// separators, spaces other than U+0020, default-ignorable code points (U+034F and the variation
// selectors among them) and code points of no character (unassigned ones and noncharacters).
// Other combining marks, which draw on a dotted circle alone, and private-use characters, which
// some fonts draw, are not.
bool DrawsNoGlyph(char32_t codePoint);

// A character as statistics of language count it: a letter or combining mark, which words are
// made of; a character no written text holds (a control other than white space, a surrogate, a
// private-use, unassigned or noncharacter code point, or U+FFFD, which stands for bytes that read
// as no character); or any other, which only goes between words.
enum class WordCharacterKind : std::uint8_t { Letter, Between, Foreign };
struct WordCharacter {
  WordCharacterKind kind;
  char32_t lowercase;  // a letter's simple lowercase mapping; the character itself otherwise
};
WordCharacter WordCharacterOf(char32_t codePoint);

// The character a letter and a combining mark after it compose to in normalization form C ("a"
// and U+0301 to "á"); 0 where they do not.
char32_t ComposedPair(char32_t letter, char32_t mark);

}  // namespace quillet
