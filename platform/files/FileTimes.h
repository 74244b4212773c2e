#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace quillet {

// A file's times in nanoseconds since the epoch, from its status.

// When its bytes were last written, as the writer may set it back (touch -r, cp -p, rsync -t).
inline std::int64_t ModifiedOf(const struct stat& status) {
#ifdef __APPLE__
  return status.st_mtimespec.tv_sec * std::int64_t{1'000'000'000} + status.st_mtimespec.tv_nsec;
#else
  return status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec;
#endif
}

// When its bytes or its status last changed, which every write and every setting of the other
// times moves on and no program can set back: a rewrite that keeps the size and the modification
// time still moves it.
inline std::int64_t StatusChangedOf(const struct stat& status) {
#ifdef __APPLE__
  return status.st_ctimespec.tv_sec * std::int64_t{1'000'000'000} + status.st_ctimespec.tv_nsec;
#else
  return status.st_ctim.tv_sec * std::int64_t{1'000'000'000} + status.st_ctim.tv_nsec;
#endif
}

}  // namespace quillet
