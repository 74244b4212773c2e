#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/TempFiles.h"

namespace quillet::testing {

// A file that reads as `source` does but for the faults asked for, on a file system of its own
// (faulty_file.py over FUSE, as a damaged disk or a hung network mount behaves), unmounted when
// this goes away, its held reads let go first. Mounting needs /dev/fuse, root and fusepy.
class FaultyMount {
 public:
  struct Faults {
    std::optional<std::pair<std::int64_t, std::int64_t>> bad;  // [from, to) fails with EIO
    std::optional<std::int64_t> hang;  // reads that touch it or beyond wait for Release
  };

  FaultyMount(const std::filesystem::path& source, const Faults& faults);
  ~FaultyMount();
  FaultyMount(const FaultyMount&) = delete;
  FaultyMount& operator=(const FaultyMount&) = delete;

  // Empty when the file is there, else why there is none.
  const std::string& Unavailable() const { return unavailable_; }
  std::filesystem::path File() const { return folder_.Path() / "mount" / "file.bin"; }
  // Lets the held reads, and those to come, go on.
  void Release() const;

 private:
  TempFolder folder_;
  pid_t server_ = -1;
  std::string unavailable_;
};

}  // namespace quillet::testing
