// The comparison of two texts read as characters: each kind of difference alone and together,
// where it lies in both files, and the verdict. Files in other sets are made by iconv, another
// converter than the one the program reads with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/compare/CompareVerdict.h"
#include "content/compare/TextComparison.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/guess/IconvText.h"

namespace quillet {
namespace {

using ::testing::ElementsAre;

// Gathers what one comparison gives: each difference in the order the callback received it, and
// the tally that CompareTexts returns, to which TallyCharsets then adds the two set names.
struct Compared {
  std::vector<Difference> differences;
  ComparisonTally tally;
};

// The characters of `bytes` in `set`, read through rows of the whole file.
PlacedCharacters CharactersOf(const std::string& bytes, const char* set) {
  // The source hands out the rows of the whole file once: std::exchange flips `given` on the first
  // call, so that call builds the rows and every later call returns nullopt to end the text.
  const TextEncoding* encoding = CharsetCatalogue::Find(set);
  bool given = false;
  // `bytes` is captured by value, so the rows are made from the lambda's own copy and not from the
  // caller's string.
  return PlacedCharacters([bytes, encoding, given]() mutable -> std::optional<ContentRows> {
    if (std::exchange(given, true)) return std::nullopt;
    return std::make_optional<ContentRows>(Text::FromBytes(bytes, nullptr), *encoding,
                                           SpaceNames{"space", "non-breaking space"});
  });
}

// Both sides default to UTF-8, so most cases below give only the two texts.
Compared Compare(const std::string& a, const std::string& b, const char* setA = "UTF-8",
                 const char* setB = "UTF-8") {
  PlacedCharacters charactersA = CharactersOf(a, setA);
  PlacedCharacters charactersB = CharactersOf(b, setB);
  Compared compared;
  compared.tally = CompareTexts(charactersA, charactersB, [&](const Difference& difference) {
    compared.differences.push_back(difference);
  });
  // Sets are added after the comparison; the OneTextInTwoSetsIsToldOnce test expects the verdict
  // to name both sets only when their bytes differ.
  TallyCharsets(compared.tally, setA, setB);
  return compared;
}

// Kinds in report order, so a matcher can check the sequence of differences.
std::vector<DifferenceKind> KindsOf(const Compared& compared) {
  std::vector<DifferenceKind> kinds;
  for (const Difference& difference : compared.differences) kinds.push_back(difference.kind);
  return kinds;
}

// A text against itself, empty or with CRLF included, gives no difference and counts as the same
// with a zero mask, that is with nothing set aside.
TEST(TextComparison, SameTextHasNoDifference) {
  for (const std::string text : {"", "a", "héllo\nwörld\n", "x\r\ny"}) {
    const Compared compared = Compare(text, text);
    EXPECT_TRUE(compared.differences.empty()) << text;
    EXPECT_EQ(VerdictOf(compared.tally), "same text");
    EXPECT_TRUE(SameOnceSetAside(compared.tally, 0));
  }
}

// Each kind alone: the characters on both sides, and what the verdict says of it.
TEST(TextComparison, EachKindAlone) {
  // Each case holds just the differing characters on each side; an empty side means that file has
  // nothing there, such as a last line with no line end.
  struct Case {
    const char* a;
    const char* b;
    DifferenceKind kind;
    std::u32string charactersA;
    std::u32string charactersB;
    const char* verdict;
  };
  const Case cases[] = {
      {"a\r\nb", "a\nb", DifferenceKind::kLineEnd, U"\r\n", U"\n",
       "same text once line ends are set aside: 1 line end CRLF vs LF"},
      {"a\rb", "a\r\nb", DifferenceKind::kLineEnd, U"\r", U"\r\n",
       "same text once line ends are set aside: 1 line end CR vs CRLF"},
      {"a\nb", "a\nb\r\n", DifferenceKind::kLineEnd, U"", U"\r\n",
       "same text once line ends are set aside: 1 line end none at the end vs CRLF"},
      {"\xEF\xBB\xBFtext", "text", DifferenceKind::kByteOrderMark, U"\uFEFF", U"",
       "same text once byte-order marks are set aside: a byte-order mark in A"},
      {"caf\xC3\xA9", "cafe\xCC\x81", DifferenceKind::kNormalization, U"\u00E9", U"e\u0301",
       "same text once normalization is set aside: 1 character NFD in B vs NFC in A"},
      {"a\xE2\x80\x8B"
       "b",
       "ab", DifferenceKind::kInvisible, U"\u200B", U"",
       "same text once invisible characters are set aside: 1 invisible character in A"},
      {"co\xC2\xADop", "coop", DifferenceKind::kInvisible, U"\u00AD", U"",
       "same text once invisible characters are set aside: 1 invisible character in A"},
      {"ab",
       "a\xEF\xBB\xBF"
       "b",
       DifferenceKind::kInvisible, U"", U"\uFEFF",
       "same text once invisible characters are set aside: 1 invisible character in B"},
      {"10\xC2\xA0km", "10 km", DifferenceKind::kSpace, U"\u00A0", U" ",
       "same text once spaces of other kinds are set aside: 1 space of another kind"},
      {"line  \nnext", "line\nnext", DifferenceKind::kTrailingSpaces, U"  ", U"",
       "same text once trailing spaces are set aside: trailing spaces on 1 line in A"},
      {"end\t", "end", DifferenceKind::kTrailingSpaces, U"\t", U"",
       "same text once trailing spaces are set aside: trailing spaces on 1 line in A"},
      {"p\xD0\xB0y", "pay", DifferenceKind::kConfusable, U"\u0430", U"a",
       "the text differs: 1 change, a confusable character"},
      {"one\ntwo\nthree\n", "one\n2\nthree\n", DifferenceKind::kChangedText, U"two", U"2",
       "the text differs: 1 change"},
  };
  // Every case must give exactly one difference, so each line below checks that difference alone.
  for (const Case& c : cases) {
    const Compared compared = Compare(c.a, c.b);
    ASSERT_EQ(compared.differences.size(), 1u) << c.a;
    const Difference& difference = compared.differences.front();
    EXPECT_EQ(difference.kind, c.kind) << c.a;
    EXPECT_EQ(difference.a.characters, c.charactersA) << c.a;
    EXPECT_EQ(difference.b.characters, c.charactersB) << c.a;
    EXPECT_EQ(VerdictOf(compared.tally), c.verdict);
    // Setting aside only this kind's bit counts as the same exactly when NamesOf marks the kind an
    // equivalence; confusables and changed text, whose verdicts say the text differs, are not
    // cleared by it.
    const bool equivalence = NamesOf(c.kind).equivalence;
    EXPECT_EQ(SameOnceSetAside(compared.tally, KindBit(c.kind)), equivalence) << c.a;
    // With nothing set aside, the one difference always keeps the texts apart.
    EXPECT_FALSE(SameOnceSetAside(compared.tally, 0)) << c.a;
  }
}

// B adds a byte-order mark, CRLF on all three lines and NFD for é, ï, é, é, so the tally counts 3
// line ends, 1 mark and 4 characters.
TEST(TextComparison, LineEndsMarksAndFormsTogether) {
  const std::string a = "caf\xC3\xA9\nna\xC3\xAFve\n\xC3\xA9t\xC3\xA9\n";
  const std::string b =
      "\xEF\xBB\xBF"
      "cafe\xCC\x81\r\nnai\xCC\x88ve\r\ne\xCC\x81te\xCC\x81\r\n";
  const Compared compared = Compare(a, b);
  EXPECT_EQ(VerdictOf(compared.tally),
            "same text once line ends, byte-order marks and normalization are set aside: 3 line "
            "ends LF vs CRLF, a byte-order mark in B, 4 characters NFD in B vs NFC in A");
  const DifferenceKinds setAside = KindBit(DifferenceKind::kLineEnd) |
                                   KindBit(DifferenceKind::kByteOrderMark) |
                                   KindBit(DifferenceKind::kNormalization);
  EXPECT_TRUE(SameOnceSetAside(compared.tally, setAside));
  // Dropping the line-end bit leaves the three CRLF differences unexplained, so the texts no
  // longer count as the same.
  EXPECT_FALSE(SameOnceSetAside(compared.tally, setAside & ~KindBit(DifferenceKind::kLineEnd)));
  // "naïve": the ï in NFD on line 2, column 3 of both files.
  const Difference& diaeresis = compared.differences[3];
  EXPECT_EQ(diaeresis.kind, DifferenceKind::kNormalization);
  // A place is a byte offset, then a 1-based line and column; the column counts characters, so the
  // ï sits at column 3 in both files, while the offset in B includes the mark's three bytes.
  EXPECT_EQ(diaeresis.a.place, (TextPlace{static_cast<std::int64_t>(a.find("\xC3\xAF")), 2, 3}));
  EXPECT_EQ(diaeresis.b.place, (TextPlace{static_cast<std::int64_t>(b.find("i\xCC\x88")), 2, 3}));
}

TEST(TextComparison, OneTextInTwoSetsIsToldOnce) {
  const std::string text = "Déjà vu, naïve café: “quotes” — and 10 €.\n";
  // ASSERT_NE shows that iconv changed the bytes of the non-ASCII characters, so any sameness
  // below comes from reading both sides as characters.
  const std::string windows = testing::IconvFromUTF8(text, "WINDOWS-1252");
  ASSERT_NE(windows, text);
  const Compared compared = Compare(windows, text, "windows-1252", "UTF-8");
  EXPECT_TRUE(compared.differences.empty());
  EXPECT_EQ(VerdictOf(compared.tally),
            "same text once character sets are set aside: windows-1252 in A vs UTF-8 in B");
  EXPECT_TRUE(SameOnceSetAside(compared.tally, KindBit(DifferenceKind::kCharset)));
  EXPECT_FALSE(SameOnceSetAside(compared.tally, 0));

  // Read in other sets but from the same bytes: nothing to set aside.
  EXPECT_EQ(VerdictOf(Compare("ascii\n", "ascii\n", "windows-1252", "UTF-8").tally), "same text");
}

TEST(TextComparison, ChangedLinesAreFoundBetweenLinesBothHold) {
  const std::string a = "alpha\nbeta\ngamma\ndelta\n";
  // B changes beta and inserts a line, and the two are told as one change lying between alpha and
  // gamma, which both files share.
  const std::string b = "alpha\nBETA\nnew\ngamma\ndelta\n";
  const Compared compared = Compare(a, b);
  ASSERT_EQ(compared.differences.size(), 1u);
  const Difference& changed = compared.differences.front();
  EXPECT_EQ(changed.kind, DifferenceKind::kChangedText);
  EXPECT_EQ(changed.a.characters, U"beta");
  // The B side spans the line end inside the change but not the one before gamma.
  EXPECT_EQ(changed.b.characters, U"BETA\nnew");
  EXPECT_EQ(changed.a.place, (TextPlace{6, 2, 1}));
  EXPECT_EQ(changed.b.place, (TextPlace{6, 2, 1}));

  // A change within a line is told from where it starts to where the line is the same again.
  const Compared inLine = Compare("the quick fox\nend\n", "the quack fox\nend\n");
  ASSERT_EQ(inLine.differences.size(), 1u);
  EXPECT_EQ(inLine.differences[0].a.characters, U"i");
  EXPECT_EQ(inLine.differences[0].b.characters, U"a");
  // Only "i" against "a" is told, because "ck fox" agrees again; offset 6 is column 7, and columns
  // start at 1.
  EXPECT_EQ(inLine.differences[0].a.place, (TextPlace{6, 1, 7}));

  // A moved line: gone in one place, come in another.
  const Compared moved = Compare("1\n2\n3\n4\n", "2\n3\n1\n4\n");
  EXPECT_THAT(KindsOf(moved),
              ElementsAre(DifferenceKind::kChangedText, DifferenceKind::kChangedText));
  EXPECT_EQ(VerdictOf(moved.tally), "the text differs: 2 changes");
}

TEST(TextComparison, WhatOneFileHasPastTheOthersEndIsOneChange) {
  const Compared longer = Compare("first\n", "first\nsecond\nthird");
  ASSERT_EQ(longer.differences.size(), 1u);
  EXPECT_EQ(longer.differences[0].a.characters, U"");
  EXPECT_EQ(longer.differences[0].a.place, (TextPlace{6, 2, 1}));
  EXPECT_EQ(longer.differences[0].b.characters, U"second\nthird");
  // The count is in characters: 6 for "second", 1 for the line end and 5 for "third", which gives
  // 12.
  EXPECT_EQ(longer.differences[0].b.count, 12);

  const Compared empty = Compare("text", "");
  ASSERT_EQ(empty.differences.size(), 1u);
  EXPECT_EQ(empty.differences[0].a.characters, U"text");
  EXPECT_EQ(empty.differences[0].b.place, (TextPlace{0, 1, 1}));
}

TEST(TextComparison, ALongChangeShowsItsFirstCharactersAndCountsThemAll) {
  const std::string many(100, 'x');
  const Compared compared = Compare(many + "\nend\n", "y\nend\n");
  ASSERT_EQ(compared.differences.size(), 1u);
  // The count covers all 100 characters while the shown characters stop at kShownCharacters.
  EXPECT_EQ(compared.differences[0].a.count, 100);
  EXPECT_EQ(compared.differences[0].a.characters,
            std::u32string(DifferenceSide::kShownCharacters, U'x'));
}

// No line is shared, so the change is split into several differences, each of kind kChangedText.
TEST(TextComparison, TextsWithNoLineInCommonChangeAWindowAtATime) {
  std::string a;
  std::string b;
  for (int i = 0; i < 200; ++i) {
    a += "a" + std::to_string(i) + "\n";
    b += "b" + std::to_string(i) + "\n";
  }
  const Compared compared = Compare(a, b);
  ASSERT_FALSE(compared.differences.empty());
  std::int64_t changedA = 0;
  for (const Difference& difference : compared.differences) {
    EXPECT_EQ(difference.kind, DifferenceKind::kChangedText);
    changedA += difference.a.count;
  }
  // Every character of A is told changed, its line ends aside.
  EXPECT_GE(changedA + 200, static_cast<std::int64_t>(a.size()));
}

}  // namespace
}  // namespace quillet
