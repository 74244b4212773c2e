#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/loading/DemandFile.h"
#include "content/rows/ContentRows.h"
#include "platform/memory/MemoryReservation.h"

namespace quillet {

// Blocks of a file read where it is needed, kept in memory up to a bound, the least recently
// used given up first. Whoever asks never waits: a block not held is read on the cache's own
// thread, the last asked for first, and Arrivals() counts up once it is in. The cache may go at
// any time: its thread, which holds what it uses, ends after the read it is in, even one that
// stays stuck for a while (a hung network mount). While nothing is asked for, the thread checks
// every second whether the file changed (DemandFile::Changed), so that a file truncated or
// rewritten while the user only looks is told of too.
class BlockCache {
 public:
  static constexpr std::int64_t kBlock = std::int64_t{1} << 20;

  // A block's bytes, and those around it that tell how its first and last rows read; or why
  // they could not be read. A block with a bad sector in it is read around it: only the
  // sectors that fail are `unreadable` (their bytes in `bytes` are zeros), and `failure` says
  // why. A block read once the file is known to have changed is `changed`: its bytes would be
  // of another version than the blocks read before; they tell only where the file now ends.
  struct Block {
    Text bytes;
    std::int64_t base = 0;  // the position of the first of `bytes`
    std::string failure;
    ByteRanges unreadable;
    bool changed = false;
  };

  // Keeps at most `reservation`'s bytes of blocks. Raises IOException when no thread can be
  // started to read on.
  BlockCache(std::shared_ptr<const DemandFile> file, std::int64_t capacity,
             MemoryReservation reservation);
  ~BlockCache();
  BlockCache(const BlockCache&) = delete;
  BlockCache& operator=(const BlockCache&) = delete;

  // The first byte held of the block at `index`, and the index of the block held from `base`.
  static std::int64_t BaseOf(std::int64_t index) {
    return std::max<std::int64_t>(index * kBlock - ContentRows::kReach, 0);
  }
  static std::int64_t IndexAt(std::int64_t base) { return (base + ContentRows::kReach) / kBlock; }

  const std::shared_ptr<const DemandFile>& File() const { return file_; }
  // The block that holds byte `position`; null, after asking for it to be read, when it is not
  // held.
  std::shared_ptr<const Block> Find(std::int64_t position);
  // How many blocks have come in so far.
  std::uint64_t Arrivals() const;

 private:
  struct State;
  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<const DemandFile> file_;
  std::shared_ptr<State> state_;
};

}  // namespace quillet
