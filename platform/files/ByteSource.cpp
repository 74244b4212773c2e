#include "platform/files/ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

[[noreturn]] void Raise(const char* what, const std::string& name, int error) {
  const std::string reason = std::strerror(error);
  throw IOException(std::string(what) + " " + EscapedName(name) + ": " + reason, reason);
}

}  // namespace

ByteSource ByteSource::Open(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Raise("Cannot open", path.string(), errno);
  return ByteSource(descriptor, true, path.string());
}

ByteSource ByteSource::StandardInput() {
  return ByteSource(STDIN_FILENO, false, "standard input");
}

ByteSource::ByteSource(int descriptor, bool owned, std::string name)
    : descriptor_(descriptor), owned_(owned), name_(std::move(name)) {
  struct stat status {};
  const int error = ::fstat(descriptor_, &status) != 0 ? errno
                    : S_ISDIR(status.st_mode)          ? EISDIR
                                                       : 0;
  if (error != 0) {
    if (owned_) ::close(descriptor_);
    Raise("Cannot read", name_, error);
  }
  seekable_ = S_ISREG(status.st_mode);
}

ByteSource::ByteSource(ByteSource&& other) noexcept
    : descriptor_(other.descriptor_),
      owned_(other.owned_),
      seekable_(other.seekable_),
      name_(std::move(other.name_)) {
  other.owned_ = false;
}

ByteSource::~ByteSource() {
  if (owned_) ::close(descriptor_);
}

std::size_t ByteSource::Read(std::uint8_t* into, std::size_t count) {
  for (;;) {
    const ssize_t got = ::read(descriptor_, into, count);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) Raise("Cannot read", name_, errno);
  }
}

std::int64_t ByteSource::Skip(std::int64_t count) {
  // Files of /proc and /sys are regular files that can be moved through but not measured.
  if (seekable_ && ::lseek(descriptor_, count, SEEK_CUR) >= 0) return count;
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

}  // namespace quillet
