// quillet-dump over a whole tree: folders read as grep -r reads them, lists of names as wc and du
// take them, and binary files passed by as grep passes them.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "content/guess/BinaryContent.h"
#include "tests/cli/DumpRunner.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::RunDumpCommand;
using testing::TempFolder;

TEST(BinaryContent, IsANulInTheFirstBlockUnlessUtf16Or32TextHoldsIt) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    bool binary;
  };
  const Case cases[] = {
      {"plain text\n", false},
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10"s, true},
      {"\x7F"
       "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"s,
       true},
      {"text with a stray\0NUL in it\n"s, true},
      {"\xFF\xFEh\0i\0\n\0"s, false},      // UTF-16 with its mark
      {"\xFE\xFF\0h\0i\0\n"s, false},      // the other byte order
      {"h\0\xE9\0l\0l\0o\0\n\0"s, false},  // without a mark
      {"\0h\0i\0\n"s, false},              // high byte first
      {"h\0\0\0i\0\0\0\n\0\0\0"s, false},  // UTF-32
      {"\x3D\xD8\0\xDEh\0"s, false},       // a pair of surrogates
      {"\x01\0\0\0\x02\0\0\0"s, true},     // a table of numbers
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBinaryContent(c.bytes), c.binary) << ::testing::PrintToString(c.bytes);
  }
}

// A tree as repositories hold them: text, a PNG, an ELF program, UTF-16 text, links in a loop.
class DumpTree : public ::testing::Test {
 protected:
  DumpTree() {
    using namespace std::string_literals;
    const std::filesystem::path root = folder_.Path() / "tree";
    std::filesystem::create_directories(root / "sub" / "deep");
    std::filesystem::create_directories(root / "vendor");
    folder_.Write("tree/a.txt", "ok\n");
    folder_.Write("tree/logo.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xFE\x80"s);
    folder_.Write("tree/sub/tool",
                  "\x7F"
                  "ELF\x02\x01\x01\0\0\0\0\0\xFF\xFE\x80"s);
    folder_.Write("tree/sub/wide.txt", "\xFF\xFEo\0k\0\0\xD8\n\0"s);  // a surrogate alone
    folder_.Write("tree/sub/deep/bad.txt", "x\xFFy\n");
    folder_.Write("tree/vendor/bad.c", "\xC3");
    std::filesystem::create_symlink("loop", root / "loop");
    std::filesystem::create_directory_symlink("..", root / "sub" / "up");
    std::filesystem::create_symlink("deep/bad.txt", root / "sub" / "link.txt");
  }

  // Runs a command in the folder of the tree, "$DUMP" naming quillet-dump.
  testing::DumpResult Shell(const std::string& command) const {
    return RunDumpCommand("cd '" + folder_.Path().string() + "' && " + command);
  }
  // Runs quillet-dump there.
  testing::DumpResult Run(const std::string& arguments) const {
    return Shell("\"$DUMP\" " + arguments);
  }

  TempFolder folder_;
};

