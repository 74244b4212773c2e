#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Exceptions.h"
#include "platform/files/BinaryStream.h"
#include "platform/files/ByteSource.h"
#include "platform/memory/AvailableMemory.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::TempFolder;

TEST(BinaryStream, ReadsTheBytesOfARegularFile) {
  TempFolder folder;
  BinaryStream stream = BinaryStream::Open(FolderItem(folder.Write("f", "hello")));
  ASSERT_EQ(stream.Length(), 5);
  EXPECT_EQ(stream.Read(5).Bytes(), "hello");
  stream.Close();
  EXPECT_THROW(stream.Read(1), IOException);
}

TEST(BinaryStream, AFileThatShrankGivesOnlyTheBytesThatWereThere) {
  TempFolder folder;
  const auto path = folder.Write("f", std::string(100'000, 'x'));
  BinaryStream stream = BinaryStream::Open(FolderItem(path));
  const std::int64_t length = stream.Length();
  std::filesystem::resize_file(path, 10);
  const Text data = stream.Read(length);
  EXPECT_EQ(data.ByteCount(), 10);
  EXPECT_EQ(data.Bytes(), std::string(10, 'x'));
}

// touch -r, cp -p over the file, rsync --inplace -t and tar --overwrite write a file in place and
// set its modification time back: a stream read whole or where needed, and quillet-dump's
// source, still take it for changed. The kernel stamps times by its clock's tick, a few
// milliseconds: the rewrite waits one out.
TEST(BinaryStream, ARewriteThatKeepsTheSizeAndTimeIsAChange) {
  TempFolder folder;
  const auto path = folder.Write("f", std::string(100'000, 'x'));
  BinaryStream stream = BinaryStream::Open(FolderItem(path));
  ByteSource source = ByteSource::Open(path);
  EXPECT_FALSE(stream.Changed());
  EXPECT_FALSE(source.Changed());
  const auto modified = std::filesystem::last_write_time(path);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << "YYYY";
  std::filesystem::last_write_time(path, modified);
  EXPECT_EQ(std::filesystem::file_size(path), 100'000u);
  EXPECT_TRUE(stream.Changed());
  EXPECT_TRUE(source.Changed());
}

TEST(BinaryStream, NamesTheFileEscapedInItsFailureAndGivesTheReasonApart) {
  TempFolder folder;
  try {
    BinaryStream::Open(FolderItem(folder.Path() / "missing\ncaf\xE9"));
    FAIL() << "opened a missing file";
  } catch (const IOException& failure) {
    EXPECT_NE(failure.Message().find("/missing\\ncaf\\xE9: No such file or directory"),
              std::string::npos)
        << failure.Message();
    EXPECT_EQ(failure.Reason(), "No such file or directory");
  }
}

// Files of the kernel's report a length of 0 and have content all the same; a file that is
// empty stays empty.
// Pages mapped one by one with alternating access, so the kernel keeps each as a mapping of its
// own and lists it in /proc/self/smaps: enough of them make that file larger than any first guess.
class SeparateMappings {
 public:
  explicit SeparateMappings(int count) : pages_(count * Page()) {
    block_ = ::mmap(nullptr, pages_, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    for (int i = 1; block_ != MAP_FAILED && i < count; i += 2) {
      ::mprotect(static_cast<char*>(block_) + i * Page(), Page(), PROT_NONE);
    }
  }
  ~SeparateMappings() {
    if (block_ != MAP_FAILED) ::munmap(block_, pages_);
  }

 private:
  static std::size_t Page() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }
  std::size_t pages_;
  void* block_;
};

TEST(BinaryStream, ReadsAFileThatReportsNoLengthToItsEnd) {
  TempFolder folder;
  const SeparateMappings mappings(400);
  const struct {
    std::filesystem::path path;
    std::string begins;
    std::int64_t atLeast;
  } cases[] = {
      {"/proc/self/status", "Name:\t", 100},
      // Larger than the first guess at its size, so the buffer has to grow.
      {"/proc/self/smaps", "", 64 * 1024 + 1},
      {folder.Write("empty", ""), "", 0},
  };
  for (const auto& c : cases) {
    BinaryStream stream = BinaryStream::Open(FolderItem(c.path));
    ASSERT_EQ(stream.Length(), 0) << c.path;
    const Text data = stream.ReadWhole();
    EXPECT_TRUE(data.Bytes().starts_with(c.begins)) << c.path;
    EXPECT_GE(data.ByteCount(), c.atLeast) << c.path;
  }
  EXPECT_EQ(BinaryStream::Open(FolderItem("/proc/self/smaps")).ReadWhole().Bytes().back(), '\n');
}

TEST(BinaryStream, ReadsInChunksThatTellTheProgressAndCanStopTheRead) {
  TempFolder folder;
  const std::int64_t size = 20 << 20;
  const auto path = folder.Write("large", std::string(size, 'x'));
  std::vector<std::pair<std::int64_t, std::int64_t>> told;
  const auto tell = [&](std::int64_t done, std::int64_t total) {
    told.emplace_back(done, total);
    return true;
  };
  EXPECT_EQ(BinaryStream::Open(FolderItem(path)).ReadWhole(tell).ByteCount(), size);
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told.back(), std::make_pair(size, size));
  EXPECT_LT(told.front().first, size);

  const auto stop = [](std::int64_t, std::int64_t) { return false; };
  EXPECT_TRUE(BinaryStream::Open(FolderItem(path)).ReadWhole(stop).IsEmpty());
}

// A sparse file takes no disk, and no memory is touched: the read is refused before it starts.
TEST(BinaryStream, RefusesAFileLargerThanTheMemoryAvailableAndSaysHowMuchItNeeds) {
  TempFolder folder;
  const auto path = folder.Path() / "huge.iso";
  const std::int64_t size = std::int64_t{1} << 40;
  std::ofstream(path).close();
  std::error_code error;
  std::filesystem::resize_file(path, size, error);
  if (error) GTEST_SKIP() << "the disk refused a sparse file of 1 TiB: " << error.message();
  const auto available = AvailableMemory();
  ASSERT_TRUE(available.has_value());
  if (*available >= static_cast<std::uint64_t>(size)) GTEST_SKIP() << "this machine has 1 TiB free";

  try {
    BinaryStream::Open(FolderItem(path)).ReadWhole();
    FAIL() << "read 1 TiB";
  } catch (const IOException& failure) {
    EXPECT_TRUE(failure.Reason().starts_with("needs 1.2 TB of memory, ")) << failure.Reason();
    EXPECT_TRUE(failure.Reason().ends_with(" available")) << failure.Reason();
  }
}

// What the system says is available is never more than it has.
TEST(AvailableMemory, IsAtMostTheMemoryInstalled) {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t total = 0;
  ASSERT_TRUE(meminfo >> key >> total);
  ASSERT_EQ(key, "MemTotal:");
  const auto available = AvailableMemory();
  ASSERT_TRUE(available.has_value());
  EXPECT_GT(*available, 0u);
  EXPECT_LE(*available, total * 1024);
}

TEST(BinaryStream, LeavesNoDescriptorOpen) {
  TempFolder folder;
  const auto path = folder.Write("f", "x");
  const auto before = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  for (int i = 0; i < 10; ++i) {
    BinaryStream::Open(FolderItem(path)).Read(1);
    EXPECT_THROW(BinaryStream::Open(FolderItem(folder.Path())), IOException);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}), before);
}

TEST(FolderItem, NameIsTheLastPartOfThePathEscaped) {
  EXPECT_EQ(FolderItem("/tmp/some folder/ä b.txt").Name().Bytes(), "ä b.txt");
  EXPECT_EQ(FolderItem("/tmp/caf\xE9\n.txt").Name().Bytes(), "caf\\xE9\\n.txt");
}

}  // namespace
}  // namespace quillet
