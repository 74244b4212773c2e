/*
 * Writes a buffer to standard output in a loop that resumes after partial writes and EINTR,
 * raising OutputClosed on EPIPE and OutputFailed otherwise.
 */
#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillet {

void WriteToStandardOutput(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EPIPE) {
      throw OutputClosed();
    } else if (errno != EINTR) {
      throw OutputFailed{std::strerror(errno)};
    }
  }
}

}  // namespace quillet
