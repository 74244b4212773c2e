#include <gtest/gtest.h>

#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

TEST(UnicodeCharacters, NamesCategoriesAndVisibility) {
  struct Case {
    char32_t codePoint;
    const char* name;
    const char* category;
    bool control;
    bool invisible;
  };
  const Case cases[] = {
      {U'A', "LATIN CAPITAL LETTER A", "uppercase letter", false, false},
      {0xE9, "LATIN SMALL LETTER E WITH ACUTE", "lowercase letter", false, false},
      {U' ', "SPACE", "space separator", false, false},
      {U'\t', "<control-0009>", "control character", true, false},
      {U'\n', "<control-000A>", "control character", true, false},
      {0x0E, "<control-000E>", "control character", true, true},
      {0x7F, "<control-007F>", "control character", true, true},
      {0x85, "<control-0085>", "control character", true, true},
      {0x9B, "<control-009B>", "control character", true, true},
      {0xA0, "NO-BREAK SPACE", "space separator", false, true},
      {0xAD, "SOFT HYPHEN", "format character", false, true},
      {0x200B, "ZERO WIDTH SPACE", "format character", false, true},
      {0x200F, "RIGHT-TO-LEFT MARK", "format character", false, true},
      {0x2028, "LINE SEPARATOR", "line separator", false, true},
      {0xFEFF, "ZERO WIDTH NO-BREAK SPACE", "format character", false, true},
      {0x20AC, "EURO SIGN", "currency symbol", false, false},
      {0x1F600, "GRINNING FACE", "other symbol", false, false},
      {0xFFFD, "REPLACEMENT CHARACTER", "other symbol", false, false},
      {0x0378, "<unassigned-0378>", "unassigned", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c.codePoint));
    EXPECT_EQ(UnicodeName(c.codePoint), c.name);
    EXPECT_EQ(UnicodeCategoryName(c.codePoint), c.category);
    EXPECT_EQ(IsControlCharacter(c.codePoint), c.control);
    EXPECT_EQ(IsInvisibleCharacter(c.codePoint), c.invisible);
  }
}

// How the language model sees characters: words are letters and the marks that sit on them (Thai
// vowels and tone marks, Hebrew points), lowercased one code point to one; what no text holds is
// told from what merely separates words.
TEST(UnicodeCharacters, WordCharacters) {
  struct Case {
    char32_t codePoint;
    WordCharacterKind kind;
    char32_t lowercase;
  };
  const Case cases[] = {
      {U'Q', WordCharacterKind::Letter, U'q'},
      {0x0150, WordCharacterKind::Letter, 0x0151},  // Ő
      {0x0130, WordCharacterKind::Letter, U'i'},    // İ, whose full lowercase is two characters
      {0x0418, WordCharacterKind::Letter, 0x0438},  // И
      {0x0E48, WordCharacterKind::Letter, 0x0E48},  // Thai tone mark, a nonspacing mark
      {0x05B8, WordCharacterKind::Letter, 0x05B8},  // Hebrew point
      {0x30FC, WordCharacterKind::Letter, 0x30FC},  // katakana prolonged sound mark
      {U'\t', WordCharacterKind::Between, U'\t'},
      {U'\r', WordCharacterKind::Between, U'\r'},
      {0x30FB, WordCharacterKind::Between, 0x30FB},  // katakana middle dot
      {0x25C6, WordCharacterKind::Between, 0x25C6},  // black diamond
      {0xA0, WordCharacterKind::Between, 0xA0},
      {0x00, WordCharacterKind::Foreign, 0x00},
      {0x1A, WordCharacterKind::Foreign, 0x1A},
      {0x85, WordCharacterKind::Foreign, 0x85},
      {0xFFFD, WordCharacterKind::Foreign, 0xFFFD},
      {0xE000, WordCharacterKind::Foreign, 0xE000},
      {0x0378, WordCharacterKind::Foreign, 0x0378},
      {0xFFFE, WordCharacterKind::Foreign, 0xFFFE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c.codePoint));
    const WordCharacter character = WordCharacterOf(c.codePoint);
    EXPECT_EQ(character.kind, c.kind);
    EXPECT_EQ(character.lowercase, c.lowercase);
  }
  EXPECT_EQ(ComposedPair(U'a', 0x0301), 0xE1);
  EXPECT_EQ(ComposedPair(0xEA, 0x0301), 0x1EBF);  // ê and acute: ế, as Vietnamese writes it
  EXPECT_EQ(ComposedPair(U'q', 0x0301), 0);
  EXPECT_EQ(ComposedPair(0x0E01, 0x0E31), 0);  // Thai vowels stay beside their consonant
}

}  // namespace
}  // namespace quillet
