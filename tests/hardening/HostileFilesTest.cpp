// Files that fight back, opened the way the desktop opens them: each either loads normally or
// ends with "Error accessing file." and no window, and the program keeps opening files after.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QWidget>
#include <chrono>
#include <fstream>
#include <iostream>
#include <regex>

#include "content/search/FindJob.h"
#include "tests/hardening/ChildProcess.h"
#include "tests/hardening/HeldReads.h"
#include "tests/hardening/MemoryLimitedGroup.h"
#include "tests/hardening/OpeningSession.h"
#include "tests/hardening/ReadGate.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::OpeningSession;
using testing::RunInChild;
using testing::ShownTitle;
using testing::TempFolder;

constexpr const char* kRefused = "no window, said \"Error accessing file.\"";
constexpr const char* kOrdinaryLoads = "a window of 5 rows, \"5 bytes\"";
constexpr uid_t kNobody = 65534;

class HostileFilesTest : public ::testing::Test {
 protected:
  // A file anyone may read, opened after a hostile one to show the program still works.
  std::string OpenAnOrdinaryFile() {
    return session_.Open(folder_.Write("ordinary.txt", "fine\n"));
  }

  // A file of `size` bytes that takes no disk; an empty path when the disk refuses it.
  std::filesystem::path SparseFile(const char* name, off_t size) {
    const auto path = folder_.Path() / name;
    const int descriptor = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
    const bool sized = descriptor >= 0 && ::ftruncate(descriptor, size) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return sized ? path : std::filesystem::path();
  }

  TempFolder folder_;
  OpeningSession session_;
};

TEST_F(HostileFilesTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  const auto pipe = folder_.Path() / "pipe without writer";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto folder = folder_.Path() / "a folder";
  std::filesystem::create_directory(folder);
  const auto dangling = folder_.Path() / "dangling";
  std::filesystem::create_symlink(folder_.Path() / "gone", dangling);

  for (const auto& path : {pipe, folder, dangling}) {
    SCOPED_TRACE(path.filename().string());
    // A pipe that blocked the open would hang here for good: the alarm ends the test instead.
    ::alarm(30);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session_.Open(path), kRefused);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ::alarm(0);
    EXPECT_EQ(OpenAnOrdinaryFile(), kOrdinaryLoads);
  }
}

// The suite runs as root in CI, and root reads every file: the check runs as "nobody" in a
// child process there.
TEST_F(HostileFilesTest, AFileWithoutReadPermissionIsRefused) {
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms::all &
                                                   ~std::filesystem::perms::group_write &
                                                   ~std::filesystem::perms::others_write);
  const auto secret = folder_.Write("caf\xE9.txt", "hidden");
  std::filesystem::permissions(secret, std::filesystem::perms::none);
  const auto ordinary = folder_.Write("ordinary.txt", "fine\n");
  std::filesystem::permissions(ordinary, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);

  const std::string outcome = RunInChild([&]() -> std::string {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      return "cannot become nobody";
    }
    const std::string secretOutcome = session_.Open(secret);
    const std::string said = " (" + session_.Details() + "); then ";
    return secretOutcome + said + session_.Open(ordinary);
  });
  if (outcome == "cannot become nobody") GTEST_SKIP() << "cannot drop root to check this";
  EXPECT_EQ(outcome,
            std::string(kRefused) + " (caf\\xE9.txt — Permission denied); then " + kOrdinaryLoads);
}

// The file shrinks as its first read begins: nothing was read before the change, so nothing of
// either version shows, and the window says the file changed.
TEST_F(HostileFilesTest, AFileThatShrinksAsItIsReadShowsNoMixAndSaysItChanged) {
  const auto path = folder_.Write("shrinking.bin", std::string(64 * 1024, 'x'));
  const testing::HeldReads shrink(path, [&] {
    std::error_code error;
    std::filesystem::resize_file(path, 10, error);
  });
  if (!shrink.Available()) GTEST_SKIP() << "holding reads needs fanotify and CAP_SYS_ADMIN";

  EXPECT_EQ(session_.Open(path), "a window of 0 rows, \"0 of 65,536 bytes read\"");
  EXPECT_TRUE(session_.Front().ChangeLabel().Widget()->isVisible());
  EXPECT_EQ(OpenAnOrdinaryFile(), kOrdinaryLoads);
}

// Under an address-space limit (ulimit -v) far below the file's size, the file is read where it
// is needed, in what memory the limit leaves.
TEST_F(HostileFilesTest, AFileLargerThanTheFreeMemoryIsReadAsNeeded) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the process on a failed allocation instead of raising "
                  "std::bad_alloc, so the limit cannot be tried here";
