// A file that changes after it was opened, while it is read or once it is: the window says so
// under the list, never shows a size the file never had, and reads it again on Reopen.
#include <gtest/gtest.h>

#include <QWidget>
#include <cctype>
#include <chrono>
#include <fstream>
#include <thread>

#include "content/loading/DocumentLoading.h"
#include "tests/hardening/HeldReads.h"
#include "tests/hardening/OpeningSession.h"
#include "tests/hardening/ReadGate.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::OpeningSession;
using testing::ProcessEventsUntil;
using testing::TempFolder;

constexpr std::int64_t kMiB = 1 << 20;

void Append(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

// The ways a file changes, each done to `path` of `size` bytes.
struct Change {
  const char* name;
  void (*apply)(const std::filesystem::path& path, std::int64_t size);
  const char* firstByteAfter;  // once read again
  // Of a file of 64 MiB read by 8 MiB that changes before its third read: what was read before
  // the change, which the third read may already show.
  const char* readWhileChanging;
};

const Change kChanges[] = {
    {"truncated", [](const auto& path, std::int64_t) { std::filesystem::resize_file(path, kMiB); },
     "x", "16,777,216 of 67,108,864 bytes read"},
    {"grown", [](const auto& path, std::int64_t) { Append(path, "more"); }, "x",
     "16,777,216 of 67,108,864 bytes read"},
    // The kernel stamps times by its clock's tick, a few milliseconds: a rewrite within the
    // tick of the opening keeps the time, so the test waits one out.
    {"rewritten in place",
     [](const auto& path, std::int64_t size) {
       std::this_thread::sleep_for(std::chrono::milliseconds(20));
       std::fstream(path, std::ios::binary | std::ios::in | std::ios::out)
           << std::string(static_cast<std::size_t>(size), 'r');
     },
     "r", "16,777,216 of 67,108,864 bytes read"},
    // Then its modification time set back, as touch -r, cp -p and rsync --inplace -t do: only
    // the status change time tells.
    {"rewritten keeping its size and time",
     [](const auto& path, std::int64_t size) {
       const auto modified = std::filesystem::last_write_time(path);
       std::this_thread::sleep_for(std::chrono::milliseconds(20));
       std::fstream(path, std::ios::binary | std::ios::in | std::ios::out)
           << std::string(static_cast<std::size_t>(size), 'k');
       std::filesystem::last_write_time(path, modified);
     },
     "k", "16,777,216 of 67,108,864 bytes read"},
    {"saved over",
     [](const auto& path, std::int64_t size) {
       const auto saved = path.string() + ".new";
       std::ofstream(saved, std::ios::binary) << std::string(static_cast<std::size_t>(size), 'n');
       std::filesystem::rename(saved, path);
     },
     "n", "16,777,216 of 67,108,864 bytes read"},
};

class ChangedFileTest : public ::testing::TestWithParam<Change> {
 protected:
  std::filesystem::path Write(std::int64_t size) {
    return folder_.Write("file.bin", std::string(static_cast<std::size_t>(size), 'x'));
  }
  bool WarningShown() {
    return session_.Front().ChangeLabel().Widget()->isVisible() &&
           session_.Front().ReopenButton().Widget()->isVisible();
  }

  TempFolder folder_;
  OpeningSession session_;
};

// The reads go by 8 MiB: the file changes after two of them.
TEST_P(ChangedFileTest, WhileItIsReadItIsReadNoFurtherAndTheWindowSaysSo) {
  const auto path = Write(64 * kMiB);
  int reads = 0;
  const testing::HeldReads change(path, [&] {
    if (++reads == 3) GetParam().apply(path, 64 * kMiB);
  });
  if (!change.Available()) GTEST_SKIP() << "holding reads needs fanotify and CAP_SYS_ADMIN";

  const std::string opened = session_.Open(path);
  EXPECT_EQ(opened.substr(opened.find('"')), '"' + std::string(GetParam().readWhileChanging) + '"');
  EXPECT_TRUE(WarningShown());
  EXPECT_EQ(session_.Front().ChangeLabel().GetText().Bytes(),
            "The file changed after it was opened; the rows may no longer match it");
  // No byte of the new version is shown beside those of the old.
  const DesktopListBox& list = session_.Front().ContentList();
  EXPECT_EQ(list.CellTextAt(list.RowCount() - 1, 3).Bytes(), "x");
}

TEST_P(ChangedFileTest, AfterItWasReadTheWindowSaysSoAndReopenReadsItAgain) {
  const auto path = Write(3 * kMiB);
  ASSERT_EQ(session_.Open(path), "a window of 3145728 rows, \"3,145,728 bytes\"");
  ContentWindow& window = session_.Front();
  window.TextEncodingPopupMenu().SelectRowWithText("MacRoman");
  window.ContentList().SetSelectedRowIndex(5);
  EXPECT_FALSE(WarningShown());
  const int listHeight = window.ContentList().Height();

  GetParam().apply(path, 3 * kMiB);
  ASSERT_TRUE(ProcessEventsUntil([&] { return WarningShown(); }, std::chrono::seconds(10)));
  EXPECT_LT(window.ContentList().Height(), listHeight) << "the warning covers the list";
  EXPECT_EQ(window.SizeLabel().GetText().Bytes(), "3,145,728 bytes");

  window.ReopenButton().Press();
  ASSERT_TRUE(ProcessEventsUntil([&] { return !window.IsOpening() && !window.IsReading(); },
                                 std::chrono::seconds(10)));
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(window.ContentList().Height(), listHeight);
  const std::int64_t size = static_cast<std::int64_t>(std::filesystem::file_size(path));
  EXPECT_EQ(window.ContentList().RowCount(), size);
  EXPECT_EQ(window.SizeLabel().GetText(), SizeText(size));
  EXPECT_EQ(window.ContentList().CellTextAt(0, 3).Bytes(), GetParam().firstByteAfter);
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "MacRoman");
  EXPECT_EQ(window.ContentList().SelectedRowIndex(), 5);
}

