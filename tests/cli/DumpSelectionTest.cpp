// quillet-dump's --names and --only: the names of characters beside the window's rows, and the
// rows of the characters of some kinds, which are the window's rows too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CharsetNames.h"
#include "tests/cli/DumpOutput.h"
#include "tests/cli/DumpRunner.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::DumpRow;
using testing::JsonRows;
using testing::Lines;
using testing::RowSourceRows;
using testing::RunDump;
using testing::TempFolder;
using testing::TsvRows;

// Adds the format, requires exit status 0 and an empty stderr, and reads "json" output as JSON
// Lines and anything else as TSV with a heading.
std::vector<DumpRow> RowsPrinted(const std::vector<std::string>& arguments,
                                 const std::string& format = "tsv") {
  std::vector<std::string> all = arguments;
  all.insert(all.end(), {"--format", format});
  const auto result = RunDump(all);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  return format == "json" ? JsonRows(Lines(result.out)) : TsvRows(Lines(result.out));
}

TEST(DumpNames, NameEachCharacterOnItsFirstRow) {
  const TempFolder folder;
  const struct {
    std::string bytes;
    const char* charset;
    std::vector<std::string> names;  // one a row
  } cases[] = {
      {"\xC3\xA9", "utf-8", {"LATIN SMALL LETTER E WITH ACUTE", ""}},
      {"\xE2\x80\x8B", "utf-8", {"ZERO WIDTH SPACE", "", ""}},
      {"\xC2\x85", "utf-8", {"<control-0085>", ""}},
      {"\x85", "latin1", {"<control-0085>"}},
      {"a\x80"
       "b",
       "utf-8",
       {"LATIN SMALL LETTER A", "invalid: a continuation byte without a lead byte",
        "LATIN SMALL LETTER B"}},
      {"\xE9,", "utf-8", {"invalid: a truncated sequence", "COMMA"}},
      {"\xEF\xBB\xBF\x09 ",
       "utf-8",
       {"ZERO WIDTH NO-BREAK SPACE", "", "", "<control-0009>", "SPACE"}},
      {std::string("\xD8\x3D\x00\x41", 4),
       "utf-16",
       {"invalid: a high surrogate without a low surrogate", "", "LATIN CAPITAL LETTER A", ""}},
      {"\x80", "cp1252", {"EURO SIGN"}},
  };
  for (const auto& c : cases) {
    // Each case rewrites the same file before the program reads it.
    const auto file = folder.Write("named", c.bytes).string();
    for (const char* format : {"tsv", "json"}) {
      // Each case lists one name per row: the first row of a character carries its name, and its
      // continuation rows carry an empty one.
      const auto rows = RowsPrinted({file, "--names", "--charset", c.charset}, format);
      ASSERT_EQ(rows.size(), c.names.size()) << format;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, c.names[i]) << format << " row " << i << " of " << c.bytes;
      }
      // Without their names, the printed rows must match those the row source builds in the same
      // character set; CharsetNamed is assumed to know every name listed.
      EXPECT_EQ(testing::WithoutNames(rows),
                RowSourceRows(c.bytes, *CharsetNamed(c.charset)->encoding));
    }
  }
}

TEST(DumpNames, LeaveTheRowsAsTheyAreInEveryCharacterSet) {
  const TempFolder folder;
  const std::string bytes = testing::MixedFixture("\xEF\xBB\xBF");
  const auto file = folder.Write("mixed", bytes).string();
  const auto heading = Lines(RunDump({file, "--names"}).out).at(0);
  EXPECT_EQ(heading, "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\tName");
  for (const char* charset : {"latin1", "macroman", "utf-8", "utf-16", "cp1252"}) {
    for (const char* format : {"tsv", "json"}) {
      const auto rows = RowsPrinted({file, "--names", "--charset", charset}, format);
      EXPECT_EQ(testing::WithoutNames(rows), RowSourceRows(bytes, *CharsetNamed(charset)->encoding))
          << charset << " " << format;
      for (const DumpRow& row : rows) {
        ASSERT_TRUE(row.name.has_value());
        // Every row has a name cell, and it is empty exactly on the continuation rows.
        EXPECT_EQ(row.name->empty(), row.continuation) << row.cells[0] << " " << *row.name;
      }
      // A slice has the rows of the whole.
      const auto slice = RowsPrinted(
          {file, "--names", "--charset", charset, "--from", "280", "--count", "7"}, format);
      // This guards the iterators below: rows 280 through 286 must exist before the slice is
      // compared with them.
      ASSERT_GE(rows.size(), 287u);
      EXPECT_EQ(slice, std::vector<DumpRow>(rows.begin() + 280, rows.begin() + 287));
    }
  }
}

