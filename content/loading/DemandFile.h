#pragma once

#include <atomic>
#include <cstdint>

#include "platform/files/BinaryStream.h"
#include "platform/text/Text.h"

namespace quillet {

// A file read where it is needed, never whole: a disk, or a file larger than the memory the
// system can give. Any thread may read from it while others do. The file is watched, never
// trusted: every read checks that it is still the file opened, so that no bytes read after a
// change go unnoticed.
class DemandFile {
 public:
  explicit DemandFile(BinaryStream stream);

  std::int64_t Length() const { return length_; }
  const std::filesystem::path& Path() const { return stream_.Path(); }
  // The bytes from `from` to `to` (within Length()), read into fresh memory; fewer where the
  // file now ends. Raises IOException, naming the file and the byte, when the read fails.
  Text Read(std::int64_t from, std::int64_t to) const;
  // Looks whether the file changed since it was opened, as each read does.
  void Check() const;
  // Whether a read or a check has found the file changed since it was opened.
  bool Changed() const { return changed_.load(std::memory_order_relaxed); }

 private:
  BinaryStream stream_;
  std::int64_t length_;
  mutable std::atomic<bool> changed_{false};
};

}  // namespace quillet
