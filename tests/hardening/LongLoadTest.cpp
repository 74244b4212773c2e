// A file that takes long to read: the window is there at once with all its rows, shows those
// read and how far the read has come, reads first where the user goes, and closing it ends
// the read and gives its memory back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QMainWindow>
#include <chrono>
#include <fstream>
#include <iostream>
#include <regex>
#include <thread>

#include "content/search/FindJob.h"
#include "tests/hardening/OpeningSession.h"
#include "tests/hardening/ReadGate.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::OpeningSession;
using testing::ProcessEventsUntil;
using testing::ProcessStatusBytes;
using testing::ReadGate;
using testing::TempFolder;

constexpr std::int64_t kMiB = 1 << 20;

TEST(LongLoad, ShowsItsProgressAndEndsWhenTheWindowCloses) {
  TempFolder folder;
  const auto path = folder.Path() / "large.iso";
  std::ofstream(path).close();
  std::filesystem::resize_file(path, 256 * kMiB);  // sparse: takes no disk
  // The reads go by 8 MiB: half the file is read, then the reading waits.
  ReadGate gate(path, 16);
  if (!gate.Available()) GTEST_SKIP() << "holding reads needs fanotify and CAP_SYS_ADMIN";
  OpeningSession session;
  const std::int64_t residentBefore = ProcessStatusBytes("VmRSS");

  const std::string opened = session.StartOpening(path);
  EXPECT_TRUE(
      std::regex_match(opened, std::regex(R"(a window of (0|268435456) rows, "Reading… \d+ %")")))
      << opened;
  ContentWindow& window = session.Front();
  EXPECT_EQ(window.Title().Bytes(), "large.iso");
  ASSERT_TRUE(gate.WaitUntilHolding(std::chrono::seconds(30)));
  EXPECT_TRUE(
      ProcessEventsUntil([&] { return window.SizeLabel().GetText().Bytes() == "Reading… 50 %"; },
                         std::chrono::seconds(10)))
      << window.SizeLabel().GetText().Bytes();
  DesktopListBox& list = window.ContentList();
  const std::int64_t last = 256 * kMiB - 1;
  ASSERT_EQ(list.RowCount(), last + 1);
  EXPECT_NE(window.Widget()->cursor().shape(), Qt::WaitCursor);
  // The rows read show their bytes; the others their position and a pending mark, up to the
  // few before the first byte not read, whose characters that byte could still change.
  const struct {
    std::int64_t row;
    const char* position;
    const char* decimal;
  } rows[] = {{5, "5", "0"},
              {128 * kMiB - 10, "134217718", "0"},
              {128 * kMiB - 3, "134217725", "…"},
              {200 * kMiB, "209715200", "…"},
              {last, "268435455", "…"}};
  for (const auto& row : rows) {
    EXPECT_EQ(list.CellTextAt(row.row, 0).Bytes(), row.position);
    EXPECT_EQ(list.CellTextAt(row.row, 1).Bytes(), row.decimal) << row.row;
  }
  // Copy of a row not read yet says so, and a later Copy takes over.
  list.SetSelectedRowIndex(200 * kMiB);
  QApplication::clipboard()->setText("before");
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before")
      << "a row not read is copied";
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "Copying once the rows are read…");
  const std::int64_t residentReading = ProcessStatusBytes("VmRSS");
  EXPECT_GT(residentReading, residentBefore + 100 * kMiB);

  // End: the last rows are read before the rest. The held read ends, the next is the end's,
  // and the one after, back in order, is held again. Copied before they are read, they are on
  // the clipboard once they are.
  list.SetSelectedRowIndex(last);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  const auto asked = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  ProcessEventsUntil([&] { return std::chrono::steady_clock::now() > asked; },
                     std::chrono::seconds(10));
  gate.Allow(2);
  EXPECT_TRUE(ProcessEventsUntil([&] { return list.CellTextAt(last, 1).Bytes() == "0"; },
                                 std::chrono::seconds(10)));
  EXPECT_EQ(list.CellTextAt(200 * kMiB, 1).Bytes(), "…");
  EXPECT_TRUE(ProcessEventsUntil(
      [&] {
        return QApplication::clipboard()->text().toStdString() == "268435455\t0\t00\t(null)\t00\n";
      },
      std::chrono::seconds(10)))
      << QApplication::clipboard()->text().toStdString();
  EXPECT_EQ(window.SizeLabel().GetText().Bytes().substr(0, 10), "Reading…");
  EXPECT_TRUE(gate.WaitUntilHolding(std::chrono::seconds(30)));

  // The held read goes on a while after the close, as a slow disk's would.
  window.HandleMenuCommand("FileClose");
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    gate.Release();
  });
  EXPECT_TRUE(ProcessEventsUntil([&] { return DesktopWindow::OpenWindows().empty(); },
                                 std::chrono::seconds(10)));
  DesktopWindow::DestroyClosedWindows();
  release.join();
  // Half the file was in memory; what the allocators keep for themselves (a sanitizer's
  // quarantine most of all) stays far below it. The abandoned read frees it on its own thread.
  const auto freed = [&] { return ProcessStatusBytes("VmRSS") < residentBefore + 48 * kMiB; };
  EXPECT_TRUE(ProcessEventsUntil(freed, std::chrono::seconds(10)));
  EXPECT_EQ(gate.Reads(), 19) << "the read went on after the window closed";
  const std::int64_t residentAfter = ProcessStatusBytes("VmRSS");
  std::cout << "resident memory: " << residentBefore / kMiB << " MiB before, "
            << residentReading / kMiB << " MiB halfway through, " << residentAfter / kMiB
            << " MiB after the close\n";
}

// A find asked for while the file is read is not dropped: the bar says it waits, and the search
// runs once the read ends; Esc gives it up.
TEST(LongLoad, AFindAskedForDuringTheReadRunsOnceItEnds) {
  TempFolder folder;
  const auto path = folder.Path() / "export.csv";
  std::ofstream(path).close();
  std::filesystem::resize_file(path, 64 * kMiB);
  std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(60 * kMiB) << '\x80';
  ReadGate gate(path, 2);
  if (!gate.Available()) GTEST_SKIP() << "holding reads needs fanotify and CAP_SYS_ADMIN";
  OpeningSession session;
  session.StartOpening(path);
  ContentWindow& window = session.Front();
  ASSERT_TRUE(gate.WaitUntilHolding(std::chrono::seconds(30)));
  ASSERT_TRUE(window.IsReading());

  window.EditFind_Action();
  window.FindChoicePopupMenu().SelectRowWithText("Invalid");
  window.Find(FindDirection::kForward);
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "Finding once the file is read…");
  EXPECT_TRUE(window.IsFinding());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window.FindField().Widget(), &escape);
  EXPECT_TRUE(window.IsFindBarOpen());
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "Stopped");
  window.Find(FindDirection::kForward);

  gate.Release();
  EXPECT_TRUE(ProcessEventsUntil([&] { return !window.IsReading() && !window.IsFinding(); },
                                 std::chrono::seconds(30)));
  EXPECT_EQ(window.ContentList().SelectionFirst(), 60 * kMiB);
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "Found at 62,914,560, line 1:62914561");
  session.CloseAll();
}

}  // namespace
}  // namespace quillet
