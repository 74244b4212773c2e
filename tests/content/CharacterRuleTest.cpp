// Characters as a decoder reads them: the character rows against ICU's converters, on a decoder
// stress fixture and on random bytes, and the reasons given for ill-formed input.
#include <gtest/gtest.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/rows/ContentRows.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter Open(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name, &status));
  EXPECT_TRUE(U_SUCCESS(status)) << name;
  return converter;
}

// ICU's reading of `bytes` in the character set `icuName`, converted to UTF-32 with every
// ill-formed piece replaced by U+FFFD.
std::u32string DecodedByICU(const std::string& bytes, const char* icuName) {
  const Converter from = Open(icuName);
  const Converter to = Open("UTF-32LE");
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr,
                      &status);
  std::string utf32(4 * bytes.size() + 4, '\0');
  char* target = utf32.data();
  const char* source = bytes.data();
  ucnv_convertEx(to.get(), from.get(), &target, utf32.data() + utf32.size(), &source,
                 bytes.data() + bytes.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                 &status);
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  std::u32string codePoints;
  for (const char* p = utf32.data(); p < target; p += 4) {
    const auto* unit = reinterpret_cast<const unsigned char*>(p);
    codePoints += static_cast<char32_t>(unit[0] | unit[1] << 8 | unit[2] << 16 | unit[3] << 24);
  }
  return codePoints;
}

// The code points of the character rows, in order.
std::u32string CharacterRowCodePoints(const std::string& bytes, const TextEncoding& encoding) {
  const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, kNames);
  std::u32string codePoints;
  for (RowIndex row = 0; row < rows.Count(); ++row) {
    if (!rows.Tag(row)) codePoints += rows.CharacterAt(row).codePoint;
  }
  return codePoints;
}

std::string Hex(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned char>(c));
    text += digits;
  }
  return text.substr(0, 600);
}

// ICU's reading of UTF-16, but for the last byte of input of odd length, which the list shows as
// a character of its own (ICU joins it to a high surrogate before it).
std::u32string UTF16DecodedByICU(const std::string& bytes, const char* icuName) {
  const bool odd = bytes.size() % 2 == 1;
  return DecodedByICU(bytes.substr(0, bytes.size() - odd), icuName) + (odd ? U"\uFFFD" : U"");
}

// Reads `bytes` as UTF-8, and as UTF-16 in both byte orders, beside ICU.
void ExpectSameCodePointsAsICU(const std::string& bytes) {
  SCOPED_TRACE(Hex(bytes));
  EXPECT_EQ(CharacterRowCodePoints(bytes, Encodings::UTF8()), DecodedByICU(bytes, "UTF-8"));
  // Without a byte-order mark UTF-16 is read high byte first; after FF FE, low byte first.
  EXPECT_EQ(CharacterRowCodePoints(bytes, Encodings::UTF16()),
            UTF16DecodedByICU(bytes, "UTF-16BE"));
  const std::string marked = "\xFF\xFE" + bytes;
  EXPECT_EQ(CharacterRowCodePoints(marked, Encodings::UTF16()),
            UTF16DecodedByICU(marked, "UTF-16LE"));
}

std::string UTF8(char32_t codePoint) {
  std::string bytes;
  Encodings::UTF8().Encode(codePoint, bytes);
  return bytes;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += static_cast<char>(value);
  return bytes;
}

