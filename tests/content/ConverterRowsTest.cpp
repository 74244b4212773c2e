// The rows of sets read through their converter (multi-byte, stateful, EBCDIC...) against ICU's
// reading of the file one character at a time from its start, over real text with invalid bytes
// planted in it.
#include <gtest/gtest.h>

#include <random>

#include "content/rows/ContentRows.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"

namespace quillet {
namespace {

using testing::ExpectRowsAsRead;
using testing::ReadOneByOne;
using testing::Span;
using testing::TextIn;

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