// Positions, as the rows of this file: A tab B é 80 U+200B 0E U+0085 U+00A0 U+FFFD z LF 7F.
const std::string kKinds =
    "A\tB\xC3\xA9\x80\xE2\x80\x8B\x0E\xC2\x85\xC2\xA0\xEF\xBF\xBD"
    "z\n\x7F";

// The position cells as printed, which are byte offsets: one row per byte.
std::vector<std::string> Positions(const std::vector<DumpRow>& rows) {
  std::vector<std::string> positions;
  for (const DumpRow& row : rows) positions.push_back(row.cells[0]);
  return positions;
}

TEST(DumpOnly, PrintsTheWholeRowsOfTheCharactersOfTheChosenKinds) {
  const TempFolder folder;
  const auto file = folder.Write("kinds", kKinds).string();
  // Positions are byte offsets, so the row at position p is all[p]; for example, é spans rows 3
  // and 4.
  const auto all = RowSourceRows(kKinds, Encodings::UTF8());
  using Strings = std::vector<std::string>;
  const struct {
    Strings options;
    Strings positions;
  } cases[] = {
      {{"--only", "non-ascii"},
       {"3", "4", "5", "6", "7", "8", "10", "11", "12", "13", "14", "15", "16"}},
      {{"--only", "invalid"}, {"5"}},
      // The no-break space is a gap every reader sees, not invisible.
      {{"--only", "invisible"}, {"6", "7", "8", "9", "10", "11", "19"}},
      // Tab and line feed are no controls that do not belong.
      {{"--only", "controls"}, {"9", "10", "11", "19"}},
      {{"--only", "invalid,controls"}, {"5", "9", "10", "11", "19"}},
      {{"--only", "invalid", "--only", "controls"}, {"5", "9", "10", "11", "19"}},
      // From inside a character: the rest of its rows.
      {{"--only", "non-ascii", "--from", "4", "--count", "3"}, {"4", "5", "6"}},
      {{"--only", "invisible", "--from", "7"}, {"7", "8", "9", "10", "11", "19"}},
      {{"--only", "controls", "--count", "2"}, {"9", "10"}},
      {{"--only", "invalid", "--count", "0"}, {}},
      {{"--only", "invalid", "--from", "6"}, {}},
      {{"--only", "controls", "--from", "100"}, {}},
  };
  for (const auto& c : cases) {
    Strings arguments{file};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    for (const char* format : {"tsv", "json"}) {
      const auto rows = RowsPrinted(arguments, format);
      EXPECT_EQ(Positions(rows), c.positions) << c.options[1] << " " << format;
      // Each chosen row must be the very row the row source gives at its position; at() throws if
      // a position lies beyond the input.
      for (const DumpRow& row : rows) EXPECT_EQ(row, all.at(std::stoul(row.cells[0])));
    }
  }
}

TEST(DumpOnly, NamesTheChosenRowsAndFindsNothingQuietly) {
  const TempFolder folder;
  const auto file = folder.Write("kinds", kKinds).string();
  // The chosen rows are 5 through 8. Row 2 is the first continuation of the zero-width space,
  // which is why its name is empty.
  const auto rows = RowsPrinted({file, "--only", "invalid,invisible", "--names", "--count", "4"});
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "invalid: a continuation byte without a lead byte");
  EXPECT_EQ(rows[1].name, "ZERO WIDTH SPACE");
  EXPECT_EQ(rows[2].name, "");
  const auto clean = folder.Write("clean", "plain text\n").string();
  const auto none = RunDump({clean, "--only", "invalid"});
  // Choosing nothing still exits 0: TSV prints only its heading, and JSON prints nothing at all.
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n");
  EXPECT_EQ(RunDump({clean, "--only", "invalid", "--format", "json"}).out, "");
}

