/*
 * Tests Text: how it counts and slices untagged and tagged bytes, converts between sets, compares
 * and joins, and how its number helpers format under ICU's default locale.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include "platform/Exceptions.h"
#include "platform/text/Text.h"

namespace quillet {
namespace {

using namespace std::string_view_literals;

TEST(Text, UntaggedBytesAreCharacters) {
  // With no encoding each byte is a character, so the two bytes of é count as two and the NUL,
  // kept by the explicit length, counts as the fourth.
  const Text bytes = Text::FromBytes(std::string("\xC3\xA9z\0", 4), nullptr);
  EXPECT_EQ(bytes.Length(), 4);
  EXPECT_EQ(bytes.Asc(), 0xC3u);
  EXPECT_EQ(bytes.Middle(1, 1).Asc(), 0xA9u);
  EXPECT_EQ(bytes.Middle(2, 10).Bytes(), std::string("z\0", 2));  // stops at the end
  EXPECT_TRUE(bytes.Middle(4, 1).IsEmpty());                      // starts at the end
  EXPECT_TRUE(bytes.Middle(99, 1).IsEmpty());
  EXPECT_EQ(Text().Asc(), 0u);
}

// Middle and DefineEncoding return views on the same buffer, and DefineEncoding only retags,
// converting nothing.
TEST(Text, SlicesShareTheBytes) {
  const Text whole = Text::FromBytes("abcdef", nullptr);
  EXPECT_EQ(whole.Middle(2, 3).ByteData(), whole.ByteData() + 2);
  EXPECT_EQ(whole.DefineEncoding(&Encodings::UTF8()).ByteData(), whole.ByteData());
}

TEST(Text, TaggedTextCountsCharacters) {
  // One, two and four bytes make three characters.
  const Text utf8("aé😀");
  EXPECT_EQ(utf8.Length(), 3);
  EXPECT_EQ(utf8.Middle(1, 1).Bytes(), "é");
  EXPECT_EQ(utf8.Middle(2, 1).Asc(), 0x1F600u);
  // UTF-16 reports its first unit as it is, a lone high surrogate too.
  EXPECT_EQ(Text::FromBytes("\x3D\xD8", &Encodings::UTF16()).Asc(), 0xD83Du);
}

TEST(Text, ConvertsBetweenCharacterSets) {
  const Text euro = Text::FromBytes("\x80", &Encodings::WindowsLatin1());
  EXPECT_EQ(euro.ConvertEncoding(Encodings::UTF8()).Bytes(), "€");
  EXPECT_EQ(Text("€").ConvertEncoding(Encodings::MacRoman()).Bytes(), "\xDB");
  EXPECT_EQ(Text("😀").ConvertEncoding(Encodings::UTF16()).Bytes(), "\x3D\xD8\x00\xDE"sv);
  // A character the target lacks comes out as 0x1A, and UTF-16 output above is little-endian with
  // a surrogate pair.
  EXPECT_EQ(Text("😀").ConvertEncoding(Encodings::ISOLatin1()).Bytes(), "\x1A");
}

TEST(Text, EqualityIgnoresCaseAndCharacterSet) {
  EXPECT_TRUE(Text("UTF-8") == Text("utf-8"));
  EXPECT_TRUE(Text("ÉTÉ") == Text::FromBytes("\xE9t\xE9", &Encodings::ISOLatin1()));
  EXPECT_FALSE(Text("UTF-8") == Text("UTF-16"));
}

TEST(Text, JoinsBytes) {
  EXPECT_EQ((Text("(") + Text("space") + Text(")")).Bytes(), "(space)");
  // Joining untagged pieces keeps the result untagged and just appends the bytes.
  const Text joined = Text::FromBytes("\xC3", nullptr) + Text::FromBytes("\xA9", nullptr);
  EXPECT_EQ(joined.Bytes(), "\xC3\xA9");
  EXPECT_EQ(joined.Encoding(), nullptr);
}

TEST(Text, WritesNumbers) {
  EXPECT_EQ(Str(0).Bytes(), "0");
  // A value past the 32-bit int range still prints whole.
  EXPECT_EQ(Str(2147483650).Bytes(), "2147483650");
  EXPECT_EQ(ToHex(0).Bytes(), "0");
  EXPECT_EQ(ToHex(0x1F600).Bytes(), "1F600");
  EXPECT_EQ(ToHex(0xA, 2).Bytes(), "0A");
  EXPECT_EQ(Format(1234567, "#,###,###,###").Bytes(), "1,234,567");
  EXPECT_EQ(Format(999, "#,###,###,###").Bytes(), "999");
  EXPECT_EQ(Format(0, "#,###,###,###").Bytes(), "0");
  EXPECT_EQ(Format(7, "000").Bytes(), "007");
  EXPECT_THROW(Format(1, "#.##"), InvalidArgumentException);
  EXPECT_EQ(ByteSizeText(999).Bytes(), "999 bytes");
  // Units step by 1000: 999,999 bytes reads 1.0 MB rather than 1000.0 KB, and 14,249,999,999
  // rounds down to 14.2 GB.
  EXPECT_EQ(ByteSizeText(999'999).Bytes(), "1.0 MB");
  EXPECT_EQ(ByteSizeText(266'900'000).Bytes(), "266.9 MB");
  EXPECT_EQ(ByteSizeText(14'249'999'999).Bytes(), "14.2 GB");
  EXPECT_EQ(ByteSizeText(INT64_MAX).Bytes(), "9.2 EB");
}

TEST(Text, NumbersFollowTheUsersLocale) {
  const icu::Locale previous = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale::getGermany(), status);
  const Text german = Format(1234567, "#,###,###,###");
  const Text size = ByteSizeText(14'200'000'000);
  // The locale is put back before any check, so later tests see the previous default; German
  // groups with '.' and writes ',' as the decimal mark.
  icu::Locale::setDefault(previous, status);
  EXPECT_EQ(german.Bytes(), "1.234.567");
  EXPECT_EQ(size.Bytes(), "14,2 GB");
}

}  // namespace
}  // namespace quillet