#endif
  const auto huge = SparseFile("huge.bin", off_t{1} << 30);
  if (huge.empty()) GTEST_SKIP() << "the disk refused a sparse file of 1 GiB";
  const auto ordinary = folder_.Write("ordinary.txt", "fine\n");

  // The child may map 64 MiB more than it has: far too little for 1 GiB, plenty for a window,
  // its threads and a small cache. Or a little more than the file: reading it whole would leave
  // its threads, and those of the program, next to nothing.
  for (const rlim_t more : {rlim_t{64} << 20, rlim_t{1325} << 20}) {
    const std::string outcome = RunInChild([&] {
      const rlim_t limit = testing::ProcessStatusBytes("VmSize") + more;
      const rlimit memory{limit, limit};
      if (::setrlimit(RLIMIT_AS, &memory) != 0) return std::string("cannot limit memory");
      const std::string hugeOutcome = session_.Open(huge);
      const std::string said = " (" + session_.Details() + ", " +
                               session_.Front().CountsLabel().GetText().ToUTF8().substr(0, 14) +
                               "); then ";
      return hugeOutcome + said + session_.Open(ordinary);
    });
    EXPECT_EQ(outcome,
              std::string("a window of 1073741824 rows, \"1,073,741,824 bytes\" (, Read as "
                          "needed); then ") +
                  kOrdinaryLoads)
        << (more >> 20) << " MiB more";
  }
}

