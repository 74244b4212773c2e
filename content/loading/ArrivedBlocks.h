#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace quillet {

// Which blocks of a file's bytes a read has put in memory so far, for rows shown while the rest
// is read, in any order. One thread marks blocks, any thread asks; a block once marked stays
// so, and its bytes are never written again.
class ArrivedBlocks {
 public:
  static constexpr std::int64_t kBlock = std::int64_t{64} << 10;

  explicit ArrivedBlocks(std::int64_t length);

  std::int64_t Length() const { return length_; }
  // Whether every byte from `from` to `to`, as far as they lie in the file, has arrived.
  bool Holds(std::int64_t from, std::int64_t to) const;
  // Marks the bytes from `from` (a block's start) to `to` (a block's start, or the length)
  // arrived, once they are written.
  void Mark(std::int64_t from, std::int64_t to);
  std::int64_t ArrivedBytes() const { return arrived_.load(std::memory_order_relaxed); }
  // The start of the first block from the one holding `from` on that has not arrived;
  // Length() when there is none.
  std::int64_t NextMissing(std::int64_t from) const;
  // The end of the blocks from `from` on that have not arrived, `limit` at most.
  std::int64_t MissingUntil(std::int64_t from, std::int64_t limit) const;
  // The bytes around `position` that have arrived without a gap: [first, end), empty when
  // `position` has not arrived.
  std::pair<std::int64_t, std::int64_t> RunAround(std::int64_t position) const;

 private:
  bool Has(std::int64_t block) const {
    return (words_[block / 64].load(std::memory_order_acquire) >> (block % 64)) & 1;
  }

  std::int64_t length_;
  std::int64_t blocks_;
  std::unique_ptr<std::atomic<std::uint64_t>[]> words_;
  std::atomic<std::int64_t> arrived_{0};
};

}  // namespace quillet