TEST_F(DumpTree, RecursiveChecksEachTextFileOnceInTheOrderOfItsNames) {
  const auto result = Run("--check -r tree");
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(result.out,
            "tree/sub/deep/bad.txt:1:2: 1 invalid, first at byte 1 (a byte never used in UTF-8)\n"
            "tree/sub/wide.txt:1:3: 1 invalid, first at byte 6 (a high surrogate without a low "
            "surrogate)\n"
            "tree/vendor/bad.c:1:1: 1 invalid, first at byte 0 (a truncated sequence)\n");
  EXPECT_EQ(result.err, "");
  // The binary files are passed by, said with -v; read as text when asked.
  const auto verbose = Run("-v --check --recursive tree");
  EXPECT_EQ(verbose.out, result.out);
  EXPECT_EQ(verbose.err,
            "quillet-dump: tree/logo.png: binary file passed by (--binary-files=text reads it)\n"
            "quillet-dump: tree/sub/tool: binary file passed by (--binary-files=text reads it)\n");
  const auto text = Run("--check -r --binary-files=text tree");
  EXPECT_NE(text.out.find("tree/logo.png:"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("tree/sub/tool:"), std::string::npos) << text.out;
  // Globs leave out files and folders by their names; a link named is followed.
  const auto excluded = Run("--check -r --exclude='*.c' --exclude-dir=deep tree tree/sub/link.txt");
  EXPECT_EQ(excluded.out,
            "tree/sub/wide.txt:1:3: 1 invalid, first at byte 6 (a high surrogate without a low "
            "surrogate)\n"
            "tree/sub/link.txt:1:2: 1 invalid, first at byte 1 (a byte never used in UTF-8)\n");
  // Without a name, the working folder, its files named as from there.
  const auto here = Shell("cd tree/sub && \"$DUMP\" --check -r");
  EXPECT_EQ(here.out,
            "deep/bad.txt:1:2: 1 invalid, first at byte 1 (a byte never used in UTF-8)\n"
            "wide.txt:1:3: 1 invalid, first at byte 6 (a high surrogate without a low "
            "surrogate)\n");
  // Without -r, and with a loop named, what cannot be read is told and the rest still checked.
  const auto named = Run("--check tree tree/loop tree/vendor/bad.c");
  EXPECT_EQ(named.status, 2);
  EXPECT_EQ(named.out,
            "tree/vendor/bad.c:1:1: 1 invalid, first at byte 0 (a truncated sequence)\n");
  EXPECT_NE(named.err.find("tree: Is a directory"), std::string::npos) << named.err;
  EXPECT_NE(named.err.find("tree/loop: Too many levels of symbolic links"), std::string::npos)
      << named.err;
}

TEST_F(DumpTree, SummaryAndGuessCountBinaryFilesApart) {
  const auto summary = Run("--summary --format json -r tree/logo.png tree/sub/wide.txt");
  EXPECT_EQ(summary.status, 0) << summary.err;
  EXPECT_NE(summary.out.find(R"({"file":"tree/logo.png","bytes":19,"charset":"binary",)"),
            std::string::npos)
      << summary.out;
  EXPECT_NE(summary.out.find(R"({"file":"tree/sub/wide.txt","bytes":10,"charset":"UTF-16LE",)"),
            std::string::npos)
      << summary.out;
  const auto guess = Run("--guess tree/logo.png");
  EXPECT_EQ(guess.out, "");
  EXPECT_EQ(guess.status, 0) << guess.err;
}

// Names from a file or standard input, ended by NULs or line feeds: git ls-files -z and find
// -print0 give any name.
TEST_F(DumpTree, NamesComeFromAListAsWcAndDuReadThem) {
  const auto nul = Shell(
      "printf 'tree/a.txt\\0tree/sub/deep/bad.txt\\0tree/missing\\0' | "
      "\"$DUMP\" --check --files0-from=-");
  EXPECT_EQ(nul.status, 2);
  EXPECT_EQ(nul.out,
            "tree/sub/deep/bad.txt:1:2: 1 invalid, first at byte 1 (a byte never used in UTF-8)\n");
  EXPECT_EQ(nul.err, "quillet-dump: tree/missing: No such file or directory\n");
  const auto lines = Shell(
      "printf 'tree/vendor/bad.c\\n\\ntree/a.txt\\n' > names && "
      "\"$DUMP\" --check --format json --files-from names");
  EXPECT_EQ(lines.status, 1) << lines.err;
  EXPECT_EQ(lines.out.find(R"({"file":"tree/vendor/bad.c","kind":"invalid")"), 0u) << lines.out;
  const auto misuse = Run("--check --files0-from=- tree/a.txt </dev/null");
  EXPECT_EQ(misuse.status, 2);
  const auto missingList = Run("--check --files0-from=nowhere");
  EXPECT_EQ(missingList.status, 2);
  EXPECT_EQ(missingList.err, "quillet-dump: nowhere: No such file or directory\n");
}

// Files are checked on every processor the program may run on, and what it writes is, byte for
// byte, what one processor writes: the order of the inputs, each file's findings and notes
// together, one SARIF log.
TEST(DumpParallel, WritesWhatOneThreadWritesInTheOrderOfTheInputs) {
  using namespace std::string_literals;
  const TempFolder folder;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "tree/d" + std::to_string(i % 7) + "/f" + std::to_string(i);
    std::filesystem::create_directories(folder.Path() / std::filesystem::path(name).parent_path());
    switch (i % 6) {
      case 0:
        folder.Write(name, "ok " + std::to_string(i) + "\n");
        break;
      case 1:
        folder.Write(name, std::string(1100 + i, '\xFF'));
        break;  // more than --all lists
      case 2:
        folder.Write(name, "a\xE2\x80\xAE\xE2\x80\x8B" + std::to_string(i) + "\n");
        break;
      case 3:
        folder.Write(name, "Caf\xC3\x83\xC2\xA9 " + std::to_string(i) + "\n");
        break;
      case 4:
        folder.Write(name, "\x89PNG\r\n\x1A\n\0\0\xFF"s);
        break;
      default:
        folder.Write(name, std::string(1 << 20, 'x') + "\x80");
        break;
    }
  }
  const std::string run = "cd '" + folder.Path().string() +
                          "' && { find tree -type f -print0; printf 'missing\\0'; } | ";
  for (const char* arguments : {"--check=invalid,bidi,invisible,mojibake", "--check --all",
                                "--check=mojibake,bidi --all --format json",
                                "--check --all --format github", "--check --all --format sarif"}) {
    const std::string command = std::string(arguments) + " -v --files0-from=-";
    const auto both = RunDumpCommand(run + "\"$DUMP\" " + command);
    const auto one = RunDumpCommand(run + "taskset -c 0 \"$DUMP\" " + command);
    EXPECT_EQ(both.status, 2) << arguments;
    EXPECT_EQ(both.status, one.status) << arguments;
    EXPECT_TRUE(both.out == one.out) << arguments;
    EXPECT_TRUE(both.err == one.err) << arguments;
    EXPECT_GT(both.out.size(), 10000u) << arguments;
  }
}

// Two threads go on where one would wait: the first input, a named pipe, is written only once
// the second, another one, has been opened and read. One thread would wait for ever.
TEST(DumpParallel, ChecksTheNextInputWhileOneWaits) {
  cpu_set_t cpus;
  if (::sched_getaffinity(0, sizeof cpus, &cpus) != 0 || CPU_COUNT(&cpus) < 2) {
    GTEST_SKIP() << "runs on one processor";
  }
  const TempFolder folder;
  const std::string first = (folder.Path() / "first").string();
  const std::string second = (folder.Path() / "second").string();
  ASSERT_EQ(::mkfifo(first.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(second.c_str(), 0600), 0);
  const auto result =
      RunDumpCommand("(printf 'b\\377' > '" + second + "'; printf 'a\\377' > '" + first +
                     "') & w=$!; "
                     "timeout 20 \"$DUMP\" --check '" +
                     first + "' '" + second + "'; s=$?; kill $w 2>/dev/null; exit $s");
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(result.out, first + ":1:2: 1 invalid, first at byte 1 (a byte never used in UTF-8)\n" +
                            second +
                            ":1:2: 1 invalid, first at byte 1 (a byte never used in UTF-8)\n");
}

}  // namespace
}  // namespace quillet
