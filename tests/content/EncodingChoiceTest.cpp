/*
 * Checks that SuggestedEncoding offers UTF-16 only when the first two bytes are FF FE or FE FF,
 * and UTF-8 for everything else. It also checks that EncodingForEntry maps the exact entry names
 * to the encoding singletons, and that only UTF-8 and UTF-16 map back to an entry.
 */
#include "content/rows/EncodingChoice.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(EncodingChoice, SuggestsUTF16OnlyForAByteOrderMark) {
  struct Case {
    std::string bytes;
    // A reference, because the encodings are singletons and are compared by address below.
    const TextEncoding& expected;
  };
  // A lone FF or FE, a doubled or NUL-padded byte, the UTF-8 mark and Latin-1 text all fall back
  // to UTF-8. Bytes after a UTF-16 mark do not change the choice.
  const Case cases[] = {
      {"", Encodings::UTF8()},
      {"\xFF", Encodings::UTF8()},
      {"\xFE", Encodings::UTF8()},
      {"\xFF\xFE", Encodings::UTF16()},
      {"\xFE\xFF" "abc", Encodings::UTF16()},
      {std::string("\xFF\xFE\0\0", 4), Encodings::UTF16()},
      {"\xFF\xFF", Encodings::UTF8()},
      {"\xFE\xFE", Encodings::UTF8()},
      {std::string("\xFF\0", 2), Encodings::UTF8()},
      {std::string("\0\xFE", 2), Encodings::UTF8()},
      {"\xEF\xBB\xBF", Encodings::UTF8()},
      {"caf\xE9", Encodings::UTF8()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(&SuggestedEncoding(Text::FromBytes(c.bytes, nullptr)), &c.expected)
        << "bytes of length " << c.bytes.size();
  }
}

TEST(EncodingChoice, EveryEntryNamesItsCharacterSet) {
  EXPECT_EQ(EncodingForEntry("IS0 Latin 1"), &Encodings::ISOLatin1());
  EXPECT_EQ(EncodingForEntry("MacRoman"), &Encodings::MacRoman());
  EXPECT_EQ(EncodingForEntry("UTF-8"), &Encodings::UTF8());
  EXPECT_EQ(EncodingForEntry("UTF-16"), &Encodings::UTF16());
  EXPECT_EQ(EncodingForEntry("Windows Latin 1"), &Encodings::WindowsLatin1());
  EXPECT_EQ(EncodingForEntry("ISO Latin 1"), nullptr);  // the entry has a digit zero
  EXPECT_EQ(EncodingForEntry("UTF-32"), nullptr);
}

TEST(EncodingChoice, OnlyTheUnicodeSetsHaveASuggestionEntry) {
  EXPECT_EQ(EntryForSuggestion(Encodings::UTF8())->Bytes(), "UTF-8");
  EXPECT_EQ(EntryForSuggestion(Encodings::UTF16())->Bytes(), "UTF-16");
  EXPECT_FALSE(EntryForSuggestion(Encodings::MacRoman()).has_value());
  EXPECT_FALSE(EntryForSuggestion(Encodings::WindowsLatin1()).has_value());
}

}  // namespace
}  // namespace quillet
