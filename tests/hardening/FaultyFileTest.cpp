// Files on a disk that fails or hangs (a file system of FUSE that does so where it is told):
// a bad range costs only its own rows, and a count stuck on a hung read never holds up a window.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "content/search/FindJob.h"
#include "tests/hardening/FaultyMount.h"
#include "tests/hardening/OpeningSession.h"
#include "tests/hardening/ReadGate.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::FaultyMount;
using testing::OpeningSession;
using testing::ProcessEventsUntil;
using testing::TempFolder;

constexpr std::int64_t kMiB = 1 << 20;

// The cell once the row's bytes have been read.
std::string ReadCell(const DesktopListBox& list, std::int64_t row, int column) {
  ProcessEventsUntil([&] { return list.CellTextAt(row, 1).Bytes() != "…"; },
                     std::chrono::seconds(30));
  return list.CellTextAt(row, column).ToUTF8();
}

// Lets the held reads of `mount` go after a minute, should a window wait for them after all:
// the test then fails instead of hanging.
class Watchdog {
 public:
  explicit Watchdog(const FaultyMount& mount)
      : thread_([this, &mount] {
          std::unique_lock lock(mutex_);
          if (!woken_.wait_for(lock, std::chrono::seconds(60), [this] { return ended_; })) {
            mount.Release();
          }
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      ended_ = true;
    }
    woken_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool ended_ = false;
  std::thread thread_;  // last: it uses the above
};

// 64 KiB at 8 MiB that fail with EIO in a file that fits in memory: the file opens, read where
// it is needed, and only the rows of those bytes are unreadable; the rows just before and after
// them show, the first byte after reading as a file's first would.
TEST(FaultyFile, ABadRangeCostsOnlyItsOwnRows) {
  constexpr std::int64_t kBadFrom = 8 * kMiB;
  constexpr std::int64_t kBadTo = kBadFrom + 64 * 1024;
  TempFolder folder;
  std::string bytes(16 * kMiB, 'a');
  bytes.replace(kBadFrom - 2, 2, "\xC3\xA9");
  bytes[kBadTo] = '\xA9';  // continues a character the bad range holds
  const FaultyMount mount(folder.Write("disk.img", bytes), {{{kBadFrom, kBadTo}}, {}});
  if (!mount.Unavailable().empty()) GTEST_SKIP() << mount.Unavailable();

  OpeningSession session;
  EXPECT_EQ(session.Open(mount.File()), "a window of 16777216 rows, \"16,777,216 bytes\"");
  const DesktopListBox& list = session.Front().ContentList();
  EXPECT_EQ(ReadCell(list, 0, 3), "a");
  EXPECT_EQ(ReadCell(list, kBadFrom - kMiB, 3), "a");
  EXPECT_EQ(ReadCell(list, kBadFrom - 2, 3), "é");
  EXPECT_EQ(ReadCell(list, kBadFrom - 1, 1), "169");
  EXPECT_EQ(ReadCell(list, kBadFrom, 1), "unreadable");
  EXPECT_EQ(ReadCell(list, kBadTo - 1, 1), "unreadable");
  EXPECT_EQ(ReadCell(list, kBadTo, 1), "169");
  EXPECT_EQ(ReadCell(list, kBadTo, 4), "FFFD");
  EXPECT_EQ(ReadCell(list, kBadTo + 1, 3), "a");

  // The counts and the finds go past the bytes that could not be read, which hold nothing.
  ContentWindow& window = session.Front();
  ASSERT_TRUE(ProcessEventsUntil([&] { return !window.IsCounting(); }, std::chrono::seconds(60)));
  EXPECT_EQ(window.CountsLabel().GetText().ToUTF8(),
            "Read as needed · 65,536 bytes unreadable · 1 invalid · 2 non-ASCII");
  window.OpenFindBar();
  window.FindChoicePopupMenu().SetSelectedRowIndex(RowOfFindChoice(FindChoice::kControl));
  window.ContentList().SetSelectedRowIndex(0);
  window.Find(FindDirection::kForward);
  ASSERT_TRUE(ProcessEventsUntil([&] { return !window.IsFinding(); }, std::chrono::seconds(60)));
  EXPECT_EQ(window.FindStatusLabel().GetText().ToUTF8(), "Not found");
}

// A file read where it is needed (far larger than a quarter of any memory) on a mount whose
// reads past 16 MiB hang: its count gets stuck there. Switching the character set and closing
// the window both answer at once, and the other window goes on answering; the stuck read is
// abandoned, never waited for.
TEST(FaultyFile, ACountStuckOnAHungReadHoldsNoWindowUp) {
  TempFolder folder;
  const auto huge = folder.Path() / "huge.bin";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
  const FaultyMount mount(huge, {{}, 16 * kMiB});
  if (!mount.Unavailable().empty()) GTEST_SKIP() << mount.Unavailable();
  const Watchdog watchdog(mount);

  OpeningSession session;
  ASSERT_EQ(session.Open(folder.Write("other.txt", "abc")), "a window of 3 rows, \"3 bytes\"");
  ContentWindow& other = session.Front();
  ASSERT_EQ(session.Open(mount.File()), "a window of 68719476736 rows, \"68,719,476,736 bytes\"");
  ContentWindow& stuck = session.Front();
  ASSERT_TRUE(stuck.IsCounting());
  // Past the 16 MiB that read: the count waits on the hung read from here on.
  const auto past = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  ProcessEventsUntil([&] { return std::chrono::steady_clock::now() > past; },
                     std::chrono::seconds(10));
  ASSERT_TRUE(stuck.IsCounting());

  const auto started = std::chrono::steady_clock::now();
  stuck.TextEncodingPopupMenu().SelectRowWithText("MacRoman");
  stuck.HandleMenuCommand("FileClose");
  EXPECT_TRUE(ProcessEventsUntil(
      [&] {
        DesktopWindow::DestroyClosedWindows();
        return DesktopWindow::OpenWindows().size() == 1;
      },
      std::chrono::seconds(30)));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  other.ContentList().SetSelectedRowIndex(2);
  EXPECT_EQ(other.ContentList().SelectedRowIndex(), 2);
}

}  // namespace
}  // namespace quillet
