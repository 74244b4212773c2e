/*
 * Checks character sets by decoding through Text: Decoded tags the bytes with a set, converts them
 * to UTF-8 and returns the first code point, so each case looks at one character only.
 */
#include "platform/text/TextEncoding.h"

#include <gtest/gtest.h>

#include "platform/text/Text.h"

namespace quillet {
namespace {

using namespace std::string_view_literals;

std::uint32_t Decoded(const TextEncoding& encoding, std::string_view bytes) {
  return Text::FromBytes(bytes, &encoding).ConvertEncoding(Encodings::UTF8()).Asc();
}

TEST(TextEncoding, SingleByteSetsFollowTheirPublishedMappings) {
  struct Case {
    const TextEncoding& encoding;
    char byte;
    std::uint32_t codePoint;
  };
  // The same byte differs by set: 0x80 is U+00C4 in MacRoman, U+0080 in ISO Latin 1 and U+20AC in
  // Windows Latin 1, while Windows Latin 1 passes 0x81 through as U+0081.
  const Case cases[] = {
      {Encodings::MacRoman(), '\xCA', 0xA0},      {Encodings::MacRoman(), '\x80', 0xC4},
      {Encodings::MacRoman(), '\xDB', 0x20AC},    {Encodings::ISOLatin1(), '\xCA', 0xCA},
      {Encodings::ISOLatin1(), '\x80', 0x80},     {Encodings::WindowsLatin1(), '\x80', 0x20AC},
      {Encodings::WindowsLatin1(), '\x9F', 0x178}, {Encodings::WindowsLatin1(), '\x81', 0x81},
      {Encodings::ISOLatin1(), '\t', 0x09},       {Encodings::MacRoman(), ' ', 0x20},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decoded(c.encoding, std::string(1, c.byte)), c.codePoint)
        << c.encoding.InternetName() << " byte " << int(static_cast<unsigned char>(c.byte));
  }
}

TEST(TextEncoding, BadInputBecomesTheReplacementCharacter) {
  const std::string_view badUTF8[] = {"\x80", "\xC3", "\xC3\x41", "\xED\xA0\x80", "\xF8\x88",
                                      "\xC0\xAF"};
  for (auto bytes : badUTF8) EXPECT_EQ(Decoded(Encodings::UTF8(), bytes), 0xFFFDu) << bytes;
  const std::string_view badUTF16[] = {"\x3D\xD8"sv, "\x00\xDC"sv, "\x41"sv, "\x3D\xD8\x41\x00"sv};
  for (auto bytes : badUTF16) EXPECT_EQ(Decoded(Encodings::UTF16(), bytes), 0xFFFDu);
  // Only the bad byte is replaced and the tab after it survives, so a malformed lead does not
  // swallow the byte that follows.
  EXPECT_EQ(Text::FromBytes("\xC3\x09", &Encodings::UTF8()).ConvertEncoding(Encodings::UTF8()).Bytes(),
            "\xEF\xBF\xBD\t");
}

TEST(TextEncoding, StandardNamesMatchIgnoringCase) {
  // InternetName may differ in case from these lowercase names, and Text equality ignores case.
  EXPECT_TRUE(Text(Encodings::UTF8().InternetName()) == Text("utf-8"));
  EXPECT_TRUE(Text(Encodings::UTF16().InternetName()) == Text("utf-16"));
}

}  // namespace
}  // namespace quillet
