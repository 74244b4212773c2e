// quillet-dump over a disk with a bad range (a file system of FUSE that fails reads of it with
// EIO): every row read before the range goes out before the error, which names its true
// position, and rows after the range are reached without reading back into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/cli/DumpRunner.h"
#include "tests/hardening/FaultyMount.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::FaultyMount;
using testing::RunDump;

constexpr std::int64_t kBadFrom = 8 << 20;
constexpr std::int64_t kBadTo = kBadFrom + (64 << 10);

std::string Rows(std::int64_t from, std::int64_t to) {
  std::string rows = "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n";
  for (std::int64_t row = from; row < to; ++row) rows += std::to_string(row) + "\t97\t61\ta\t61\n";
  return rows;
}

TEST(DumpFaults, RowsAroundABadRangeGoOutAndTheErrorSaysWhere) {
  const testing::TempFolder folder;
  const FaultyMount mount(folder.Write("disk.img", std::string(16 << 20, 'a')),
                          {{{kBadFrom, kBadTo}}, {}});
  if (!mount.Unavailable().empty()) GTEST_SKIP() << mount.Unavailable();
  const std::string file = mount.File().string();
  const std::string error = "quillet-dump: " + file + ": Input/output error at byte ";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--from", "8388600", "--count", "8", file}, 0, Rows(8388600, kBadFrom), ""},
      {{"--from", "8388600", "--count", "9", file},
       1,
       Rows(8388600, kBadFrom),
       error + "8388608\n"},
      {{"--from", std::to_string(kBadTo), "--count", "3", file}, 0, Rows(kBadTo, kBadTo + 3), ""},
      {{"--from", std::to_string(kBadTo - 4), "--count", "3", file},
       1,
       Rows(0, 0),
       error + std::to_string(kBadTo - 4) + "\n"},
  };
  for (const auto& c : cases) {
    const testing::DumpResult result = RunDump(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments[1];
    EXPECT_EQ(result.out, c.out) << c.arguments[1];
    EXPECT_EQ(result.err, c.err) << c.arguments[1];
  }
}

// A character that the bad range cuts depends on bytes that could not be read: rows of it end
// with the error and status 1, even where --count stops before the range.
TEST(DumpFaults, RowsOfACharacterCutByABadRangeEndWithTheError) {
  const testing::TempFolder folder;
  std::string disk(16 << 20, 'a');
  disk[kBadFrom - 1] = '\xC3';
  const FaultyMount mount(folder.Write("disk.img", disk), {{{kBadFrom, kBadTo}}, {}});
  if (!mount.Unavailable().empty()) GTEST_SKIP() << mount.Unavailable();
  const std::string file = mount.File().string();
  const std::string error =
      "quillet-dump: " + file + ": Input/output error at byte " + std::to_string(kBadFrom) + "\n";
  const testing::DumpResult before = RunDump({"--from", "8388600", "--count", "7", file});
  EXPECT_EQ(before.status, 0);
  EXPECT_EQ(before.out, Rows(8388600, kBadFrom - 1));
  EXPECT_EQ(before.err, "");
  for (const std::vector<std::string> arguments :
       {std::vector<std::string>{"--from", "8388600", "--count", "8", file},
        {"--from", "8388607", "--count", "1", file},
        {"--only", "invalid", "--count", "1", file}}) {
    const testing::DumpResult cut = RunDump(arguments);
    EXPECT_EQ(cut.status, 1) << arguments[1] << ' ' << arguments[2];
    EXPECT_EQ(cut.err, error) << arguments[1] << ' ' << arguments[2];
  }
}

