// Bidi controls left open at their line's end, as compilers' checks for reordered source code
// find them, line by line.
#include <gtest/gtest.h>

#include "content/rows/BidiPairing.h"
#include "content/rows/ContentRows.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

// The code points in UTF-8, with names short enough for a table: the openers.
const std::string LRE = "\u202A", RLO = "\u202E", PDF = "\u202C", LRI = "\u2066", RLI = "\u2067",
                  PDI = "\u2069";

TEST(BidiPairing, AnOpenerIsUnpairedWhenItsLineEndsBeforeItsCloser) {
  const struct {
    std::string text;
    std::size_t opener;  // the opener's index among the openers of the text
    bool unpaired;
  } cases[] = {
      {"a" + RLO + "b\n", 0, true},
      {"a" + RLO + "b" + PDF + "c\n", 0, false},
      {RLI + "x" + PDI, 0, false},  // the file's end ends the line
      {RLI + "x", 0, true},
      {RLI + "x" + PDF + "\n", 0, true},  // PDF closes no isolate
      {RLO + "x\r" + PDF, 0, true},       // nor one of another line; CR ends one
      {RLO + "x" + PDI + "\n", 0, true},  // PDI closes no override
      {LRE + "x" + LRI + "y" + PDF + "z" + PDI + "\n", 0, true},  // PDF inside an isolate
      {LRE + "x" + LRI + "y" + PDF + "z" + PDI + "\n", 1, false},
      {LRI + LRE + "x" + PDI + "\n", 1, false},  // an isolate's end ends what it holds
      {LRI + LRE + "x" + PDI + "\n", 0, false},
      {RLO + RLO + "x" + PDF + "\n", 0, true},  // a PDF closes the innermost one only
      {RLO + RLO + "x" + PDF + "\n", 1, false},
      {PDF + "\n" + RLO + PDF, 0, false},  // a stray closer on the line before
  };
  for (const auto& c : cases) {
    const ContentRows rows(Text::FromBytes(c.text, nullptr), Encodings::UTF8(), kNames);
    std::size_t seen = 0;
    std::optional<bool> unpaired;
    for (RowIndex row = 0; row < rows.Count(); ++row) {
      if (rows.Tag(row) || !OpensBidiRun(rows.CharacterStartingAt(row).codePoint)) continue;
      if (seen++ == c.opener) unpaired = IsUnpairedBidi(rows, row);
    }
    EXPECT_EQ(unpaired, c.unpaired) << ::testing::PrintToString(c.text) << " opener " << c.opener;
  }
}

TEST(BidiPairing, IsUnknownWhereTheRowsHeldEndBeforeTheLine) {
  const std::string text = "a" + RLO + "bcdefghij";
  const ContentRows slice(FileSlice{Text::FromBytes(text, nullptr), 0, false, false},
                          Encodings::UTF8(), kNames);
  EXPECT_EQ(IsUnpairedBidi(slice, 1), std::nullopt);
  // The tooltip says it only when it is known.
  const ContentRows whole(Text::FromBytes(text, nullptr), Encodings::UTF8(), kNames);
  EXPECT_NE(whole.CellTooltip(1, ContentRows::kCharacter).Bytes().find("unpaired"),
            std::string::npos);
  EXPECT_EQ(slice.CellTooltip(1, ContentRows::kCharacter).Bytes().find("unpaired"),
            std::string::npos);
}

}  // namespace
}  // namespace quillet
