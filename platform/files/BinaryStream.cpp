#include "platform/files/BinaryStream.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/fs.h>
#elif defined(__APPLE__)
#include <sys/disk.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/Exceptions.h"
#include "platform/files/FileTimes.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

// Large enough that the calls cost nothing beside the copying, small enough that a stop asked
// for between two reads comes at once.
constexpr std::int64_t kChunk = std::int64_t{8} << 20;
// Where a file that reports no length starts.
constexpr std::int64_t kFirstGuess = std::int64_t{64} << 10;

[[noreturn]] void Raise(const std::filesystem::path& path, const char* what,
                        const std::string& reason) {
  throw IOException(std::string(what) + " " + EscapedName(path.native()) + ": " + reason, reason);
}

// The size of what `descriptor` opens: a regular file's length, or the capacity of a block
// device (a disk, a partition, a loop device), which its status leaves at 0; -1 when the
// device does not tell it.
std::int64_t SizeOf(int descriptor, const struct stat& status) {
  if (!S_ISBLK(status.st_mode)) return status.st_size;
#if defined(BLKGETSIZE64)
  std::uint64_t bytes = 0;
  return ::ioctl(descriptor, BLKGETSIZE64, &bytes) == 0 ? static_cast<std::int64_t>(bytes) : -1;
#elif defined(DKIOCGETBLOCKCOUNT)
  std::uint64_t blocks = 0;
  std::uint32_t blockSize = 0;
  if (::ioctl(descriptor, DKIOCGETBLOCKCOUNT, &blocks) != 0 ||
      ::ioctl(descriptor, DKIOCGETBLOCKSIZE, &blockSize) != 0) {
    return -1;
  }
  return static_cast<std::int64_t>(blocks * blockSize);
#else
  return -1;
#endif
}

BinaryStream::Identity IdentityOf(const struct stat& status, std::int64_t size) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          size, ModifiedOf(status), StatusChangedOf(status)};
}

}  // namespace

BinaryStream BinaryStream::Open(const FolderItem& file) {
  // O_NONBLOCK keeps a named pipe without a writer from blocking the open; the descriptor is
  // given up at once unless it is a regular file, where the flag has no effect.
  const int descriptor = ::open(file.Path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) Raise(file.Path(), "Cannot open", std::strerror(errno));
  struct stat status {};
  const bool measured = ::fstat(descriptor, &status) == 0;
  const std::int64_t size = measured ? SizeOf(descriptor, status) : -1;
  const char* reason = !measured                 ? std::strerror(errno)
                       : S_ISDIR(status.st_mode) ? std::strerror(EISDIR)
                       : !S_ISREG(status.st_mode) && !S_ISBLK(status.st_mode) ? "Not a regular file"
                       : size < 0 ? "the device does not tell its size"
                                  : nullptr;
  if (reason != nullptr) {
    ::close(descriptor);
    Raise(file.Path(), "Cannot read", reason);
  }
#ifdef POSIX_FADV_SEQUENTIAL
  // Files are read from start to end, in large reads: told so, the kernel reads further ahead,
  // which keeps a disk streaming at its own speed while the program copies.
  ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  return BinaryStream(descriptor, file.Path(), IdentityOf(status, size), S_ISBLK(status.st_mode));
}

BinaryStream::BinaryStream(BinaryStream&& other) noexcept
    : descriptor_(other.descriptor_),
      path_(std::move(other.path_)),
      identity_(other.identity_),
      device_(other.device_) {
  other.descriptor_ = -1;
}

BinaryStream::~BinaryStream() { Close(); }

void BinaryStream::Fail(const char* what, const std::string& reason) const {
  Raise(path_, what, reason);
}

std::int64_t BinaryStream::Length() const {
  struct stat status {};
  if (descriptor_ < 0) Fail("Cannot measure", std::strerror(EBADF));
  if (::fstat(descriptor_, &status) != 0) Fail("Cannot measure", std::strerror(errno));
  const std::int64_t size = SizeOf(descriptor_, status);
  if (size < 0) Fail("Cannot measure", std::strerror(errno));
  return size;
}

BinaryStream::Buffer BinaryStream::Allocate(std::int64_t count) const {
  std::string shortfall;
  std::optional<Buffer> buffer =
      TryAllocate(count, shortfall, MemoryReservation::Share::kAllButMargin);
  if (!buffer) Fail("Cannot read", shortfall);
  return std::move(*buffer);
}

