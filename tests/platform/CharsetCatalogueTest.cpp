/*
 * Checks that the character set catalogue finds an encoding under any of its names, whatever the
 * case, and reports that encoding's internet name and stateful flag. It also checks that the
 * encoding and its info map back to each other, and that five names give the program's own
 * encodings. Finally it checks that the full list has distinct names and that the catalogue's
 * converters really decode and encode.
 */
#include <gtest/gtest.h>

#include "platform/text/CharsetCatalogue.h"
#include "platform/text/Text.h"

namespace quillet {
namespace {

// Decodes the bytes with the given encoding and returns the code point of the first character that
// results.
std::uint32_t FirstCodePoint(const TextEncoding& encoding, std::string_view bytes) {
  return Text::FromBytes(bytes, &encoding).Asc();
}

TEST(CharsetCatalogue, FindsSetsByAnyNameInAnyCase) {
  struct Case {
    const char* asked;
    const char* name;
    bool stateful;
  };
  // Each row holds the name asked for, the internet name expected back, and the stateful flag.
  // Most rows ask under an alias or in another case, so the lookup has to fold case and know
  // aliases.
  const Case cases[] = {
      {"shift_jis", "Shift_JIS", false},
      {"SJIS", "Shift_JIS", false},
      {"windows-31j", "Shift_JIS", false},
      {"cp1251", "windows-1251", false},
      {"koi8-r", "KOI8-R", false},
      {"gb18030", "GB18030", false},
      {"big5", "Big5", false},
      {"EUC-KR", "EUC-KR", false},
      {"ebcdic-cp-us", "IBM037", false},
      {"iso-2022-jp", "ISO-2022-JP", true},
      {"ibm-930", "cp930", true},
      {"hz", "HZ-GB-2312", true},
      {"UTF-7", "UTF-7", true},
      {"iso_8859_2", "ISO-8859-2", false},
  };
  for (const Case& c : cases) {
    const TextEncoding* encoding = CharsetCatalogue::Find(c.asked);
    ASSERT_NE(encoding, nullptr) << c.asked;
    EXPECT_EQ(encoding->InternetName(), c.name) << c.asked;
    const CharsetInfo& info = CharsetCatalogue::InfoOf(*encoding);
    EXPECT_EQ(info.name, c.name);
    EXPECT_EQ(info.stateful, c.stateful) << c.asked;
    // Compared by address: EncodingOf has to return the very object that Find returned, so info
    // and encoding lead back to each other.
    EXPECT_EQ(&CharsetCatalogue::EncodingOf(info), encoding);
  }
  // Unknown and empty names give a null pointer instead of throwing.
  EXPECT_EQ(CharsetCatalogue::Find("no-such-set"), nullptr);
  EXPECT_EQ(CharsetCatalogue::Find(""), nullptr);
}

// Compared by address, so these names have to resolve to the Encodings objects themselves and not
// to catalogue converters with the same names.
TEST(CharsetCatalogue, TheFiveSetsAreTheProgramsOwn) {
  EXPECT_EQ(CharsetCatalogue::Find("latin1"), &Encodings::ISOLatin1());
  EXPECT_EQ(CharsetCatalogue::Find("x-mac-roman"), &Encodings::MacRoman());
  EXPECT_EQ(CharsetCatalogue::Find("utf8"), &Encodings::UTF8());
  EXPECT_EQ(CharsetCatalogue::Find("UTF-16"), &Encodings::UTF16());
  EXPECT_EQ(CharsetCatalogue::Find("CP1252"), &Encodings::WindowsLatin1());
}

TEST(CharsetCatalogue, ListsEveryConverterOnceUnderDistinctNames) {
  const auto& all = CharsetCatalogue::All();
  ASSERT_GT(all.size(), 100u);
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_FALSE(Text(all[i - 1].name) == Text(all[i].name)) << all[i].name;
  }
  for (const CharsetInfo& info : all) {
    // Each listed name finds an encoding with that same internet name, and no alias repeats its
    // own set's name.
    EXPECT_EQ(CharsetCatalogue::Find(info.name)->InternetName(), info.name);
    for (const std::string& alias : info.aliases) EXPECT_FALSE(Text(alias) == Text(info.name));
  }
}

TEST(CharsetCatalogue, SetsDecodeThroughTheirConverters) {
  EXPECT_EQ(FirstCodePoint(*CharsetCatalogue::Find("Shift_JIS"), "\x82\xA0"), 0x3042u);
  EXPECT_EQ(FirstCodePoint(*CharsetCatalogue::Find("windows-1251"), "\xC0"), 0x410u);
  EXPECT_EQ(FirstCodePoint(*CharsetCatalogue::Find("IBM037"), "\xC1"), 0x41u);
  EXPECT_EQ(FirstCodePoint(*CharsetCatalogue::Find("GB18030"), "\x81\x30\x81\x30"), 0x80u);
  // Two bytes and one more decode to two characters, so Length counts characters and not bytes.
  EXPECT_EQ(Text::FromBytes("\x82\xA0\x41", CharsetCatalogue::Find("Shift_JIS")).Length(), 2);
  std::string bytes;
  // Encode appends the bytes of one code point to the string it is given.
  CharsetCatalogue::Find("Big5")->Encode(0x4E00, bytes);
  EXPECT_EQ(bytes, "\xA4\x40");
}

}  // namespace
}  // namespace quillet
