// quillet-dump --compare: the verdict and the differences in each format, the exit statuses, the
// sets read, and files larger than the slices they are read in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/DumpRunner.h"
#include "tests/guess/IconvText.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Lines;
using testing::RunDump;

// "café", "naïve" and "10 km" on three lines, and the same in NFD, with a byte-order mark, CRLF
// and a no-break space.
constexpr const char* kPlain = "caf\xC3\xA9\nna\xC3\xAFve\n10 km\n";
// With its 3-byte mark and the two-byte NFD tails, B's offsets run ahead of A's. For example, A's
// first line end is at byte 5 and column 5, while B's is at byte 9 (3 + "cafe" + CC 81) and column
// 6.
constexpr const char* kDressed =
    "\xEF\xBB\xBF"
    "cafe\xCC\x81\r\nnai\xCC\x88ve\r\n10\xC2\xA0km\r\n";
// There are 3 line ends because each of the three lines has one, and 2 NFD characters, é and ï.
constexpr const char* kSetAside =
    "same text once line ends, byte-order marks, normalization and spaces of other kinds are set "
    "aside: 3 line ends LF vs CRLF, a byte-order mark in B, 2 characters NFD in B vs NFC in A, 1 "
    "space of another kind";

TEST(DumpCompare, TheVerdictComesFirstThenEachDifferenceNotSetAside) {
  const testing::TempFolder folder;
  const std::string a = folder.Write("a.txt", kPlain).string();
  const std::string b = folder.Write("b.txt", kDressed).string();

  const testing::DumpResult all = RunDump({"--compare", a, b});
  EXPECT_EQ(all.status, 1);
  EXPECT_EQ(all.err, "");
  const std::vector<std::string> lines = Lines(all.out);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], kSetAside);
  EXPECT_EQ(lines[1],
            "byte-order mark in B\tA line 1, column 1, byte 0\tB line 1, column 1, byte 0\t"
            "nothing\t(BOM) U+FEFF");
  EXPECT_EQ(lines[2],
            "normalization NFD in B vs NFC in A\tA line 1, column 4, byte 3\t"
            "B line 1, column 4, byte 6\té U+00E9\te\xCC\x81 U+0065 U+0301");
  EXPECT_EQ(lines[3],
            "line end LF vs CRLF\tA line 1, column 5, byte 5\tB line 1, column 6, byte 9\t"
            "(lf) U+000A\t(cr)(lf) U+000D U+000A");
  EXPECT_EQ(lines[6],
            "space of another kind\tA line 3, column 3, byte 15\tB line 3, column 3, byte 22\t"
            "(space) U+0020\t(non-breaking space) U+00A0");

  // Set aside, they are counted in the verdict and listed no more.
  const testing::DumpResult spaces = RunDump({"--compare", "--ignore=spaces", a, b});
  EXPECT_EQ(spaces.status, 1);
  EXPECT_EQ(Lines(spaces.out).size(), 7u);
  const testing::DumpResult same =
      RunDump({"--compare", "--ignore=bom,line-ends,normalization", "--ignore", "spaces", a, b});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, std::string(kSetAside) + "\n");
}

TEST(DumpCompare, JsonLinesAndGithubAnnotations) {
  const testing::TempFolder folder;
  const std::string a = folder.Write("a.txt", "one\npay\n").string();
  // The comma in B's name is there for the %2C escaping below. D0 B0 (U+0430) replaces the Latin a
  // after "one\np", at byte 5 and column 2.
  const std::string b = folder.Write("b,1.txt", "one\np\xD0\xB0y\n").string();

  // JSON Lines start with a verdict object that names both files and their sets, followed by one
  // object for each difference.
  const testing::DumpResult json = RunDump({"--compare", "--format", "json", a, b});
  EXPECT_EQ(json.status, 1);
  EXPECT_THAT(
      Lines(json.out),
      ElementsAre(R"({"verdict":"the text differs: 1 change, a confusable character","same":false,)"
                  R"("a":{"file":")" +
                      a + R"(","charset":"UTF-8"},"b":{"file":")" + b + R"(","charset":"UTF-8"}})",
                  R"({"kind":"confusable","detail":"","a":{"line":2,"column":2,"byte":5,)"
                  R"("characters":"a","codepoints":"U+0061","count":1},"b":{"line":2,"column":2,)"
                  R"("byte":5,"characters":"а","codepoints":"U+0430","count":1}})"));

  const testing::DumpResult github = RunDump({"--compare", "--format=github", a, b});
  EXPECT_EQ(github.status, 1);
  const std::vector<std::string> lines = Lines(github.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr("::error file="));
  EXPECT_THAT(lines[0], HasSubstr("b%2C1.txt"));
  // Only the part from ",line=" on is compared, because what comes before holds the temporary
  // folder's path.
  EXPECT_EQ(lines[1].substr(lines[1].find(",line=")),
            ",line=2,col=2,title=Confusable character::A line 2, column 2, byte 5: a U+0061; B "
            "line 2, column 2, byte 5: а U+0430");
}