// A file of 64 GiB, read where it is needed, truncated to 1 GiB while its counts are made: the
// counts stop and say why instead of giving numbers of neither version, rows past the new end
// say they are gone, rows read after the change say so, and the warning offers Reopen.
TEST(ChangedFileReadAsNeeded, TruncatedWhileCountedStopsTheCountsAndShowsNoOtherVersion) {
  TempFolder folder;
  const auto path = folder.Path() / "huge.bin";
  std::ofstream(path).close();
  std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
  OpeningSession session;
  ASSERT_EQ(session.Open(path), "a window of 68719476736 rows, \"68,719,476,736 bytes\"");
  ContentWindow& window = session.Front();
  ASSERT_TRUE(window.IsCounting());
  std::filesystem::resize_file(path, std::uintmax_t{1} << 30);

  ASSERT_TRUE(ProcessEventsUntil([&] { return !window.IsCounting(); }, std::chrono::seconds(60)));
  EXPECT_EQ(window.CountsLabel().GetText().ToUTF8(),
            "Read as needed · Stopped: the file changed after it was opened");
  const std::int64_t gone = std::int64_t{2} << 30;
  DesktopListBox& list = window.ContentList();
  list.ScrollToRow(gone);
  EXPECT_TRUE(ProcessEventsUntil([&] { return list.CellTextAt(gone, 1).Bytes() == "gone"; },
                                 std::chrono::seconds(30)));
  // A row the file still holds, first read after the change, would be of the new version.
  const std::int64_t kept = std::int64_t{1} << 29;
  list.ScrollToRow(kept);
  EXPECT_TRUE(ProcessEventsUntil([&] { return list.CellTextAt(kept, 1).Bytes() == "changed"; },
                                 std::chrono::seconds(30)));
  EXPECT_TRUE(ProcessEventsUntil([&] { return window.ReopenButton().Widget()->isVisible(); },
                                 std::chrono::seconds(10)));
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedFileTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace quillet
