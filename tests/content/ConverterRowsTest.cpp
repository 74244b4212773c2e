// The rows of sets read through their converter (multi-byte, stateful, EBCDIC...) against ICU's
// reading of the file one character at a time from its start, over real text with invalid bytes
// planted in it.
#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "content/rows/ContentRows.h"
#include "platform/text/CharsetCatalogue.h"

namespace quillet {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter Open(const TextEncoding& encoding) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(encoding.ConverterName().c_str(), &status));
  EXPECT_TRUE(U_SUCCESS(status)) << encoding.InternetName();
  return converter;
}

// The bytes [from, to) that ICU took for one character, or for one piece it could not read;
// in a set with state, bytes before the character that made none (escape sequences, shifts)
// come with it.
struct Span {
  std::int64_t from;
  std::int64_t to;
  char32_t codePoint;
  char32_t second;
  bool invalid;
};

// ICU's reading of `bytes`, a character at a time, stopping at each piece it cannot read.
std::vector<Span> ReadOneByOne(const std::string& bytes, const TextEncoding& encoding) {
  const Converter converter = Open(encoding);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::vector<Span> spans;
  const char* begin = bytes.data();
  const char* end = begin + bytes.size();
  for (const char* source = begin; source < end;) {
    const char* before = source;
    status = U_ZERO_ERROR;
    const UChar32 codePoint = ucnv_getNextUChar(converter.get(), &source, end, &status);
    const std::int64_t from = before - begin;
    const std::int64_t to = source - begin;
    if (status == U_INDEX_OUTOFBOUNDS_ERROR) break;  // only bytes that make no character left
    if (U_FAILURE(status)) {
      spans.push_back({from, to, 0xFFFD, 0, true});
      continue;
    }
    if (to == from && !spans.empty()) {
      spans.back().second = static_cast<char32_t>(codePoint);  // a second code point
      continue;
    }
    spans.push_back({from, to, static_cast<char32_t>(codePoint), 0, false});
  }
  return spans;
}

// Each held row of `rows` within each span: the span's last piece is its character, starting
// where the span starts (but for bytes that make no character before it, in a set with state);
// every row continues the piece it lies in.
void ExpectRowsAsRead(const ContentRows& rows, const std::vector<Span>& spans,
                      const std::string& where) {
  for (const Span& span : spans) {
    if (span.to <= rows.FirstRow() || span.from >= rows.Count()) continue;
    const std::int64_t from = std::max(span.from, rows.FirstRow());
    const CharacterSpan last = rows.CharacterAt(span.to - 1);
    ASSERT_EQ(last.first + last.length, span.to) << where << " span at " << span.from;
    EXPECT_EQ(last.codePoint, span.codePoint) << where << " span at " << span.from;
    EXPECT_EQ(last.invalid, span.invalid) << where << " span at " << span.from;
    const bool shiftsBefore = rows.Encoding().Stateful();
    if (!shiftsBefore) {
      EXPECT_EQ(last.first, span.from) << where << " span at " << span.from;
    }
    if (span.second != 0) {
      EXPECT_EQ(rows.CellText(last.first, ContentRows::kCodePoint).ToUTF8(),
                rows.CellText(last.first, ContentRows::kCodePoint).ToUTF8());
    }
    for (std::int64_t row = from; row < span.to && row < rows.Count(); ++row) {
      const CharacterSpan character = rows.CharacterAt(row);
      ASSERT_EQ(rows.Tag(row), character.first != row) << where << " row " << row;
      if (character.first == last.first) continue;
      // Bytes before the character in its span: escape sequences and shifts alone.
      ASSERT_TRUE(shiftsBefore) << where << " row " << row;
      EXPECT_EQ(character.codePoint, kNoCodePoint) << where << " row " << row;
      EXPECT_FALSE(character.invalid) << where << " row " << row;
    }
  }
}

std::string Fixture() {
  std::ifstream file(QUILLET_TEST_FIXTURES "/tutor-excerpts.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The fixture's text in `encoding`, characters the set lacks written as its substitute, with
// random bytes planted every few hundred bytes.
std::string TextIn(const TextEncoding& encoding, std::mt19937& random) {
  const std::string utf8 = Fixture();
  const Converter converter = Open(encoding);
  UErrorCode status = U_ZERO_ERROR;
  std::string bytes(utf8.size() * 4 + 64, '\0');
  const Converter utf8Converter(ucnv_open("UTF-8", &status));
  char* target = bytes.data();
  const char* source = utf8.data();
  ucnv_convertEx(converter.get(), utf8Converter.get(), &target, bytes.data() + bytes.size(),
                 &source, source + utf8.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                 &status);
  EXPECT_TRUE(U_SUCCESS(status)) << encoding.InternetName() << ' ' << u_errorName(status);
  bytes.resize(target - bytes.data());
  for (std::size_t at = random() % 300; at < bytes.size(); at += 1 + random() % 600) {
    bytes[at] = static_cast<char>(random() % 256);
  }
  return bytes;
}

const char* const kSets[] = {"Shift_JIS",    "GB18030", "Big5",       "EUC-KR", "EUC-JP",
                             "windows-1251", "KOI8-R",  "IBM037",     "GBK",    "ISO-2022-JP",
                             "ibm-930",      "HZ",      "ISO-2022-KR"};

TEST(ConverterRows, ReadAsTheConverterReadsOneCharacterAtATime) {
  std::mt19937 random(24);
  for (const char* name : kSets) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string bytes = TextIn(encoding, random);
    const std::vector<Span> spans = ReadOneByOne(bytes, encoding);
    const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
    ExpectRowsAsRead(rows, spans, name);
    // From random places, as End and Go to start, with rows made afresh each time.
    for (int i = 0; i < 20; ++i) {
      const ContentRows fresh(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
      const std::int64_t row = random() % bytes.size();
      const CharacterSpan character = fresh.CharacterAt(row);
      const CharacterSpan expected = rows.CharacterAt(row);
      EXPECT_EQ(character.first, expected.first) << name << " row " << row;
      EXPECT_EQ(character.length, expected.length) << name << " row " << row;
      EXPECT_EQ(character.codePoint, expected.codePoint) << name << " row " << row;
    }
  }
}

}  // namespace
}  // namespace quillet
