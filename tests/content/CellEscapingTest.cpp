// Escaping a cell's text goes by character: C1 controls are two bytes in UTF-8, and the same
// bytes inside other characters stay as they are.
#include "content/rows/CellEscaping.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CellEscaping, EscapesEveryControlCharacterAndNothingElse) {
  const struct {
    std::string text;
    std::string tsv;
    std::string json;
  } cases[] = {
      {"a\tb\nc\rd\\e\"", R"(a\tb\nc\rd\\e")", R"(a\tb\nc\rd\\e\")"},
      {"\x01\x0E\x1B\x1F\x7F", R"(\x01\x0E\x1B\x1F\x7F)", R"(\u0001\u000e\u001b\u001f\u007f)"},
      {std::string("\0\b\f", 3), R"(\x00\x08\x0C)", R"(\u0000\b\f)"},
      {"\xC2\x80x\xC2\x85\xC2\x9B\xC2\x9F", R"(\x80x\x85\x9B\x9F)",
       R"(\u0080x\u0085\u009b\u009f)"},
      // No-break space, Å (C3 85), U+2005 (E2 80 85), é, €, 😀, and a lone C2 at the end.
      {"\xC2\xA0\xC3\x85\xE2\x80\x85\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC2",
       "\xC2\xA0\xC3\x85\xE2\x80\x85\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC2",
       "\xC2\xA0\xC3\x85\xE2\x80\x85\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC2"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapedCell(c.text), c.tsv) << c.text;
    EXPECT_EQ(EscapedCell(c.text, JsonEscapes()), c.json) << c.text;
  }
}

TEST(CellEscaping, KeepsNamesAndCharactersThatOnlyShareBytesWithControls) {
  struct Case {
    std::string_view cell;
    std::string_view escaped;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"", ""},
      {"plain é € 😀", "plain é € 😀"},
      {"a\\b", "a\\\\b"},
      {"\t\n\r", "\\t\\n\\r"},
      {"\0"sv, "\\x00"},
      {"\x01\x1B\x1F", "\\x01\\x1B\\x1F"},
      {"\x7F", "\\x7F"},
      {"x\u0080y\u0085\u009F", "x\\x80y\\x85\\x9F"},
      {"\u00A0\u00C2\u200B", "\u00A0\u00C2\u200B"},  // neither controls nor C2 80..9F
      {"(tab)", "(tab)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapedCell(c.cell), c.escaped) << c.cell;
  }
}

}  // namespace
}  // namespace quillet