std::optional<BinaryStream::Buffer> BinaryStream::TryAllocate(
    std::int64_t count, std::string& shortfall, MemoryReservation::Share share) const {
  const auto bytes = static_cast<std::uint64_t>(std::max<std::int64_t>(count, 0));
  std::optional<MemoryReservation> reservation = MemoryReservation::Take(bytes, shortfall, share);
  if (!reservation) return std::nullopt;
  try {
    return Buffer{ByteBuffer::Allocate(static_cast<std::size_t>(bytes)), std::move(*reservation)};
  } catch (const std::bad_alloc&) {
    shortfall = "not enough memory for " + ByteSizeText(count).ToUTF8();
    return std::nullopt;
  }
}

std::int64_t BinaryStream::ReadAt(std::uint8_t* into, std::int64_t count,
                                  std::int64_t offset) const {
  if (descriptor_ < 0) Fail("Cannot read", std::strerror(EBADF));
  std::int64_t done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(descriptor_, into + done, static_cast<std::size_t>(count - done), offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      Fail("Cannot read", std::strerror(errno) + (" at byte " + std::to_string(offset + done)));
    if (got == 0) break;
    done += got;
  }
  return done;
}

void BinaryStream::Prefetch(std::int64_t offset, std::int64_t count) const {
#ifdef POSIX_FADV_WILLNEED
  if (descriptor_ >= 0) ::posix_fadvise(descriptor_, offset, count, POSIX_FADV_WILLNEED);
#endif
}

std::int64_t BinaryStream::Fill(Buffer& buffer, std::int64_t done, std::int64_t total,
                                const Progress& progress) {
  if (descriptor_ < 0) Fail("Cannot read", std::strerror(EBADF));
  const auto size = static_cast<std::int64_t>(buffer.bytes->Size());
  while (done < size) {
    const auto wanted = static_cast<std::size_t>(std::min(size - done, kChunk));
    const ssize_t got = ::read(descriptor_, buffer.bytes->Data() + done, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("Cannot read", std::strerror(errno));
    if (got == 0) break;
    done += got;
    buffer.reservation.SetFilled(static_cast<std::uint64_t>(done));
    if (progress && !progress(done, total)) return -1;
  }
  return done;
}

Text BinaryStream::Read(std::int64_t count) {
  Buffer buffer = Allocate(count);
  const std::int64_t done = Fill(buffer, 0, count, {});
  buffer.bytes->ShrinkTo(static_cast<std::size_t>(done));
  return Text::FromBuffer(std::move(buffer.bytes), 0, done);
}

Text BinaryStream::ReadWhole(const Progress& progress) {
  const std::int64_t length = Length();
  if (length == 0) return ReadToEnd(progress);
  Buffer buffer = Allocate(length);
  const std::int64_t done = Fill(buffer, 0, length, progress);
  if (done < 0) return Text();
  buffer.bytes->ShrinkTo(static_cast<std::size_t>(done));
  return Text::FromBuffer(std::move(buffer.bytes), 0, done);
}

// Files of the kernel's (/proc, /sys) report no length: the buffer doubles until the read ends.
Text BinaryStream::ReadToEnd(const Progress& progress) {
  Buffer buffer = Allocate(kFirstGuess);
  std::int64_t done = 0;
  for (;;) {
    done = Fill(buffer, done, 0, progress);
    if (done < 0) return Text();
    if (done < static_cast<std::int64_t>(buffer.bytes->Size())) break;
    Buffer larger = Allocate(done * 2);
    std::memcpy(larger.bytes->Data(), buffer.bytes->Data(), static_cast<std::size_t>(done));
    larger.reservation.SetFilled(static_cast<std::uint64_t>(done));
    buffer = std::move(larger);
  }
  buffer.bytes->ShrinkTo(static_cast<std::size_t>(done));
  return Text::FromBuffer(std::move(buffer.bytes), 0, done);
}

bool BinaryStream::Changed() const {
  if (identity_.size == 0) return false;
  struct stat status {};
  if (descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 &&
      IdentityOf(status, SizeOf(descriptor_, status)) != identity_) {
    return true;
  }
  // A device's path tells no size: its descriptor did above.
  return ::stat(path_.c_str(), &status) == 0 &&
         IdentityOf(status, S_ISBLK(status.st_mode) ? identity_.size : status.st_size) != identity_;
}

void BinaryStream::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

}  // namespace quillet