// A file of 64 GiB that takes no disk, truncated half a second into its summary, long before the
// summary could end: the bytes seen are of neither version, and the summary says so.
TEST(DumpFaults, ASummaryOfAFileTruncatedWhileReadSaysItChanged) {
  const testing::TempFolder folder;
  const auto file = folder.Path() / "big";
  std::ofstream(file).close();
  std::filesystem::resize_file(file, std::uintmax_t{64} << 30);
  const testing::DumpResult result =
      testing::RunDumpCommand("\"$DUMP\" --summary '" + file.string() +
                              "' & sleep 0.5; truncate -s 10M '" + file.string() + "'; wait $!");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "quillet-dump: " + file.string() + ": the file changed while it was read\n");
  EXPECT_EQ(testing::Lines(result.out).size(), 2u) << "the heading and the line of what was seen";
}

// Under an address-space limit (ulimit -v) that leaves little beside what quillet-dump needs to
// start, the rows, the summary and the check of 3 MiB of random bytes are what they are without
// one: no second thread, whose stack and memory arena would not fit, counts or writes half of each
// slice. Without the limit one does, so the output of one thread is that of two.
TEST(DumpFaults, UnderAnAddressSpaceLimitTheOutputIsThatWithout) {
  constexpr const char* kLimit = "ulimit -v 60000; ";
  const testing::TempFolder folder;
  const std::string tiny = (folder.Path() / "tiny.txt").string();
  std::ofstream(tiny) << "abc\n";
  if (testing::RunDumpCommand(kLimit + ("\"$DUMP\" --summary '" + tiny + "'")).status != 0) {
    GTEST_SKIP() << "quillet-dump cannot start under the limit here (an emulator or a sanitizer "
                    "maps more address space)";
  }
  const std::string file = (folder.Path() / "random.bin").string();
  const std::string out = (folder.Path() / "out").string();
  testing::RunShell("head -c 3M /dev/urandom > '" + file + "'");
  for (const std::string options :
       {"--summary", "--check", "--charset Shift_JIS", "--format json --from 1001 --count 2000003",
        "--charset UTF-16"}) {
    const std::string command = "\"$DUMP\" " + options + " '" + file + "' > '" + out +
                                "'; echo \"status $?\"; md5sum < '" + out + "'";
    const testing::DumpResult free = testing::RunDumpCommand(command);
    const testing::DumpResult limited = testing::RunDumpCommand(kLimit + command);
    EXPECT_EQ(limited.out, free.out) << options << ": " << limited.err;
  }
}

// Under address-space limits from too little to read to enough, in sets read through their
// converter and from tables: every run reads the whole file, or ends with what it could not do
// and the status of an input that cannot be read; none aborts (a std::bad_alloc thrown inside
// ICU's callback did).
TEST(DumpFaults, RunningOutOfMemoryIsAMessage) {
  const testing::TempFolder folder;
  const std::string file = (folder.Path() / "ae.txt").string();
  testing::RunShell("yes 'a\xC3\xA9' | head -c 3000000 > '" + file + "'");
  const std::string tiny = folder.Write("tiny.txt", "abc\n").string();
  for (const int limit : {45000, 55000, 65000, 75000, 85000}) {
    const std::string limited = "ulimit -v " + std::to_string(limit) + "; \"$DUMP\" ";
    // Where the program cannot start (an emulator or a sanitizer maps more), nothing is tried.
    if (testing::RunDumpCommand(limited + "--summary '" + tiny + "'").status != 0) continue;
    for (const char* set : {"ISO-2022-JP", "HZ", "UTF-7", "Shift_JIS", "GB18030", "Big5"}) {
      for (const std::string task : {"", "--summary", "--check"}) {
        const testing::DumpResult result = testing::RunDumpCommand(
            limited + "--charset " + set + " " + task + " '" + file + "' > /dev/null");
        const std::string where = std::string(set) + " " + task + " under " +
                                  std::to_string(limit) + " KiB: " + result.err;
        const bool checked = task == "--check";
        if (result.status == 0 || (checked && result.status == 1)) continue;
        EXPECT_EQ(result.status, checked ? 2 : 1) << where;
        EXPECT_TRUE(result.err.ends_with(": Not enough memory to read.\n")) << where;
      }
    }
  }
}

}  // namespace
}  // namespace quillet
