/*
 * Keeps one bit per 64 KiB block in atomic words, so each range question tests the bits of the
 * blocks it touches.
 */
#include "content/loading/ArrivedBlocks.h"

#include <algorithm>

namespace quillet {

// The count rounds up, so a partial last block gets its own bit: a length of 65537 makes two
// blocks.
ArrivedBlocks::ArrivedBlocks(std::int64_t length)
    : length_(length),
      blocks_((length + kBlock - 1) / kBlock),
      words_(std::make_unique<std::atomic<std::uint64_t>[]>(
          static_cast<std::size_t>(blocks_ / 64 + 1))) {}

bool ArrivedBlocks::Holds(std::int64_t from, std::int64_t to) const {
  from = std::max<std::int64_t>(from, 0);
  to = std::min(to, length_);
  // Checks each block from the one holding `from` through the one holding byte to-1; `to` is
  // clamped to the length first.
  for (std::int64_t block = from / kBlock; block * kBlock < to; ++block) {
    if (!Has(block)) return false;
  }
  return true;
}

void ArrivedBlocks::Mark(std::int64_t from, std::int64_t to) {
  for (std::int64_t block = from / kBlock; block * kBlock < to; ++block) {
    // Release: whoever sees the bit sees the bytes written before it.
    words_[block / 64].fetch_or(std::uint64_t{1} << (block % 64), std::memory_order_release);
  }
  arrived_.fetch_add(to - from, std::memory_order_relaxed);
}

std::int64_t ArrivedBlocks::NextMissing(std::int64_t from) const {
  for (std::int64_t block = std::max<std::int64_t>(from, 0) / kBlock; block < blocks_; ++block) {
    if (!Has(block)) return block * kBlock;
  }
  return length_;
}

std::pair<std::int64_t, std::int64_t> ArrivedBlocks::RunAround(std::int64_t position) const {
  std::int64_t block = position / kBlock;
  if (position < 0 || block >= blocks_ || !Has(block)) return {position, position};
  while (block > 0 && Has(block - 1)) --block;
  return {block * kBlock, NextMissing(position)};
}

std::int64_t ArrivedBlocks::MissingUntil(std::int64_t from, std::int64_t limit) const {
  std::int64_t block = from / kBlock;
  while (block < blocks_ && block * kBlock < limit && !Has(block)) ++block;
  return std::min({block * kBlock, limit, length_});
}

}  // namespace quillet
