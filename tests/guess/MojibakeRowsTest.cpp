// Mojibake among the rows: counted, chosen and found where the rule on the bytes alone tells a
// run, wherever the runs fall among the scans' 16-byte steps and 64-row blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/guess/Mojibake.h"
#include "content/search/ChosenRows.h"
#include "content/search/KindCounts.h"
#include "content/search/RowFinder.h"
#include "tests/guess/IconvText.h"

namespace quillet {
namespace {

// Holds the two names handed to every ContentRows built below, the plain space first and then the
// non-breaking space.
const SpaceNames kNames{"space", "non-breaking space"};

// The runs of `text` by the rule, each as its rows.
std::vector<RowRun> ExpectedRuns(const std::string& text) {
  // Tries the rule at every byte offset and records each run it finds as starting at row i and
  // spanning found.length rows, so the test takes row indices to match byte offsets one to one.
  std::vector<RowRun> runs;
  const auto* begin = reinterpret_cast<const std::uint8_t*>(text.data());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Mojibake found = MojibakeAt(begin, begin + i, begin + text.size());
    if (found.Found()) runs.push_back({static_cast<RowIndex>(i), found.length});
  }
  return runs;
}

TEST(MojibakeRowsTest, CountsChoosesAndFindsEachRun) {
  const std::string pieces[] = {testing::MadeMojibake("José", "CP1252", 1),
                                testing::MadeMojibake("при", "CP1251", 1),
                                testing::MadeMojibake("it’s", "MACINTOSH", 1),
                                testing::MadeMojibake("café", "CP1252", 2),
                                testing::MadeMojibake("Größe", "CP850", 1),
                                testing::MadeMojibake("Привет", "MACINTOSH", 1),
                                "clean: Größe, SÃO, ±",
                                "\xC3\x83\xFF"};
  // Each pad from 0 to 69 in steps of 3 shifts every run to a new place against the 16-byte steps
  // and 64-row blocks, and pad % 17 varies the gaps between pieces.
  for (std::size_t pad = 0; pad < 70; pad += 3) {
    std::string text = std::string(pad, '.');
    for (const std::string& piece : pieces) text += piece + std::string(pad % 17, ' ');
    const std::vector<RowRun> expected = ExpectedRuns(text);
    // There is one run per non-ASCII character of the made pieces: 1 + 3 + 1 + 1 + 2 + 6 = 14. The
    // clean piece and the ill-formed "\xC3\x83\xFF" add none.
    ASSERT_EQ(expected.size(), 14u) << pad;
    const ContentRows rows(Text::FromBytes(text, nullptr), Encodings::UTF8(), kNames);

    KindCounts all;
    CountKinds(rows, 0, rows.Count(), all);
    KindCounts only;
    // Counting without a filter and counting only kMojibake must agree: characters holds the
    // number of runs and first holds the row of the earliest run.
    CountKinds(rows, 0, rows.Count(), kMojibake, only);
    for (const KindCounts& counts : {all, only}) {
      EXPECT_EQ(counts.mojibake.characters, expected.size()) << pad;
      EXPECT_EQ(counts.mojibake.first, expected[0].first) << pad;
    }

    // Runs next to each other come as one.
    std::vector<RowRun> chosen;
    // ChosenRows hands back runs that touch as one. "при" gives three runs end to end, and at pad
    // 0 or 51 (pad % 17 is 0) one piece's last run touches the next piece's first run.
    ChosenRows choose(rows, kMojibake, 0);
    for (RowRun run = choose.Next(); run.count > 0; run = choose.Next()) chosen.push_back(run);
    std::vector<RowRun> joined;
    for (const RowRun& run : expected) {
      if (!joined.empty() && joined.back().first + joined.back().count == run.first) {
        joined.back().count += run.count;
      } else {
        joined.push_back(run);
      }
    }
    EXPECT_EQ(chosen, joined) << pad;

    const RowFinder finder(rows, {kMojibake, "", std::nullopt});
    std::vector<RowRun> found;
    // Restarting one row past each match's first row still yields every run exactly once, as the
    // comparison with expected requires.
    for (RowIndex from = 0;;) {
      const FindResult result = finder.Forward(from, rows.Count());
      if (!result.match) break;
      found.push_back(*result.match);
      from = result.match->first + 1;
    }
    EXPECT_EQ(found, expected) << pad;
    // Searching backward from the end to row 0 must land on the last run.
    const FindResult last = finder.Backward(rows.Count(), 0);
    ASSERT_TRUE(last.match);
    EXPECT_EQ(*last.match, expected.back()) << pad;
  }
}

TEST(MojibakeRowsTest, TheFirstRowOfARunSaysWhatItWas) {
  // Rows 3 to 6 hold é written as UTF-8, read as Windows-1252 and written again. Only row 3, where
  // the run starts, explains it; row 5 lies inside the run.
  const std::string text = "Jos\xC3\x83\xC2\xA9!";
  const ContentRows rows(Text::FromBytes(text, nullptr), Encodings::UTF8(), kNames);
  EXPECT_NE(rows.CellTooltip(3, ContentRows::kCharacter)
                .ToUTF8()
                .find("mojibake: é (U+00E9) written as UTF-8 C3 A9, read as Windows-1252 (Ã ©)"),
            std::string::npos);
  EXPECT_EQ(rows.CellTooltip(5, ContentRows::kCharacter).ToUTF8().find("mojibake"),
            std::string::npos);
  // Read in another set, the bytes hold no run.
  const ContentRows latin(Text::FromBytes(text, nullptr), Encodings::WindowsLatin1(), kNames);
  // Read as Windows-1252, the same bytes hold no run, so the counts find no mojibake.
  KindCounts counts;
  CountKinds(latin, 0, latin.Count(), counts);
  EXPECT_EQ(counts.mojibake.characters, 0u);
}

}  // namespace
}  // namespace quillet