// The classic kinds of a UTF-8 decoder stress test, each case on a line of its own.
std::vector<std::string> DecoderStressCases() {
  std::vector<std::string> cases{
      "\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5",  // correct Greek text
  };
  // Boundaries: the first and last code point of each length, and around the surrogates.
  for (const char32_t codePoint : {0x00, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF,
                                   0xD7FF, 0xE000, 0xFFFD}) {
    cases.push_back(UTF8(codePoint));
  }
  // Five- and six-byte forms, first and last, and the first four-byte form past U+10FFFF.
  cases.push_back(Bytes({0xF8, 0x88, 0x80, 0x80, 0x80}));
  cases.push_back(Bytes({0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}));
  cases.push_back(Bytes({0xF7, 0xBF, 0xBF, 0xBF}));
  cases.push_back(Bytes({0xFB, 0xBF, 0xBF, 0xBF, 0xBF}));
  cases.push_back(Bytes({0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}));
  cases.push_back(Bytes({0xF4, 0x90, 0x80, 0x80}));
  // Stray continuation bytes: each one, runs of them, and all 64 in a row.
  std::string allContinuations;
  for (int byte = 0x80; byte <= 0xBF; ++byte) {
    cases.push_back(Bytes({byte}));
    allContinuations += static_cast<char>(byte);
  }
  cases.push_back(allContinuations);
  cases.push_back(Bytes({0x80, 0xBF, 0x80, 0xBF, 0x80, 0xBF, 0x80}));
  // Every lead byte alone, followed by a space; then all of them that way in a row.
  std::string leadsWithSpaces;
  for (int byte = 0xC0; byte <= 0xFF; ++byte) {
    cases.push_back(Bytes({byte, ' '}));
    leadsWithSpaces += Bytes({byte, ' '});
  }
  cases.push_back(leadsWithSpaces);
  // Sequences with their last continuation byte missing, alone and one after the other.
  const std::vector<std::string> truncated{
      Bytes({0xC0}),             Bytes({0xE0, 0x80}),       Bytes({0xF0, 0x80, 0x80}),
      Bytes({0xF8, 0x80, 0x80, 0x80}), Bytes({0xFC, 0x80, 0x80, 0x80, 0x80}),
      Bytes({0xDF}),             Bytes({0xEF, 0xBF}),       Bytes({0xF7, 0xBF, 0xBF}),
      Bytes({0xFB, 0xBF, 0xBF, 0xBF}), Bytes({0xFD, 0xBF, 0xBF, 0xBF, 0xBF}),
      Bytes({0xE2, 0x82}),       Bytes({0xF0, 0x9F, 0x98}), Bytes({0xF4, 0x8F, 0xBF})};
  std::string allTruncated;
  for (const std::string& bytes : truncated) {
    cases.push_back(bytes);
    allTruncated += bytes;
  }
  cases.push_back(allTruncated);
  // Bytes that never appear.
  cases.push_back(Bytes({0xFE}));
  cases.push_back(Bytes({0xFF}));
  cases.push_back(Bytes({0xFE, 0xFE, 0xFF, 0xFF}));
  // Overlong forms of "/", the largest overlong forms, and overlong NUL characters.
  for (const std::string& overlong :
       {Bytes({0xC0, 0xAF}), Bytes({0xE0, 0x80, 0xAF}), Bytes({0xF0, 0x80, 0x80, 0xAF}),
        Bytes({0xF8, 0x80, 0x80, 0x80, 0xAF}), Bytes({0xFC, 0x80, 0x80, 0x80, 0x80, 0xAF}),
        Bytes({0xC1, 0xBF}), Bytes({0xE0, 0x9F, 0xBF}), Bytes({0xF0, 0x8F, 0xBF, 0xBF}),
        Bytes({0xF8, 0x87, 0xBF, 0xBF, 0xBF}), Bytes({0xFC, 0x83, 0xBF, 0xBF, 0xBF, 0xBF}),
        Bytes({0xC0, 0x80}), Bytes({0xE0, 0x80, 0x80}), Bytes({0xF0, 0x80, 0x80, 0x80}),
        Bytes({0xF8, 0x80, 0x80, 0x80, 0x80}), Bytes({0xFC, 0x80, 0x80, 0x80, 0x80, 0x80})}) {
    cases.push_back(overlong);
  }
  // Single and paired surrogates, encoded as UTF-8.
  for (const int second : {0xA0, 0xAD, 0xAE, 0xAF, 0xB0, 0xBE, 0xBF}) {
    cases.push_back(Bytes({0xED, second, 0x80}));
    cases.push_back(Bytes({0xED, second, 0xBF}));
  }
  cases.push_back(Bytes({0xED, 0xA0, 0x80, 0xED, 0xB0, 0x80}));
  cases.push_back(Bytes({0xED, 0xAF, 0xBF, 0xED, 0xBF, 0xBF}));
  // Noncharacters, which are well-formed.
  for (const char32_t codePoint : {0xFFFE, 0xFFFF, 0xFDD0, 0xFDEF, 0x1FFFE, 0x10FFFF}) {
    cases.push_back(UTF8(codePoint));
  }
  return cases;
}

