// The chosen rows against the plainest search: every row asked, one at a time, for its character.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "content/search/ChosenRows.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/UTF16Text.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

// The popup's sets, and single-byte ones that leave bytes without a character (C3 in ISO-8859-3,
// FF in HP Roman-8, where A9 is `) or whose bytes below 80 are no ASCII (EBCDIC).
std::vector<const TextEncoding*> AllEncodings() {
  return {&Encodings::ISOLatin1(),
          &Encodings::MacRoman(),
          &Encodings::UTF8(),
          &Encodings::UTF16(),
          &Encodings::WindowsLatin1(),
          CharsetCatalogue::Find("ISO-8859-3"),
          CharsetCatalogue::Find("hp-roman8"),
          CharsetCatalogue::Find("IBM037")};
}

std::vector<RowIndex> ChosenOneByOne(const ContentRows& rows, CharacterKinds kinds, RowIndex first,
                                     AsciiCharacters ascii) {
  const bool asciiPassedOver =
      ascii == AsciiCharacters::kPassedOver && rows.Encoding().AsciiBytesAreCharacters();
  std::vector<RowIndex> chosen;
  for (RowIndex row = std::max(first, rows.FirstRow()); row < rows.Count(); ++row) {
    const CharacterSpan character = rows.CharacterAt(row);
    if (asciiPassedOver && !character.invalid && character.codePoint < 0x80) continue;
    if (IsOfKinds(kinds, character.codePoint, character.invalid, character.first == 0)) {
      chosen.push_back(row);
    }
  }
  return chosen;
}

// The rows of the runs, which must not touch each other: touching runs are one.
std::vector<RowIndex> ChosenInRuns(const ContentRows& rows, CharacterKinds kinds, RowIndex first,
                                   AsciiCharacters ascii,
                                   RowIndex end = std::numeric_limits<RowIndex>::max()) {
  std::vector<RowIndex> chosen;
  RowIndex lastEnd = -1;
  ChosenRows search(rows, kinds, first, end, ascii);
  for (RowRun run = search.Next(); run.count > 0; run = search.Next()) {
    EXPECT_GT(run.first, lastEnd) << "runs that touch";
    for (RowIndex row = run.first; row < run.first + run.count; ++row) chosen.push_back(row);
    lastEnd = run.first + run.count;
  }
  EXPECT_EQ(search.Next().count, 0);
  return chosen;
}

// Controls, and bytes that make and break multi-byte characters, among ASCII letters: few of
// them, or in clusters between stretches of letters longer than a block of rows.
std::string RandomBytes(std::mt19937& random, std::size_t size) {
  const std::string alphabet(
      "\x80\xBF\xA9\xC2\x85\xC3\xE2\x80\x8B\xF0\x9F\xD8\xDC\xFF\xFE\x00\x0E\x7F\x09\x0A", 20);
  const bool clusters = random() % 2 == 0;
  std::string bytes(size, 'a');
  for (std::size_t i = 0; i < size; ++i) {
    if (clusters && random() % 20 == 0) i += random() % 150;
    if (i < size && random() % 3 == 0) bytes[i] = alphabet[random() % alphabet.size()];
  }
  return bytes;
}

TEST(ChosenRows, AreTheRowsOfTheChosenCharactersWholeOrSliced) {
  std::mt19937 random(1213);
  for (int round = 0; round < 40; ++round) {
    const std::size_t size = 1 + random() % 1000;
    const std::string bytes = round % 3 == 2 ? testing::UTF16Mix(random, size, round % 2 == 0)
                                             : RandomBytes(random, size);
    for (const TextEncoding* encoding : AllEncodings()) {
      const ContentRows whole(Text::FromBytes(bytes, nullptr), *encoding, kNames);
      for (CharacterKinds kinds = 1; kinds <= kEveryKind; ++kinds) {
        const RowIndex first = random() % (bytes.size() + 2);
        // ASCII characters passed over, as the counts of every kind have them, in half the rounds.
        const auto ascii = random() % 2 ? AsciiCharacters::kFound : AsciiCharacters::kPassedOver;
        const std::string what = encoding->InternetName() + " kinds " + std::to_string(kinds) +
                                 (ascii == AsciiCharacters::kFound ? "" : " beyond ASCII");
        const auto expected = ChosenOneByOne(whole, kinds, first, ascii);
        ASSERT_EQ(ChosenInRuns(whole, kinds, first, ascii), expected) << what << " from " << first;
        // Up to a row: the rows before it.
        const RowIndex end = random() % (bytes.size() + 2);
        auto before = expected;
        std::erase_if(before, [end](RowIndex row) { return row >= end; });
        ASSERT_EQ(ChosenInRuns(whole, kinds, first, ascii, end), before) << what << " to " << end;

        // Slices that share a few bytes at their edges, as quillet-dump reads them.
        std::vector<RowIndex> sliced;
        for (std::int64_t base = 0;;) {
          const std::int64_t size =
              ContentRows::kLookBack + ContentRows::kLookAhead + 1 + random() % 40;
          const bool reachesEnd = base + size >= std::ssize(bytes);
          const ContentRows rows(
              FileSlice{Text::FromBytes(std::string_view(bytes).substr(base, size), nullptr), base,
                        reachesEnd, bytes.starts_with("\xFF\xFE")},
              *encoding, kNames);
          const auto chosen = ChosenInRuns(rows, kinds, first, ascii);
          sliced.insert(sliced.end(), chosen.begin(), chosen.end());
          if (reachesEnd) break;
          base = std::max(base, rows.Count() - ContentRows::kLookBack);
        }
        ASSERT_EQ(sliced, expected) << what << " in slices from " << first;
      }
    }
  }
}

}  // namespace
}  // namespace quillet
