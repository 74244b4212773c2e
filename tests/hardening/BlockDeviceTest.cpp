// A block device (here a read-only loop device over a file) opens with its size and is read
// where it is needed; a character device, which has no size and may never end, stays refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QWidget>
#include <array>
#include <cstdio>
#include <string>

#include "tests/hardening/OpeningSession.h"
#include "tests/hardening/ReadGate.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::TempFolder;

constexpr std::size_t kBlockEdge = 1 << 20;

// A read-only loop device over a file, detached when this goes away; an empty path when none
// can be made (not root, no loop devices).
class LoopDevice {
 public:
  explicit LoopDevice(const std::filesystem::path& file) {
    if (::geteuid() != 0) return;
    const std::string command =
        "losetup --find --show --read-only '" + file.string() + "' 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return;
    std::array<char, 256> line{};
    if (std::fgets(line.data(), line.size(), out) != nullptr) device_ = line.data();
    ::pclose(out);
    if (!device_.empty() && device_.back() == '\n') device_.pop_back();
  }
  ~LoopDevice() {
    if (!device_.empty()) std::system(("losetup --detach " + device_).c_str());
  }
  const std::string& Path() const { return device_; }

 private:
  std::string device_;
};

TEST(BlockDevice, OpensWithItsSizeAndIsNotTakenForChanged) {
  TempFolder folder;
  std::string bytes(3 * 1024 * 1024 + 512, 'b');
  bytes.replace(0, 4, "caf\xC3");
  bytes[4] = '\xA9';
  bytes.replace(kBlockEdge - 1, 2, "\xC3\xA9");  // across the edge of the blocks read
  const auto file = folder.Write("disk.img", bytes);
  const LoopDevice loop(file);
  if (loop.Path().empty()) GTEST_SKIP() << "no loop device: this needs root and /dev/loop-control";

  testing::OpeningSession session;
  EXPECT_EQ(session.Open(loop.Path()), "a window of 3146240 rows, \"3,146,240 bytes\"");
  ContentWindow& window = session.Front();
  EXPECT_EQ(window.CountsLabel().GetText().Bytes().substr(0, 14), "Read as needed");
  EXPECT_EQ(window.ContentList().CellTextAt(3, 3).Bytes(), "\xC3\xA9");
  // The last block is read once asked for.
  EXPECT_TRUE(testing::ProcessEventsUntil(
      [&] { return window.ContentList().CellTextAt(3146239, 3).Bytes() == "b"; },
      std::chrono::seconds(10)));
  // Rows across the edge of two blocks are copied once both are read, the window saying so
  // meanwhile.
  QApplication::clipboard()->setText("before");
  window.ContentList().SelectRange(kBlockEdge - 2, kBlockEdge + 1);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  const std::string copied =
      "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n"
      "1048574\t98\t62\tb\t62\n1048575\t195\tC3\té\tE9\n1048576\t169\tA9\t\t⦙⦙\n"
      "1048577\t98\t62\tb\t62\n";
  if (QApplication::clipboard()->text().toStdString() != copied) {
    EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "Copying once the rows are read…");
  }
  EXPECT_TRUE(testing::ProcessEventsUntil(
      [&] { return QApplication::clipboard()->text().toStdString() == copied; },
      std::chrono::seconds(10)));
  EXPECT_EQ(session.Details(), "");
  // The watch measures the device as it measured it at the opening.
  const auto waited = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  testing::ProcessEventsUntil([&] { return std::chrono::steady_clock::now() > waited; },
                              std::chrono::seconds(10));
  EXPECT_FALSE(window.ChangeLabel().Widget()->isVisible());
}

TEST(BlockDevice, ACharacterDeviceIsStillRefused) {
  testing::OpeningSession session;
  EXPECT_EQ(session.Open("/dev/zero"), "no window, said \"Error accessing file.\"");
  EXPECT_EQ(session.Details(), "zero — Not a regular file");
}

}  // namespace
}  // namespace quillet
