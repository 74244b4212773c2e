#include <gtest/gtest.h>

#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

TEST(EscapedName, ShowsEveryNameOnOneLineWithItsBytesVisible) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"plain.txt", "plain.txt"},
      {"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.txt", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.txt"},
      // A backslash is doubled, so that no name shows as another's escape does.
      {"a space and [*] and \\", "a space and [*] and \\\\"},
      {"back\\x1B.txt", "back\\\\x1B.txt"},
      // Bytes that are no UTF-8, one \xHH each: a Latin-1 name, a truncated sequence, a
      // surrogate's bytes. A real U+FFFD stays as it is.
      {"caf\xE9.txt", "caf\\xE9.txt"},
      {"\xC3(\xEF\xBF\xBD", "\\xC3(\xEF\xBF\xBD"},
      {"\xED\xA0\x80x", "\\xED\\xA0\\x80x"},
      {"two\nlines\r\tend", "two\\nlines\\r\\tend"},
      {std::string("nul\0bell\x07"
                   "esc\x1B"
                   "del\x7F",
                   17),
       "nul\\x00bell\\x07esc\\x1Bdel\\x7F"},
      {"next\xC2\x85line", "next\\xC2\\x85line"},
      // Characters that hide, or turn the text around them: shown by code point.
      {"zero\xE2\x80\x8Bwidth", "zero\\u200Bwidth"},
      {"txt.\xE2\x80\xAE"
       "exe",
       "txt.\\u202Eexe"},
      {"line\xE2\x80\xA8sep", "line\\u2028sep"},
      {"tag\xF3\xA0\x80\x81", "tag\\U000E0001"},
      {"/home/user/dir\nname/caf\xE9", "/home/user/dir\\nname/caf\\xE9"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedName(c.name), c.shown) << c.shown;
}

}  // namespace
}  // namespace quillet
