#include <gtest/gtest.h>

#include <QFile>

#include "platform/files/QtPath.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::TempFolder;

QString AsQtShowsIt(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// What the open-file dialog hands back for a file whose name, or whose folder's name, is no
// UTF-8 leads to that very file.
TEST(NativePath, FindsTheBytesOfNamesThatAreNoUTF8) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "old\xE8");
  const auto nested = folder.Write("old\xE8/caf\xE9.txt", "x");
  const auto plain = folder.Write("plain \xC3\xA9.txt", "x");
  ASSERT_NE(AsQtShowsIt(nested).toStdString(), nested.native()) << "Qt kept the bytes itself";

  EXPECT_EQ(NativePath(AsQtShowsIt(nested)), nested);
  EXPECT_EQ(NativePath(AsQtShowsIt(plain)), plain);
  // A name Qt cannot tell apart from another's is left as Qt has it: no guess.
  folder.Write("old\xE8/caf\xE8.txt", "y");
  EXPECT_EQ(NativePath(AsQtShowsIt(nested)).native(), AsQtShowsIt(nested).toStdString());
  EXPECT_EQ(NativePath(AsQtShowsIt(folder.Path() / "missing")), folder.Path() / "missing");
}

}  // namespace
}  // namespace quillet
