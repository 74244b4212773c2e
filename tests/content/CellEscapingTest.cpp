#include "content/CellEscaping.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CellEscaping, EscapesEveryControlAndTheBackslash) {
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
