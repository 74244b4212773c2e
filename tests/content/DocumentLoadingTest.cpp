/*
 * Checks that LoadDocument returns a regular file's bytes unchanged and throws IOException for
 * anything that is not a readable regular file. It also checks that SizeText groups digits by
 * thousands, and that ContentRows over a file just past 2 GiB still reaches and decodes its last
 * row.
 */
#include "content/loading/DocumentLoading.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "content/rows/ContentRows.h"
#include "platform/Exceptions.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::TempFolder;

TEST(DocumentLoading, ReadsEveryByte) {
  TempFolder folder;
  // The length argument keeps the embedded NUL; built from a C string, the text would stop after
  // "a".
  const std::string bytes("a\0\xFF\xC3\xA9", 5);
  EXPECT_EQ(LoadDocument(FolderItem(folder.Write("f.bin", bytes))).Bytes(), bytes);
  EXPECT_EQ(LoadDocument(FolderItem(folder.Write("empty", ""))).ByteCount(), 0);
}

TEST(DocumentLoading, RefusesWhatIsNoReadableFile) {
  TempFolder folder;
  const auto pipe = folder.Path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(folder.Path() / "folder");
  std::filesystem::create_symlink(folder.Path() / "gone", folder.Path() / "dangling");

  // The named pipe has no writer: opening it must neither block nor succeed.
  for (const char* name : {"missing", "folder", "pipe", "dangling"}) {
    EXPECT_THROW(LoadDocument(FolderItem(folder.Path() / name)), IOException) << name;
  }
}

TEST(DocumentLoading, RefusesAnUnreadableFile) {
  // Root is not held back by permission bits, so the load would succeed and the expected throw
  // would never come.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file; run as a normal user to check this";
  TempFolder folder;
  const auto file = folder.Write("secret", "x");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  EXPECT_THROW(LoadDocument(FolderItem(file)), IOException);
}

TEST(DocumentLoading, SizeTextGroupsThousands) {
  EXPECT_EQ(SizeText(0).Bytes(), "0 bytes");
  EXPECT_EQ(SizeText(999).Bytes(), "999 bytes");
  EXPECT_EQ(SizeText(1'000'000).Bytes(), "1,000,000 bytes");
  EXPECT_EQ(SizeText(4'294'967'296).Bytes(), "4,294,967,296 bytes");
}

TEST(DocumentLoading, AFileBeyondTwoGibibytesShowsItsLastRow) {
  TempFolder folder;
  const auto path = folder.Path() / "sparse";
  // 2^31 + 3 = 2147483651 bytes, so the last row index, 2147483650, does not fit in a signed
  // 32-bit int.
  const std::int64_t size = (std::int64_t{1} << 31) + 3;
  const int descriptor = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(descriptor, 0);
  // Truncating to size - 1 leaves a hole of zero bytes without writing them. The one byte written
  // at offset size - 1 makes the file size bytes long and ends it in the lead byte 0xC3 with
  // nothing after it.
  const bool made = ::ftruncate(descriptor, size - 1) == 0 && ::pwrite(descriptor, "\xC3", 1, size - 1) == 1;
  ::close(descriptor);
  // Some file systems or disks cannot hold a sparse file of this length, so the test skips rather
  // than fails.
  if (!made) GTEST_SKIP() << "the disk refused a sparse file of " << size << " bytes";

  const ContentRows rows(LoadDocument(FolderItem(path)), Encodings::UTF8(), {"space", "nbsp"});
  ASSERT_EQ(rows.Count(), size);
  // Column 2 shows the raw byte C3 and column 4 shows U+FFFD, because a lead byte with no
  // continuation decodes as invalid.
  EXPECT_EQ(rows.CellText(size - 1, 0).Bytes(), "2147483650");
  EXPECT_EQ(rows.CellText(size - 1, 2).Bytes(), "C3");
  EXPECT_EQ(rows.CellText(size - 1, 4).Bytes(), "FFFD");
  EXPECT_FALSE(rows.Tag(size - 1));
}

}  // namespace
}  // namespace quillet
