// Text and code points found in sets read through their converter, against ICU's reading of the
// file one character at a time: a match is whole characters as the converter reads them, never
// bytes of the text that lie across characters, and in a set with state it is what the user
// reads, whatever shifts the file makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "content/search/RowFinder.h"
#include "platform/text/CaseFolding.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"

namespace quillet {
namespace {

using testing::ReadOneByOne;
using testing::Span;
using testing::TextIn;

const SpaceNames kNames{"space", "non-breaking space"};

// Where ICU's reading holds `text`: the first byte of the span of its first character (shifts
// before the character included, in a set with state) and the end of its last.
struct Place {
  std::int64_t from;
  std::int64_t to;
};

std::vector<Place> PlacesInReading(const std::vector<Span>& spans, const std::u32string& text,
                                   bool anyCase) {
  const auto as = [anyCase](char32_t c) { return anyCase ? FoldedCase(c) : c; };
  std::vector<Place> places;
  for (std::size_t first = 0; first < spans.size(); ++first) {
    std::size_t next = 0;
    std::size_t span = first;
    for (; next < text.size() && span < spans.size(); ++span) {
      const Span& s = spans[span];
      if (s.invalid || as(s.codePoint) != text[next++]) break;
      if (s.second != 0 && (next == text.size() || as(s.second) != text[next++])) break;
      if (next == text.size()) {
        places.push_back({spans[first].from, s.to});
        break;
      }
    }
  }
  return places;
}

FindTarget TextTarget(std::string_view utf8, bool anyCase, const ContentRows& rows) {
  if (anyCase) return {.foldedText = *FoldedTextOf(utf8)};
  return {.bytes = BytesOfText(utf8, rows).value_or(""), .exactText = *CodePointsOf(utf8)};
}

// A match found where ICU's reading has the text: from its character's first byte (in a set with
// state, past the shifts before it) to the end of its last.
void ExpectAt(const ContentRows& rows, const RowRun& match, const Place& place,
              const std::string& where) {
  EXPECT_EQ(match.first + match.count, place.to) << where;
  if (!rows.Encoding().Stateful()) {
    EXPECT_EQ(match.first, place.from) << where;
    return;
  }
  EXPECT_GE(match.first, place.from) << where;
  for (RowIndex row = place.from; row < match.first; ++row) {
    EXPECT_EQ(rows.CharacterAt(row).codePoint, kNoCodePoint) << where << " row " << row;
  }
}

// Every match, forwards from each one found and backwards likewise, against ICU's reading.
void ExpectMatchesAsRead(const ContentRows& rows, const std::vector<Span>& spans,
                         std::string_view text, bool anyCase, const std::string& where) {
  const std::vector<Place> places =
      PlacesInReading(spans, anyCase ? *FoldedTextOf(text) : *CodePointsOf(text), anyCase);
  const RowFinder finder(rows, TextTarget(text, anyCase, rows));
  std::size_t found = 0;
  for (RowIndex from = rows.FirstRow();; ++found) {
    const auto match = finder.Forward(from, rows.Count()).match;
    if (!match) break;
    ASSERT_LT(found, places.size()) << where << " found at " << match->first;
    ExpectAt(rows, *match, places[found], where + " forward");
    from = match->first + 1;
  }
  EXPECT_EQ(found, places.size()) << where << " forward";
  found = 0;
  for (RowIndex from = rows.Count();; ++found) {
    const auto match = finder.Backward(from, rows.FirstRow()).match;
    if (!match) break;
    ASSERT_LT(found, places.size()) << where << " found at " << match->first;
    ExpectAt(rows, *match, places[places.size() - 1 - found], where + " backward");
    from = match->first;
  }
  EXPECT_EQ(found, places.size()) << where << " backward";
}

// In each file the text's bytes also lie where they are no characters of it: across two
// characters, inside one, or read in another shift state.
TEST(ConverterFind, FindsTextOnlyAsTheCharactersTheConverterReads) {
  struct Case {
    const char* set;
    std::string_view file;
    const char* text;
    std::size_t places;  // in ICU's reading
  };
  const Case cases[] = {
      // ア 83 41: its second byte is "A".
      {"Shift_JIS", "\x83\x41", "a", 0},
      {"Shift_JIS", "\x83\x41 A", "a", 1},
      // ＜ 81 83, then A: "83 41" lies across them.
      {"Shift_JIS", "\x81\x83\x41\x83\x41", "\xE3\x82\xA2", 1},
      // U+0080 is 81 30 81 30: "0" twice inside it.
      {"GB18030",
       "\x81\x30\x81\x30"
       "0",
       "0", 1},
      // 亖 81 81, then @: "81 40" (丂) lies across them.
      {"GB18030", "\x81\x81\x40\x81\x40", "\xE4\xB8\x82", 1},
      // 乙 A4 41 holds "A".
      {"Big5",
       "\xA4\x41"
       "a",
       "A", 1},
      // 中 A4 A4, then @: "A4 40" (一) lies across them.
      {"Big5", "\xA4\xA4\x40\xA4\x40", "\xE4\xB8\x80", 1},
      // 가가 B0 A1 B0 A1: "A1 B0" (“) lies across them.
      {"EUC-KR", "\xB0\xA1\xB0\xA1\xA1\xB0", "\xE2\x80\x9C", 1},
      // 安 is "0B" after ESC $ B; the text crosses the escape back to ASCII.
      {"ISO-2022-JP", "\x1B$B0B\x1B(B0B", "0b", 1},
      {"ISO-2022-JP", "\x1B$B0B\x1B(B0B", "\xE5\xAE\x89", 1},
      {"ISO-2022-JP", "\x1B$B0B\x1B(B0B",
       "\xE5\xAE\x89"
       "0",
       1},
      {"ISO-2022-JP", "\x1B$B0B0B\x1B(B", "\xE5\xAE\x89\xE5\xAE\x89", 1},
      // 安 is "02" after ~{.
      {"HZ", "~{02~}02", "02", 1},
      {"HZ", "~{02~}02",
       "\xE5\xAE\x89"
       "02",
       1},
      // 間 45 C1 between SO and SI holds C1, "A" outside them.
      {"ibm-930", "\x0E\x45\xC1\x0F\xC1", "a", 1},
      {"ibm-930", "\x0E\x45\xC1\x0F\xC1",
       "\xE9\x96\x93"
       "A",
       1},
  };
  for (const Case& c : cases) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(c.set);
    const std::string file(c.file);
    const ContentRows rows(Text::FromBytes(file, nullptr), encoding, kNames);
    const std::vector<Span> spans = ReadOneByOne(file, encoding);
    for (const bool anyCase : {true, false}) {
      const std::string where = std::string(c.set) + " " + ::testing::PrintToString(file) + " " +
                                c.text + (anyCase ? " any case" : " in its case");
      if (anyCase) {
        EXPECT_EQ(PlacesInReading(spans, *FoldedTextOf(c.text), true).size(), c.places) << where;
      }
      ExpectMatchesAsRead(rows, spans, c.text, anyCase, where);
    }
  }
}

// Runs of characters of real text with invalid bytes planted in it, looked for as typed and in
// another case.
TEST(ConverterFind, FindsRunsOfRealTextWhereTheConverterReadsThem) {
  std::mt19937 random(24);
  for (const char* set :
       {"Shift_JIS", "GB18030", "Big5", "EUC-KR", "ISO-2022-JP", "HZ", "ibm-930"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(set);
    const std::string file = TextIn(encoding, random);
    const std::vector<Span> spans = ReadOneByOne(file, encoding);
    const ContentRows rows(Text::FromBytes(file, nullptr), encoding, kNames);
    for (int round = 0; round < 12; ++round) {
      const std::size_t first = random() % spans.size();
      std::string text;
      for (std::size_t span = first; span < spans.size() && span < first + 1 + round % 4; ++span) {
        if (spans[span].invalid) break;
        Encodings::UTF8().Encode(spans[span].codePoint, text);
        if (spans[span].second != 0) Encodings::UTF8().Encode(spans[span].second, text);
      }
      if (text.empty()) continue;
      if (round % 3 == 0) {
        for (char& c : text) {
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
      }
      for (const bool anyCase : {true, false}) {
        ExpectMatchesAsRead(rows, spans, text, anyCase,
                            std::string(set) + " " + text + (anyCase ? " any case" : ""));
      }
    }
  }
}

}  // namespace
}  // namespace quillet
