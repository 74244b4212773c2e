// Reads in progress at once: each file's memory is counted before the next is accepted, and a
// window whose read is stuck closes at once while the other windows go on answering.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <array>
#include <fstream>
#include <memory>
#include <regex>

#include "platform/memory/AvailableMemory.h"
#include "tests/hardening/ChildProcess.h"
#include "tests/hardening/MemoryLimitedGroup.h"
#include "tests/hardening/OpeningSession.h"
#include "tests/hardening/ReadGate.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::OpeningSession;
using testing::ProcessEventsUntil;
using testing::ReadGate;
using testing::TempFolder;

constexpr std::int64_t kMiB = 1 << 20;

std::filesystem::path SparseFile(const TempFolder& folder, const char* name, std::int64_t size) {
  const auto path = folder.Path() / name;
  std::ofstream(path).close();
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size));
  return path;
}

bool AnyReading() {
  for (DesktopWindow* window : DesktopWindow::OpenWindows()) {
    if (auto* content = dynamic_cast<ContentWindow*>(window); content && content->IsReading()) {
      return true;
    }
  }
  return false;
}

// Four files of 70 MiB under a limit of 400 MiB: a file is read whole while it takes at most a
// quarter of the memory available, so the first fits, and the second too unless the program
// itself takes much (a sanitizer's build). Their reads are held at their first byte, so none has
// filled its memory yet when the next file is opened; had the memory of the reads in progress
// not been counted, all four would have been read whole. The later files are read where they
// are needed instead. The reads are held from within the child: a fork while other threads run
// may copy a lock one of them holds (a sanitizer's allocator has such locks).
TEST(ConcurrentReads, FilesOpenedAtOnceCountTheMemoryOfTheReadsInProgress) {
  const testing::MemoryLimitedGroup group(400 * kMiB);
  if (!group.Unavailable().empty())
    GTEST_SKIP() << "no memory limit to test under: " << group.Unavailable();
  TempFolder folder;
  const std::array<const char*, 4> names{"a.bin", "b.bin", "c.bin", "d.bin"};
  for (const char* name : names) SparseFile(folder, name, 70 * kMiB);
  if (!ReadGate(folder.Path() / names[0], 0).Available())
    GTEST_SKIP() << "holding reads needs fanotify and CAP_SYS_ADMIN";

  const std::string outcome = testing::RunInChild([&] {
    if (!group.Join()) return std::string("cannot join the group");
    std::vector<std::unique_ptr<ReadGate>> gates;
    for (const char* name : names) {
      gates.push_back(std::make_unique<ReadGate>(folder.Path() / name, 0));
      if (!gates.back()->Available()) return std::string("cannot hold the reads of ") + name;
    }
    OpeningSession session;
    std::string said;
    for (const char* name : names) {
      said += name + std::string(": ") + session.StartOpening(folder.Path() / name);
      said += " (" + session.Details() + ")\n";
    }
    for (auto& gate : gates) gate->Release();
    if (!ProcessEventsUntil([] { return !AnyReading(); }, std::chrono::seconds(30))) {
      return said + "the reads never ended";
    }
    for (DesktopWindow* window : DesktopWindow::OpenWindows()) {
      said += "then " + static_cast<ContentWindow*>(window)->SizeLabel().GetText().ToUTF8() + "\n";
    }
    return said;
  });
  const std::regex expected(
      R"re(a\.bin: a window of 0 rows, "Reading… 0 %" \(\)
b\.bin: a window of 0 rows, "(Reading… 0 %|73,400,320 bytes)" \(\)
c\.bin: a window of 0 rows, "73,400,320 bytes" \(\)
d\.bin: a window of 0 rows, "73,400,320 bytes" \(\)
(then 73,400,320 bytes
){4})re");
  EXPECT_TRUE(std::regex_match(outcome, expected)) << outcome;
}

// Memory another program holds, mapped and written to at once. It is not taken through the
// allocator: under AddressSanitizer the allocator would also write a shadow of an eighth of it,
// when taken and again when given back, which the limit would count against the program tested.
class OtherProgramsMemory {
 public:
  explicit OtherProgramsMemory(std::size_t bytes)
      : bytes_(bytes),
        at_(::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0)) {}
  ~OtherProgramsMemory() {
    if (at_ != MAP_FAILED) ::munmap(at_, bytes_);
  }
  OtherProgramsMemory(const OtherProgramsMemory&) = delete;
  OtherProgramsMemory& operator=(const OtherProgramsMemory&) = delete;

  bool Held() const { return at_ != MAP_FAILED; }

 private:
  std::size_t bytes_;
  void* at_;
};

