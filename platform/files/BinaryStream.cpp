#include "platform/files/BinaryStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

[[noreturn]] void Raise(const std::filesystem::path& path, const char* what, const std::string& reason) {
  throw IOException(std::string(what) + " " + EscapedName(path.native()) + ": " + reason, reason);
}

}  // namespace

BinaryStream BinaryStream::Open(const FolderItem& file) {
  // O_NONBLOCK keeps a named pipe without a writer from blocking the open; the descriptor is
  // given up at once unless it is a regular file, where the flag has no effect.
  const int descriptor = ::open(file.Path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) Raise(file.Path(), "Cannot open", std::strerror(errno));
  struct stat status {};
  const bool measured = ::fstat(descriptor, &status) == 0;
  const char* reason = !measured                    ? std::strerror(errno)
                       : S_ISDIR(status.st_mode)    ? std::strerror(EISDIR)
                       : !S_ISREG(status.st_mode)   ? "Not a regular file"
                                                    : nullptr;
  if (reason != nullptr) {
    ::close(descriptor);
    Raise(file.Path(), "Cannot read", reason);
  }
  return BinaryStream(descriptor, file.Path());
}

BinaryStream::BinaryStream(BinaryStream&& other) noexcept
    : descriptor_(other.descriptor_), path_(std::move(other.path_)) {
  other.descriptor_ = -1;
}

BinaryStream::~BinaryStream() { Close(); }

void BinaryStream::Fail(const char* what, int error) const { Raise(path_, what, std::strerror(error)); }

std::int64_t BinaryStream::Length() const {
  struct stat status {};
  if (descriptor_ < 0) Fail("Cannot measure", EBADF);
  if (::fstat(descriptor_, &status) != 0) Fail("Cannot measure", errno);
  return status.st_size;
}

Text BinaryStream::Read(std::int64_t count) {
  if (descriptor_ < 0) Fail("Cannot read", EBADF);
  std::shared_ptr<ByteBuffer> buffer;
  try {
    buffer = ByteBuffer::Allocate(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
  } catch (const std::bad_alloc&) {
    Fail("Not enough memory to read", ENOMEM);
  }
  std::size_t done = 0;
  while (done < buffer->Size()) {
    const ssize_t got = ::read(descriptor_, buffer->Data() + done, buffer->Size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("Cannot read", errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  buffer->ShrinkTo(done);
  return Text::FromBuffer(std::move(buffer), 0, static_cast<std::int64_t>(done));
}

void BinaryStream::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

}  // namespace quillet