// A French text in Windows-1252 and in UTF-8: each set guessed from the file, or named.
TEST(DumpCompare, AThousandDifferencesOfAKindAreListedThenCounted) {
  // A has 1200 lines that end in CRLF, and B is A with every CR taken out.
  std::string a;
  for (int i = 0; i < 1200; ++i) a += "line " + std::to_string(i) + "\r\n";
  std::string b = a;
  // The search restarts at `at`, because erase has moved the next byte there.
  for (std::size_t at = b.find('\r'); at != std::string::npos; at = b.find('\r', at))
    b.erase(at, 1);
  const testing::TempFolder folder;
  const std::string pathA = folder.Write("a.txt", a).string();
  const std::string pathB = folder.Write("b.txt", b).string();
  const testing::DumpResult lines = RunDump({"--compare", pathA, pathB});
  EXPECT_EQ(lines.status, 1);
  const std::vector<std::string> out = Lines(lines.out);
  // 1002 lines are the verdict, the first 1000 line ends and one note for the 200 left.
  ASSERT_EQ(out.size(), 1002u);
  EXPECT_EQ(out[0], "same text once line ends are set aside: 1200 line ends CRLF vs LF");
  EXPECT_EQ(out[1001], "200 more line ends not listed (the first 1000 of each kind are)");
  const testing::DumpResult json = RunDump({"--compare", "--format", "json", pathA, pathB});
  // In JSON only the verdict and the 1000 listed objects go out, and the note goes to standard
  // error.
  EXPECT_EQ(Lines(json.out).size(), 1001u);
  EXPECT_EQ(json.err,
            "quillet-dump: 200 more line ends not listed (the first 1000 of each kind are)\n");
}

TEST(DumpCompare, OneTextInTwoSets) {
  std::string text;
  for (int i = 0; i < 20; ++i) {
    text += "Le garçon a mangé à la fenêtre; où est la clé? Déjà l'été, très cher ami.\n";
  }
  const testing::TempFolder folder;
  // A holds the same text as B, converted to Windows-1252.
  const std::string a =
      folder.Write("a.txt", testing::IconvFromUTF8(text, "WINDOWS-1252")).string();
  const std::string b = folder.Write("b.txt", text).string();
  const std::string verdict =
      "same text once character sets are set aside: windows-1252 in A vs UTF-8 in B\n";
  // The set of A is guessed, named cp1252 or named latin1. Only latin1 changes the name in the
  // verdict, to ISO-8859-1.
  for (const std::vector<std::string>& named :
       {std::vector<std::string>{}, {"--charset-a", "cp1252"}, {"--charset-a=latin1"}}) {
    std::vector<std::string> arguments = named;
    arguments.insert(arguments.end(), {"--compare", a, b});
    const testing::DumpResult result = RunDump(arguments);
    EXPECT_EQ(result.status, 1);
    if (named.empty() || named[0] == "--charset-a") {
      EXPECT_EQ(result.out, verdict);
    } else {
      EXPECT_EQ(result.out,
                "same text once character sets are set aside: ISO-8859-1 in A vs UTF-8 in B\n");
    }
    // Once character sets are set aside, the same arguments give status 0.
    arguments.push_back("--ignore=charset");
    EXPECT_EQ(RunDump(arguments).status, 0);
  }
  // UTF-16 with its byte-order mark, as iconv writes it, is read as its mark says.
  const std::string utf16 =
      folder.Write("utf16.txt", testing::IconvFromUTF8(text, "UTF-16")).string();
  const testing::DumpResult marked = RunDump({"--compare", utf16, b});
  // The pattern takes either byte order, because the order comes from iconv.
  EXPECT_THAT(Lines(marked.out)[0],
              ::testing::MatchesRegex("same text once byte-order marks and character sets are set "
                                      "aside: a byte-order mark in A, UTF-16(LE|BE) in A vs UTF-8 "
                                      "in B"));
  EXPECT_EQ(RunDump({"--compare", "--ignore=bom,charset", utf16, b}).status, 0);

  // Read in one set named for both, the UTF-8 file's accents are two characters each.
  const testing::DumpResult both = RunDump({"--compare", "--charset", "windows-1252", a, b});
  EXPECT_EQ(both.status, 1);
  EXPECT_THAT(Lines(both.out)[0], HasSubstr("the text differs"));
}

