#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/BinaryStream.h"
#include "platform/text/Text.h"

namespace quillet {

// Ranges of bytes [from, to), in order.
using ByteRanges = std::vector<std::pair<std::int64_t, std::int64_t>>;

// A file read where it is needed, never whole: a disk, or a file larger than the memory the
// system can give. Any thread may read from it while others do. The file is watched, never
// trusted: every read checks that it is still the file opened, so that no bytes read after a
// change go unnoticed.
class DemandFile {
 public:
  // The least a disk reads or fails to read.
  static constexpr std::int64_t kSector = 512;

  explicit DemandFile(BinaryStream stream);

  std::int64_t Length() const { return length_; }
  const std::filesystem::path& Path() const { return stream_.Path(); }
  // The bytes from `from` to `to` (within Length()), read into fresh memory; fewer where the
  // file now ends. Raises IOException, naming the file and the byte, when the read fails.
  Text Read(std::int64_t from, std::int64_t to) const;
  // Bytes [from, to) as far as a disk with bad sectors gives them: a read that fails is made
  // again in halves, down to the sector, so that only the sectors that fail are lost. Those are
  // added to `unreadable` ([from, to), in order, adjoining ones joined) and read as zeros; the
  // first failure's reason goes to `failure`.
  Text ReadAround(std::int64_t from, std::int64_t to, ByteRanges& unreadable,
                  std::string& failure) const;
  // Looks whether the file changed since it was opened, as each read does.
  void Check() const;
  // Whether a read or a check has found the file changed since it was opened.
  bool Changed() const { return changed_.load(std::memory_order_relaxed); }

 private:
  // Memory for the bytes from `base` on.
  struct Into {
    std::uint8_t* data;
    std::int64_t base;
  };
  void ReadInto(Into into, std::int64_t from, std::int64_t to, ByteRanges& unreadable) const;
  void Split(Into into, std::int64_t from, std::int64_t to, ByteRanges& unreadable) const;

  BinaryStream stream_;
  std::int64_t length_;
  mutable std::atomic<bool> changed_{false};
};

}  // namespace quillet
