// --guess, and the likely sets in --summary and --check: an export written in Windows-1252 is
// told as such, valid UTF-8 is UTF-8, and a file with too little to tell by gets no guess.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/DumpRunner.h"
#include "tests/support/TempFiles.h"

namespace quillet::testing {
namespace {

// French in Windows-1252, as an old export holds it.
std::string FrenchInWindows1252() {
  std::string text;
  for (int i = 0; i < 8; ++i) {
    text +=
        "id;nom;ville;note\n1;Jos\xE9 Mar\xEDnez;Besan\xE7on;tr\xE8s bien, d\xE9j\xE0 pay\xE9\n"
        "2;H\xE9l\xE8ne Fa\xEFs;C\xF4te d\x92Ivoire;cr\xE8me br\xFBl\xE9"
        "e, \x93\xE0 revoir\x94\n"
        "3;Fran\xE7ois No\xEBl;Orl\xE9"
        "ans;o\xF9 est le gar\xE7on ? \xC0 l\x92\xE9glise\n";
  }
  return text;
}

TEST(DumpGuess, RanksTheLikelySetsAndExitsByWhetherItGuessed) {
  const TempFolder folder;
  const std::string legacy = folder.Write("export.csv", FrenchInWindows1252()).string();
  const std::string utf8 = folder.Write("utf8.txt", "caf\xC3\xA9 et cr\xC3\xA8me\n").string();
  const std::string thin = folder.Write("thin.txt", "caf\xE9 ok\n").string();

  const DumpResult guessed = RunDump({"--guess", legacy});
  EXPECT_EQ(guessed.status, 0);
  EXPECT_EQ(guessed.out.substr(0, guessed.out.find('\t')), "windows-1252") << guessed.out;
  EXPECT_NE(guessed.out.find("no invalid characters; reads \xC3\xA9"), std::string::npos);

  const DumpResult valid = RunDump({"--guess", utf8});
  EXPECT_EQ(valid.status, 0);
  EXPECT_EQ(valid.out, "UTF-8\t100\tno invalid characters\n");

  // A single accented letter tells no set: the candidates come with a confidence under 90.
  const DumpResult none = RunDump({"--guess", thin});
  EXPECT_EQ(none.status, 1);
  EXPECT_LT(std::stoi(none.out.substr(none.out.find('\t') + 1)), 90) << none.out;

  const DumpResult checked = RunDump({"--check", legacy});
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(checked.out.find("; looks like windows-1252\n"), std::string::npos) << checked.out;
  EXPECT_EQ(RunDump({"--check", utf8}).out, "");

  const DumpResult summary = RunDump({"--summary", "--format", "json", legacy});
  EXPECT_NE(summary.out.find("\"likelyCharsets\":[{\"charset\":\"windows-1252\""),
            std::string::npos)
      << summary.out;
  EXPECT_EQ(RunDump({"--guess", "--summary", legacy}).status, 2);

  // A declaration the bytes do not agree with is said with how much of the file it cannot read.
  const std::string declared =
      folder
          .Write("declared.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + FrenchInWindows1252())
          .string();
  const DumpResult mismatch = RunDump({"--summary", "--format", "json", declared});
  EXPECT_NE(mismatch.out.find("\"declaredCharset\":{\"charset\":\"UTF-8\",\"where\":\"an XML "
                              "declaration\",\"invalid\":"),
            std::string::npos)
      << mismatch.out;
  EXPECT_NE(
      RunDump({"--guess", declared}).out.find("declares UTF-8 in an XML declaration, which reads "),
      std::string::npos);
}

}  // namespace
}  // namespace quillet::testing