// Under a memory limit of its control group, a process that takes more than the limit is ended
// by the kernel (SIGKILL, exit 137), as on a desktop whose memory is short. A file 256 times the
// limit is read where it is needed: its first rows, its end and a find to its end show, the
// memory stays bounded, and the program goes on.
TEST_F(HostileFilesTest, AFileFarLargerThanAMemoryLimitIsReadAsNeeded) {
  const testing::MemoryLimitedGroup group(std::uint64_t{256} << 20);
  if (!group.Unavailable().empty())
    GTEST_SKIP() << "no memory limit to test under: " << group.Unavailable();
  constexpr off_t kSize = off_t{64} << 30;
  const auto huge = SparseFile("huge.bin", kSize);
  if (huge.empty()) GTEST_SKIP() << "the disk refused a sparse file of 64 GiB";
  {
    std::fstream file(huge, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(kSize - 100);
    file << "\xE2\x80\x8B";  // a zero width space
  }
  const auto ordinary = folder_.Write("ordinary.txt", "fine\n");

  const std::string outcome = RunInChild(
      [&] {
        if (!group.Join()) return std::string("cannot join the group");
        std::string said = session_.Open(huge) + "; ";
        ContentWindow& window = session_.Front();
        said += window.CountsLabel().GetText().ToUTF8().substr(0, 14) + "; ";
        DesktopListBox& list = window.ContentList();
        said += "first " + list.CellTextAt(0, 1).ToUTF8() + "; ";
        list.SetSelectedRowIndex(kSize - 1);
        list.ScrollToRow(kSize - 1);
        const bool end = testing::ProcessEventsUntil(
            [&] { return list.CellTextAt(kSize - 1, 1).ToUTF8() == "0"; },
            std::chrono::seconds(10));
        said += end ? "end shown; " : "end never shown; ";
        list.SetSelectedRowIndex(kSize - (off_t{1} << 30));
        window.OpenFindBar();
        window.FindChoicePopupMenu().SelectRowWithText("Code point");
        window.FindField().SetText("U+200B");
        window.Find(FindDirection::kForward);
        testing::ProcessEventsUntil([&] { return !window.IsFinding(); }, std::chrono::seconds(120));
        said += window.FindStatusLabel().GetText().ToUTF8() + "; ";
        const std::int64_t resident = testing::ProcessStatusBytes("VmRSS");
        std::cout << "resident memory after the find: " << (resident >> 20) << " MiB" << std::endl;
        said += resident < (std::int64_t{300} << 20) ? "memory bounded; " : "memory unbounded; ";
        return said + "then " + session_.Open(ordinary);
      },
      std::chrono::seconds(180));
  EXPECT_EQ(outcome,
            "a window of 68719476736 rows, \"68,719,476,736 bytes\"; Read as needed; first 0; end "
            "shown; Found at 68,719,476,636, line unknown yet; memory bounded; then " +
                std::string(kOrdinaryLoads));
}

// A file read where it is needed gets the lines of its rows once its counts have indexed them:
// the place of the selection under the list, and Go to a line, read only the block they need.
TEST_F(HostileFilesTest, TheLinesOfAFileReadAsNeededAreKnownOnceCounted) {
  const testing::MemoryLimitedGroup group(std::uint64_t{256} << 20);
  if (!group.Unavailable().empty())
    GTEST_SKIP() << "no memory limit to test under: " << group.Unavailable();
  constexpr off_t kCrlf = off_t{150} << 20;  // in the tenth block
  const auto large = SparseFile("large.bin", off_t{192} << 20);
  if (large.empty()) GTEST_SKIP() << "the disk refused a sparse file of 192 MiB";
  {
    std::fstream file(large, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(100);
    file << '\n';
    file.seekp(kCrlf);
    file << "\r\n";
  }
  const std::string outcome = RunInChild(
      [&] {
        if (!group.Join()) return std::string("cannot join the group");
        std::string said = session_.Open(large) + "; ";
        ContentWindow& window = session_.Front();
        testing::ProcessEventsUntil([&] { return !window.IsCounting(); },
                                    std::chrono::seconds(120));
        window.ContentList().SetSelectedRowIndex(kCrlf + 6);
        testing::ProcessEventsUntil(
            [&] { return !window.CountsLabel().GetText().ToUTF8().ends_with("unknown yet"); },
            std::chrono::seconds(10));
        const std::string counts = window.CountsLabel().GetText().ToUTF8();
        said += counts.substr(0, 14) + "; " + counts.substr(counts.rfind(" · ") + 4) + "; ";
        window.EditGoToPosition_Action();
        window.FindField().SetText("line 2");
        window.Find(FindDirection::kForward);
        return said + window.FindStatusLabel().GetText().ToUTF8();
      },
      std::chrono::seconds(180));
  EXPECT_EQ(outcome,
            "a window of 201326592 rows, \"201,326,592 bytes\"; Read as needed; line 3, column 5; "
            "Moved to 101");
}

// Each failure names the file, escaped, and gives the system's reason.
TEST_F(HostileFilesTest, EachFailureSaysWhichFileAndWhy) {
  const auto pipe = folder_.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(folder_.Path() / "a folder");
  std::filesystem::create_symlink(folder_.Path() / "gone", folder_.Path() / "dangling");
  const struct {
    std::string name;
    std::string detail;
  } cases[] = {
      {"missing.txt", "missing.txt — No such file or directory"},
      {"a folder", "a folder — Is a directory"},
      {"pipe", "pipe — Not a regular file"},
      {"dangling", "dangling — No such file or directory"},
      {"two\nlines caf\xE9\x1B[31m.txt",
       "two\\nlines caf\\xE9\\x1B[31m.txt — No such file or directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(session_.Open(folder_.Path() / c.name), kRefused) << c.detail;
    EXPECT_EQ(session_.Details(), c.detail);
  }
}

struct HostileName {
  const char* label;
  std::string name;
  std::string title;  // what the title shows
};

void PrintTo(const HostileName& hostile, std::ostream* out) { *out << hostile.label; }

HostileName ShownAsItIs(const char* label, const std::string& name) { return {label, name, name}; }

std::string Repeated(std::string_view piece, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += piece;
  return repeated;
}

class HostileNamesTest : public HostileFilesTest,
                         public ::testing::WithParamInterface<HostileName> {};

TEST_P(HostileNamesTest, LoadsAndShowsTheNameInTheTitle) {
  const HostileName& hostile = GetParam();
  EXPECT_EQ(session_.Open(folder_.Write(hostile.name, "abc")), "a window of 3 rows, \"3 bytes\"");
  EXPECT_EQ(session_.Front().Title().Bytes(), hostile.title);
  EXPECT_EQ(ShownTitle(session_.Front()), hostile.title);
  EXPECT_EQ(OpenAnOrdinaryFile(), kOrdinaryLoads);
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNamesTest,
                         ::testing::Values(  // A title is one line: its line breaks show escaped.
                             HostileName{"LineBreaks", "two\nlines\r.txt", "two\\nlines\\r.txt"},
                             ShownAsItIs("Spaces", "  a file name with spaces .txt "),
                             // 255 bytes, the longest name the system allows.
                             ShownAsItIs("LongestASCII", Repeated("n", 251) + ".txt"),
                             ShownAsItIs("LongestAccented", Repeated("\xC3\xA9", 125) + ".txt"),
                             // Qt reads "[*]" in a title as the place of its unsaved-changes mark.
                             ShownAsItIs("ModifiedMark", "draft[*].txt"),
                             // Not UTF-8: each byte that cannot be read shows as \xHH.
                             HostileName{"InvalidUTF8", "caf\xE9 \xC3(\xEF\xBF\xBD.txt",
                                         "caf\\xE9 \\xC3(\xEF\xBF\xBD.txt"}),
                         [](const ::testing::TestParamInfo<HostileName>& info) {
                           return info.param.label;
                         });

TEST_F(HostileFilesTest, AFileUnderFoldersWithSpacesLoads) {
  const auto folder = folder_.Path() / "a folder with spaces" / " and another ";
  std::filesystem::create_directories(folder);
  const auto path = folder / "the file.txt";
  std::ofstream(path) << "spaced";
  EXPECT_EQ(session_.Open(path), "a window of 6 rows, \"6 bytes\"");
  EXPECT_EQ(session_.Front().Title().Bytes(), "the file.txt");
}

}  // namespace
}  // namespace quillet
