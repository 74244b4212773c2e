#include "platform/files/BinaryStream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Exceptions.h"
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

TEST(BinaryStream, NamesTheFileInItsFailure) {
  TempFolder folder;
  try {
    BinaryStream::Open(FolderItem(folder.Path() / "missing"));
    FAIL() << "opened a missing file";
  } catch (const IOException& failure) {
    EXPECT_NE(failure.Message().find("missing"), std::string::npos);
    EXPECT_NE(failure.Message().find("No such file"), std::string::npos);
  }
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

TEST(FolderItem, NameIsTheLastPartOfThePath) {
  EXPECT_EQ(FolderItem("/tmp/some folder/ä b.txt").Name().Bytes(), "ä b.txt");
}

}  // namespace
}  // namespace quillet