// Another program takes most of the memory left while a file is read whole: the read finds the
// memory short as it goes, stops, and the file is read where it is needed instead; without that,
// the rest of the read would have taken more than the limit leaves, and the kernel would have
// ended the program.
TEST(ConcurrentReads, AReadWholeThatFindsMemoryShortGoesOnWhereItIsNeeded) {
  const testing::MemoryLimitedGroup group(std::int64_t{1} << 30);
  if (!group.Unavailable().empty())
    GTEST_SKIP() << "no memory limit to test under: " << group.Unavailable();
  TempFolder folder;
  const auto path = SparseFile(folder, "a.bin", 200 * kMiB);
  if (!ReadGate(path, 0).Available())
    GTEST_SKIP() << "holding reads needs fanotify and CAP_SYS_ADMIN";

  const std::string outcome = testing::RunInChild([&] {
    if (!group.Join()) return std::string("cannot join the group");
    ReadGate gate(path, 2);
    OpeningSession session;
    std::string said = session.StartOpening(path) + "\n";
    if (!gate.WaitUntilHolding(std::chrono::seconds(30))) return said + "the read never began";
    // The other program: all but a little of what is left, far less than the read still needs.
    const OtherProgramsMemory other(AvailableMemory().value_or(0) - 110 * kMiB);
    if (!other.Held()) return said + "the other program could not take its memory";
    gate.Release();
    if (!ProcessEventsUntil([] { return !AnyReading(); }, std::chrono::seconds(30))) {
      return said + "the read never ended";
    }
    ContentWindow& window = session.Front();
    ProcessEventsUntil([&] { return window.ContentList().RowCount() > 0; },
                       std::chrono::seconds(30));
    return said + "then " + std::to_string(window.ContentList().RowCount()) + " rows, \"" +
           window.SizeLabel().GetText().ToUTF8() + "\", " + session.Details();
  });
  // How far the read came before the gate held it depends on the machine's load; what matters is
  // that it ended, whole, in a program still running.
  EXPECT_TRUE(outcome.starts_with("a window of ")) << outcome;
  EXPECT_TRUE(outcome.ends_with("\nthen 209715200 rows, \"209,715,200 bytes\", ")) << outcome;
}

// Whether End in `window`, a window of three rows, selects its last row at once.
bool AnswersEnd(ContentWindow& window) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QApplication::sendEvent(window.Widget()->focusWidget(), &press);
  ProcessEventsUntil([] { return true; }, std::chrono::seconds(1));
  return window.ContentList().SelectedRowIndex() == 2;
}

// Whether `window` is gone soon after Close, leaving one window.
bool ClosesAtOnce(ContentWindow& window) {
  window.HandleMenuCommand("FileClose");
  return ProcessEventsUntil(
      [&] {
        DesktopWindow::DestroyClosedWindows();
        return DesktopWindow::OpenWindows().size() == 1;
      },
      std::chrono::seconds(10));
}

// A read stuck in one read() (a hung network mount) holds no one up: its window closes at once,
// the other windows answer keys meanwhile, and the read frees its memory once it comes back.
TEST(ConcurrentReads, AWindowWhoseReadIsStuckClosesWhileTheOthersAnswer) {
  TempFolder folder;
  const auto stuck = SparseFile(folder, "stuck.iso", 64 * kMiB);
  ReadGate gate(stuck, 1);
  if (!gate.Available()) GTEST_SKIP() << "holding reads needs fanotify and CAP_SYS_ADMIN";
  OpeningSession session;
  ASSERT_EQ(session.Open(folder.Write("other.txt", "abc")), "a window of 3 rows, \"3 bytes\"");
  ContentWindow& other = session.Front();
  const std::int64_t residentBefore = testing::ProcessStatusBytes("VmRSS");

  session.StartOpening(stuck);
  ContentWindow& reading = session.Front();
  ASSERT_NE(&reading, &other);
  ASSERT_TRUE(gate.WaitUntilHolding(std::chrono::seconds(30)));
  EXPECT_TRUE(ClosesAtOnce(reading));
  EXPECT_TRUE(AnswersEnd(other));
  EXPECT_EQ(gate.Reads(), 2) << "the read was held all along";

  gate.Release();
  EXPECT_TRUE(ProcessEventsUntil(
      [&] { return testing::ProcessStatusBytes("VmRSS") < residentBefore + 16 * kMiB; },
      std::chrono::seconds(10)))
      << "the abandoned read kept its memory";
  EXPECT_EQ(gate.Reads(), 2) << "the abandoned read went on";
}

// Descriptors of this process open on `file`.
int DescriptorsOn(const std::filesystem::path& file) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) == file) ++count;
  }
  return count;
}

// A file whose opening is stuck (a hung network mount) holds no one up either: its window says
// so, the other windows answer keys, it closes at once, and the file is closed once the opening
// comes back.
TEST(ConcurrentReads, AWindowWhoseOpeningIsStuckClosesWhileTheOthersAnswer) {
  TempFolder folder;
  const auto stuck = folder.Write("stuck.txt", "stuck");
  ReadGate gate(stuck, 0, testing::HeldReads::What::kOpenings);
  if (!gate.Available()) GTEST_SKIP() << "holding openings needs fanotify and CAP_SYS_ADMIN";
  OpeningSession session;
  ASSERT_EQ(session.Open(folder.Write("other.txt", "abc")), "a window of 3 rows, \"3 bytes\"");
  ContentWindow& other = session.Front();

  EXPECT_EQ(session.AskToOpen(stuck), "a window of 0 rows, \"Opening…\"");
  ContentWindow& opening = session.Front();
  ASSERT_NE(&opening, &other);
  ASSERT_TRUE(gate.WaitUntilHolding(std::chrono::seconds(30)));
  EXPECT_TRUE(AnswersEnd(other));
  EXPECT_TRUE(opening.IsReading());
  EXPECT_TRUE(ClosesAtOnce(opening));

  gate.Release();
  EXPECT_TRUE(
      ProcessEventsUntil([&] { return DescriptorsOn(stuck) == 0; }, std::chrono::seconds(10)))
      << "the abandoned opening kept the file open";
}

}  // namespace
}  // namespace quillet
