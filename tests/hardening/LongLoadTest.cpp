// A file that takes long to read: the window is there at once and shows how far the read has
// come, and closing it ends the read and gives its memory back.
#include <gtest/gtest.h>

#include <QCursor>
#include <QMainWindow>
#include <chrono>
#include <fstream>
#include <iostream>
#include <regex>
#include <thread>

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
  EXPECT_TRUE(std::regex_match(opened, std::regex(R"(a window of 0 rows, "Reading… \d+ %")")))
      << opened;
  ContentWindow& window = session.Front();
  EXPECT_EQ(window.Title().Bytes(), "large.iso");
  EXPECT_EQ(window.Widget()->cursor().shape(), Qt::WaitCursor);
  ASSERT_TRUE(gate.WaitUntilHolding(std::chrono::seconds(30)));
  EXPECT_TRUE(
      ProcessEventsUntil([&] { return window.SizeLabel().GetText().Bytes() == "Reading… 50 %"; },
                         std::chrono::seconds(10)))
      << window.SizeLabel().GetText().Bytes();
  EXPECT_EQ(window.ContentList().RowCount(), 0);
  const std::int64_t residentReading = ProcessStatusBytes("VmRSS");
  EXPECT_GT(residentReading, residentBefore + 100 * kMiB);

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
  EXPECT_EQ(gate.Reads(), 17) << "the read went on after the window closed";
  const std::int64_t residentAfter = ProcessStatusBytes("VmRSS");
  std::cout << "resident memory: " << residentBefore / kMiB << " MiB before, "
            << residentReading / kMiB << " MiB halfway through, " << residentAfter / kMiB
            << " MiB after the close\n";
}

}  // namespace
}  // namespace quillet