TEST(DumpOnly, ChoosesAndNamesTheSameRowsFromStandardInputAndPipes) {
  const TempFolder folder;
  // Far more than one slice, with chosen characters across the slices' edges.
  std::string bytes;
  // Blocks of 997 'x' end in turn with four bytes (odd i) or three bytes (even i), until the total
  // reaches 5 << 19 = 2,621,440 bytes.
  for (int i = 0; bytes.size() < (std::size_t{5} << 19); ++i) {
    bytes += std::string(997, 'x') + (i % 2 ? "\xE2\x80\x8B" : "\x80\xC3\xA9\x0E");
  }
  const auto file = folder.Write("long", bytes).string();
  for (const std::string options :
       {"--only invalid,invisible --names", "--only controls --from 1048570 --count 9",
        "--names --from 1048570 --count 12 --format json"}) {
    const auto expected = testing::RunDumpCommand("\"$DUMP\" '" + file + "' " + options);
    ASSERT_EQ(expected.status, 0) << expected.err;
    // More than eight lines guarantees that the compared output holds rows, so an empty result
    // cannot match by chance.
    ASSERT_GT(Lines(expected.out).size(), 8u) << options;
    // Standard input as a pipe with no name, as "-", as /dev/stdin, and as a redirected file must
    // each print byte for byte what the named file prints.
    for (const std::string& command : {"cat '" + file + "' | \"$DUMP\" " + options,
                                       "cat '" + file + "' | \"$DUMP\" - " + options,
                                       "cat '" + file + "' | \"$DUMP\" /dev/stdin " + options,
                                       "\"$DUMP\" " + options + " <'" + file + "'"}) {
      const auto result = testing::RunDumpCommand(command);
      EXPECT_EQ(result.status, 0) << command << ": " << result.err;
      EXPECT_EQ(result.out, expected.out) << command;
    }
  }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// --lines: each row's line and column, a continuation row its character's, in TSV and JSON.
TEST(DumpLines, GiveEachRowTheLineAndColumnOfItsCharacter) {
  const TempFolder folder;
  const auto utf8 = folder.Write("utf8", "ab\r\nc\xC3\xA9\xFF\rd").string();
  const auto utf16 = folder.Write("utf16", std::string("\xFF\xFEx\0\n\0y\0", 8)).string();
  using Strings = std::vector<std::string>;
  const struct {
    Strings arguments;
    Strings lines;  // position, line, column of each row
  } cases[] = {
      {{utf8, "--lines"},
       {"0 1 1", "1 1 2", "2 1 3", "3 1 4", "4 2 1", "5 2 2", "6 2 2", "7 2 3", "8 2 4", "9 3 1"}},
      {{utf8, "--lines", "--only", "invalid,non-ascii"}, {"5 2 2", "6 2 2", "7 2 3"}},
      // From inside a character: its place still.
      {{utf8, "--lines", "--from", "6", "--count", "2"}, {"6 2 2", "7 2 3"}},
      {{utf16, "--lines"},
       {"0 1 1", "1 1 1", "2 1 1", "3 1 1", "4 1 2", "5 1 2", "6 2 1", "7 2 1"}},
  };
  for (const auto& c : cases) {
    for (const char* format : {"tsv", "json"}) {
      Strings arguments = c.arguments;
      arguments.insert(arguments.end(), {"--format", format});
      const auto result = testing::RunDump(arguments);
      ASSERT_EQ(result.status, 0) << result.err;
      auto lines = testing::Lines(result.out);
      const bool json = std::string(format) == "json";
      if (!json) {
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines[0].ends_with("\tLine\tColumn")) << lines[0];
        lines.erase(lines.begin());
      }
      Strings places;
      for (const std::string& line : lines) {
        if (json) {
          const testing::JsonObject object(line);
          places.push_back(object.At("position").text + " " + object.At("line").text + " " +
                           object.At("column").text);
        } else {
          Strings cells(1);
          for (const char c : line) {
            if (c == '\t') {
              cells.emplace_back();
            } else {
              cells.back().push_back(c);
            }
          }
          // The first cell is the position, and the last two are the line and the column, however
          // many cells lie between them; these are plain digits, so no unescaping is needed.
          places.push_back(cells[0] + " " + cells[cells.size() - 2] + " " + cells.back());
        }
      }
      EXPECT_EQ(places, c.lines) << c.arguments[1] << " " << format;
    }
  }
}

}  // namespace
}  // namespace quillet