TEST(CharacterRule, ReadsTheDecoderStressFixtureAsICUDoes) {
  std::string fixture;
  for (const std::string& bytes : DecoderStressCases()) {
    ExpectSameCodePointsAsICU(bytes);
    fixture += bytes + "\n";
  }
  ExpectSameCodePointsAsICU(fixture);
}

TEST(CharacterRule, ReadsSeededRandomBytesAsICUDoes) {
  std::mt19937 random(20261213);
  // Bytes that shape characters, or any byte at all.
  const std::string alphabet = Bytes({0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0,
                                      0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xD8, 0xDB, 0xDC,
                                      0xDF, 0x00, 0x41});
  for (int round = 0; round < 500; ++round) {
    std::string bytes(random() % 300, '\0');
    for (char& c : bytes) {
      c = round % 2 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    ExpectSameCodePointsAsICU(bytes);
  }
}

TEST(CharacterRule, AnIllFormedByteNeverHidesTheOneAfterIt) {
  const struct {
    const TextEncoding& encoding;
    std::string bytes;
    std::vector<RowIndex> characterRows;
  } cases[] = {
      {Encodings::UTF8(), "A\x80" "B", {0, 1, 2}},
      {Encodings::UTF8(), "caf\xE9\nok", {0, 1, 2, 3, 4, 5, 6}},
      {Encodings::UTF8(), "\xC0\xAF", {0, 1}},
      {Encodings::UTF8(), Bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), {0, 1, 2, 3, 4}},
      {Encodings::UTF8(), "\xC3\x80\x80\x80", {0, 2, 3}},
      {Encodings::UTF8(), "\xE2\x82\xAC\xE2\x82" "A", {0, 3, 5}},
      {Encodings::UTF8(), "\x93Q\x89PNG\xD0" "a", {0, 1, 2, 3, 4, 5, 6, 7}},
      {Encodings::UTF16(), Bytes({0xD8, 0x3D, 0x00, 0x41}), {0, 2}},
      {Encodings::UTF16(), Bytes({0xD8, 0x3D, 0xDE, 0x00, 0xDE, 0x00, 0x00}), {0, 4, 6}},
  };
  for (const auto& c : cases) {
    const ContentRows rows(Text::FromBytes(c.bytes, nullptr), c.encoding, kNames);
    std::vector<RowIndex> characterRows;
    for (RowIndex row = 0; row < rows.Count(); ++row) {
      if (!rows.Tag(row)) characterRows.push_back(row);
    }
    EXPECT_EQ(characterRows, c.characterRows) << Hex(c.bytes);
  }
}