TEST(DumpCompare, PrefixesEmptyFilesAndLargeOnes) {
  const testing::TempFolder folder;
  const std::string empty = folder.Write("empty.txt", "").string();
  const std::string some = folder.Write("some.txt", "some\ntext\n").string();
  EXPECT_EQ(RunDump({"--compare", empty, folder.Write("empty2.txt", "").string()}).out,
            "same text\n");
  const testing::DumpResult prefix =
      RunDump({"--compare", folder.Write("prefix.txt", "some\nte").string(), some});
  EXPECT_EQ(prefix.status, 1);
  // "some\n" is 5 bytes and "te" 2 more, so the change starts at byte 7 and column 3. A has
  // nothing there, and B has "xt" and its line feed.
  EXPECT_THAT(Lines(prefix.out),
              ElementsAre("the text differs: 1 change",
                          "changed text\tA line 2, column 3, byte 7\tB line 2, column 3, byte 7\t"
                          "nothing\txt(lf) U+0078 U+0074 U+000A"));
  EXPECT_EQ(RunDump({"--compare", some, empty}).status, 1);

  // Past the slices files are read in, a changed line is told where it is.
  std::string a;
  // Each line holds two two-byte letters, so 300000 lines come to several megabytes.
  for (int i = 0; i < 300000; ++i) a += "héllo wörld " + std::to_string(i) + "\n";
  std::string b = a;
  const std::string line = "héllo wörld 250000\n";
  const std::size_t at = b.find(line);
  b.replace(at, line.size(), "héllo wörld 25wxyz\n");
  const testing::DumpResult large =
      RunDump({"--compare", folder.Write("a.txt", a).string(), folder.Write("b.txt", b).string()});
  EXPECT_EQ(large.status, 1);
  const std::string where = std::to_string(at + 16);
  EXPECT_THAT(Lines(large.out),
              ElementsAre("the text differs: 1 change",
                          "changed text\tA line 250001, column 15, byte " + where +
                              "\tB line 250001, column 15, byte " + where +
                              "\t0000 U+0030 U+0030 U+0030 U+0030\twxyz U+0077 U+0078 U+0079 "
                              "U+007A"));
}

TEST(DumpCompare, ErrorsExitWithTwo) {
  const testing::TempFolder folder;
  const std::string a = folder.Write("a.txt", "a\n").string();
  const std::string missing = (folder.Path() / "missing.txt").string();
  const testing::DumpResult unreadable = RunDump({"--compare", a, missing});
  // A file that cannot be read gives status 2, writes nothing to standard output and names the
  // path on standard error.
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_EQ(unreadable.out, "");
  EXPECT_THAT(unreadable.err, HasSubstr("quillet-dump: " + missing + ": "));
  // A folder given as A is also an error with status 2.
  EXPECT_EQ(RunDump({"--compare", folder.Path().string(), a}).status, 2);

  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } usage[] = {
      {{"--compare", a}, "--compare needs two files, A and B, not 1"},
      {{"--compare", a, a, a}, "--compare needs two files, A and B, not 3"},
      {{"--compare", "--ignore=bom,tabs", a, a}, "not 'tabs'"},
      {{"--compare", "--ignore=changed-text", a, a}, "not 'changed-text'"},
      {{"--ignore=bom", a}, "go with --compare"},
      {{"--compare", "--format", "sarif", a, a}, "--format json or github"},
      {{"--compare", "--check", a, a}, "--compare goes alone"},
      {{"--compare", "--charset", "utf-8", "--charset-b", "latin1", a, a}, "both files"},
      {{"--compare", "--charset-a", "klingon", a, a}, "unknown character set 'klingon'"},
  };
  for (const auto& c : usage) {
    const testing::DumpResult result = RunDump(c.arguments);
    // Every misuse exits with 2. Its message labels a failure here and must appear in standard
    // error.
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_THAT(result.err, HasSubstr(c.message));
  }
}

}  // namespace
}  // namespace quillet
