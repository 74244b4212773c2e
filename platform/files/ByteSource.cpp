/*
 * Reads bytes from a file descriptor that is either opened here and closed on destruction, or
 * standard input borrowed without closing, while position_ counts from where reading began. The
 * constructor refuses folders and descriptors it cannot stat, and records a regular file's size
 * and times so that Changed can compare them later; for anything else size_ stays -1. Read, Skip
 * and ReadAt retry on EINTR and raise IOException naming the source. Skip and ReadAt use the
 * system position where the descriptor can seek, and where it cannot they fall back to reading
 * through or to returning nothing.
 */
#include "platform/files/ByteSource.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/Exceptions.h"
#include "platform/files/FileTimes.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

[[noreturn]] void Raise(const char* what, const std::string& name, const std::string& reason) {
  throw IOException(std::string(what) + " " + EscapedName(name) + ": " + reason, reason);
}

}  // namespace

ByteSource ByteSource::Open(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Raise("Cannot open", path.string(), std::strerror(errno));
  return ByteSource(descriptor, true, path.string());
}

ByteSource ByteSource::StandardInput() { return ByteSource(STDIN_FILENO, false, "standard input"); }

ByteSource::ByteSource(int descriptor, bool owned, std::string name)
    : descriptor_(descriptor), owned_(owned), name_(std::move(name)) {
  struct stat status {};
  // errno is taken right after fstat fails, before another call can change it; a folder opens but
  // is refused here with EISDIR.
  const int error = ::fstat(descriptor_, &status) != 0 ? errno
                    : S_ISDIR(status.st_mode)          ? EISDIR
                                                       : 0;
  if (error != 0) {
    // The descriptor is closed only when owned, so standard input is left open even when refused.
    if (owned_) ::close(descriptor_);
    Raise("Cannot read", name_, std::strerror(error));
  }
  if (S_ISREG(status.st_mode)) {
    size_ = status.st_size;
    modified_ = ModifiedOf(status);
    statusChanged_ = StatusChangedOf(status);
  }
}

bool ByteSource::Changed() const {
  struct stat status {};
  // A size_ of -1 (not a regular file) gives false without asking the system.
  return size_ >= 0 && ::fstat(descriptor_, &status) == 0 &&
         (status.st_size != size_ || ModifiedOf(status) != modified_ ||
          StatusChangedOf(status) != statusChanged_);
}

ByteSource::ByteSource(ByteSource&& other) noexcept
    : descriptor_(other.descriptor_),
      owned_(other.owned_),
      position_(other.position_),
      name_(std::move(other.name_)),
      size_(other.size_),
      modified_(other.modified_),
      statusChanged_(other.statusChanged_) {
  // The moved-from object no longer owns the descriptor, so its destructor will not close it.
  other.owned_ = false;
}

ByteSource::~ByteSource() {
  if (owned_) ::close(descriptor_);
}

std::size_t ByteSource::Read(std::uint8_t* into, std::size_t count) {
  for (;;) {
    // A negative result with EINTR loops to read again; 0 is returned as the end.
    const ssize_t got = ::read(descriptor_, into, count);
    if (got >= 0) {
      position_ += got;
      return static_cast<std::size_t>(got);
    }
    if (errno != EINTR) {
      Raise("Cannot read", name_,
            std::string(std::strerror(errno)) + " at byte " + std::to_string(position_));
    }
  }
}

std::int64_t ByteSource::Skip(std::int64_t count) {
  // Regular files, block devices and the files of /proc and /sys (which cannot be measured) move
  // at once; pipes and terminals refuse, and are read through.
  if (::lseek(descriptor_, count, SEEK_CUR) >= 0) {
    position_ += count;
    return count;
  }
  // A device refuses a position past its end, where it has nothing to read.
  if (errno == EINVAL && ::lseek(descriptor_, 0, SEEK_END) >= 0) {
    // position_ still moves by the whole count, so later ReadAt positions stay measured from where
    // reading began.
    position_ += count;
    return count;
  }
  // A 64 KiB buffer on the stack takes the bytes a stream drops.
  std::array<std::uint8_t, 1 << 16> dropped;
  std::int64_t done = 0;
  while (done < count) {
    const auto wanted = std::min<std::int64_t>(count - done, std::ssize(dropped));
    const std::size_t got = Read(dropped.data(), static_cast<std::size_t>(wanted));
    if (got == 0) break;
    done += static_cast<std::int64_t>(got);
  }
  return done;
}

std::optional<std::size_t> ByteSource::ReadAt(std::int64_t position, std::uint8_t* into,
                                              std::size_t count) {
  const off_t here = ::lseek(descriptor_, 0, SEEK_CUR);
  if (here < 0) return std::nullopt;
  // Reading may have begun partway into the descriptor, so the gap between the system offset and
  // position_ maps a position onto the file: here 100, position_ 40 and position 10 give offset
  // 70.
  const off_t at = here - position_ + position;
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got =
        ::pread(descriptor_, into + done, count - done, at + static_cast<off_t>(done));
    if (got == 0) break;
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (errno == ESPIPE) {
      return std::nullopt;
    } else if (errno != EINTR) {
      Raise("Cannot read", name_,
            std::string(std::strerror(errno)) + " at byte " + std::to_string(position));
    }
  }
  return done;
}

bool ByteSource::WouldWait() const {
  pollfd waiting{.fd = descriptor_, .events = POLLIN, .revents = 0};
  // A zero timeout checks without waiting; 0 ready descriptors means nothing has arrived.
  return ::poll(&waiting, 1, 0) == 0;
}

}  // namespace quillet
