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

}  // namespace
}  // namespace quillet
