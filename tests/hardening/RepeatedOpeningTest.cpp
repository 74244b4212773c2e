// Opening and closing a large file again and again must give back its memory and descriptors.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <fstream>
#include <iostream>
#include <thread>

#include "tests/hardening/OpeningSession.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/TempFiles.h"

// Present when AddressSanitizer is linked in: it empties the quarantine that keeps freed blocks
// resident for a while to catch their later use.
extern "C" void __sanitizer_purge_allocator() __attribute__((weak));

namespace quillet {
namespace {

using testing::OpeningSession;
using testing::TempFolder;

constexpr std::int64_t kMiB = 1 << 20;

std::int64_t ResidentBytes() { return testing::ProcessStatusBytes("VmRSS"); }

std::int64_t EntriesOf(const char* folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

std::int64_t OpenDescriptors() { return EntriesOf("/proc/self/fd"); }
std::int64_t RunningThreads() { return EntriesOf("/proc/self/task"); }

// UTF-8 text with accented letters, so the window reads it as UTF-8, characters of two bytes
// and one.
std::filesystem::path WriteLargeFile(const TempFolder& folder, std::int64_t size) {
  const auto path = folder.Path() / "large.txt";
  std::string block;
  while (block.size() < static_cast<std::size_t>(kMiB)) block += "caf\xC3\xA9 na\xC3\xAFve \n";
  block.resize(kMiB);
  std::ofstream out(path, std::ios::binary);
  for (std::int64_t written = 0; written < size; written += kMiB) out << block;
  return path;
}

TEST(RepeatedOpening, GivesBackMemoryAndDescriptors) {
  TempFolder folder;
  const std::int64_t size = 200 * kMiB;
  const auto large = WriteLargeFile(folder, size);
  OpeningSession session;
  // The first window sets up what every later one shares (fonts, menus, texts): not a leak.
  ASSERT_EQ(session.Open(folder.Write("small.txt", "x")), "a window of 1 rows, \"1 bytes\"");
  session.CloseAll();

  QThreadPool::globalInstance()->waitForDone();
  const std::int64_t residentBefore = ResidentBytes();
  const std::int64_t descriptorsBefore = OpenDescriptors();
  const std::int64_t threadsBefore = RunningThreads();
  std::int64_t residentOpen = 0;
  for (int round = 0; round < 20; ++round) {
    ASSERT_EQ(session.Open(large), "a window of 209715200 rows, \"209,715,200 bytes\"");
    residentOpen = std::max(residentOpen, ResidentBytes());
    session.CloseAll();
  }
  // The last window's read closes its file and frees its bytes on its own thread, a moment
  // after the window; the threads Qt paints with keep descriptors of their own until they end,
  // and a thread's stack and allocator caches are given back only when it ends.
  QThreadPool::globalInstance()->waitForDone();
  std::int64_t descriptorsAfter = OpenDescriptors();
  for (int wait = 0;
       wait < 250 && (descriptorsAfter > descriptorsBefore || RunningThreads() > threadsBefore);
       ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    descriptorsAfter = OpenDescriptors();
  }
  if (__sanitizer_purge_allocator != nullptr) __sanitizer_purge_allocator();
  const std::int64_t residentAfter = ResidentBytes();

  std::cout << "resident memory: " << residentBefore / kMiB << " MiB before, "
            << residentOpen / kMiB << " MiB at most with the file open, " << residentAfter / kMiB
            << " MiB after 20 rounds; descriptors: " << descriptorsBefore << " before, "
            << descriptorsAfter << " after; threads: " << threadsBefore << " before, "
            << RunningThreads() << " after\n";
  EXPECT_GT(residentOpen, residentBefore + size / 2) << "the file was never in memory";
  // One copy of the file kept would be all of `size`; what the allocators keep for themselves
  // stays well below it, though a sanitizer's allocator on a loaded machine, where windows'
  // reads overlap, keeps up to a quarter of it (56 MiB measured).
  EXPECT_LE(residentAfter, residentBefore + size / 2);
  EXPECT_LE(descriptorsAfter, descriptorsBefore * 11 / 10);
}

}  // namespace
}  // namespace quillet