TEST(CharacterRule, SaysWhyACharacterIsIllFormed) {
  const struct {
    const TextEncoding& encoding;
    std::string bytes;
    RowIndex row;
    CharacterSpan span;
    std::string_view reason;
  } cases[] = {
      {Encodings::UTF8(), "A\x80" "B", 1, {1, 1, 0xFFFD, true}, "a continuation byte without a lead byte"},
      {Encodings::UTF8(), "\xE2\x82" "A", 1, {0, 2, 0xFFFD, true}, "a truncated sequence"},
      {Encodings::UTF8(), "\xF0\x9F\x98", 2, {0, 3, 0xFFFD, true}, "a truncated sequence"},
      {Encodings::UTF8(), "\xC3", 0, {0, 1, 0xFFFD, true}, "a truncated sequence"},
      {Encodings::UTF8(), "\xE0 ", 0, {0, 1, 0xFFFD, true}, "a truncated sequence"},
      {Encodings::UTF8(), "\xC0\xAF", 0, {0, 1, 0xFFFD, true}, "an overlong form"},
      {Encodings::UTF8(), "\xE0\x80\xAF", 0, {0, 1, 0xFFFD, true}, "an overlong form"},
      {Encodings::UTF8(), "\xF0\x8F\xBF\xBF", 0, {0, 1, 0xFFFD, true}, "an overlong form"},
      {Encodings::UTF8(), "\xED\xA0\x80", 0, {0, 1, 0xFFFD, true}, "an encoded surrogate"},
      {Encodings::UTF8(), "\xF4\x90\x80\x80", 0, {0, 1, 0xFFFD, true}, "beyond U+10FFFF"},
      {Encodings::UTF8(), "\xF5\x80", 0, {0, 1, 0xFFFD, true}, "beyond U+10FFFF"},
      {Encodings::UTF8(), "\xF8\x88\x80\x80\x80", 0, {0, 1, 0xFFFD, true},
       "a byte never used in UTF-8"},
      {Encodings::UTF8(), "\xFF", 0, {0, 1, 0xFFFD, true}, "a byte never used in UTF-8"},
      {Encodings::UTF8(), "\xEF\xBF\xBD", 2, {0, 3, 0xFFFD, false}, ""},
      {Encodings::UTF8(), "x\xF0\x9F\x98\x80", 3, {1, 4, 0x1F600, false}, ""},
      {Encodings::UTF8(), "\xEF\xBF\xBE", 0, {0, 3, 0xFFFE, false}, ""},
      {Encodings::UTF16(), Bytes({0xD8, 0x3D, 0x00, 0x41}), 1, {0, 2, 0xFFFD, true},
       "a high surrogate without a low surrogate"},
      {Encodings::UTF16(), Bytes({0xD8, 0x3D}), 0, {0, 2, 0xFFFD, true},
       "a high surrogate without a low surrogate"},
      {Encodings::UTF16(), Bytes({0x00, 0x41, 0xDE, 0x00}), 3, {2, 2, 0xFFFD, true},
       "a low surrogate without a high surrogate"},
      {Encodings::UTF16(), Bytes({0x00, 0x41, 0x42}), 2, {2, 1, 0xFFFD, true}, "a lone final byte"},
      {Encodings::UTF16(), Bytes({0xD8, 0x3D, 0xDE, 0x00}), 3, {0, 4, 0x1F600, false}, ""},
      {Encodings::UTF16(), Bytes({0xFF, 0xFE, 0xFD, 0xFF}), 2, {2, 2, 0xFFFD, false}, ""},
      {Encodings::WindowsLatin1(), "\x81", 0, {0, 1, 0x81, false}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.bytes) + "row " + std::to_string(c.row));
    const ContentRows rows(Text::FromBytes(c.bytes, nullptr), c.encoding, kNames);
    const CharacterSpan span = rows.CharacterAt(c.row);
    EXPECT_EQ(span.first, c.span.first);
    EXPECT_EQ(span.length, c.span.length);
    EXPECT_EQ(span.codePoint, c.span.codePoint);
    EXPECT_EQ(span.invalid, c.span.invalid);
    EXPECT_EQ(rows.InvalidReason(c.row), c.reason);
  }
}

TEST(CharacterRule, ARowOutsideTheListHasNoCharacter) {
  const ContentRows rows(Text::FromBytes("ab", nullptr), Encodings::UTF8(), kNames);
  for (const RowIndex row : {RowIndex{-1}, RowIndex{2}}) {
    EXPECT_EQ(rows.CharacterAt(row).length, 0);
    EXPECT_EQ(rows.InvalidReason(row), "");
  }
}

}  // namespace
}  // namespace quillet
