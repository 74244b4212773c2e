/*
 * Keeps a sparse table of places where reading may start, one slot per Stride() blocks. The
 * constructor sizes the table, doubling the stride until there are at most kMostPlaces slots: a
 * file of 40,000 blocks gets stride 2 and 20,000 slots. KeepFrom fills empty slots from rows read
 * in order, and In hands out a copy of a filled slot. Both lock `mutex_` around the table, so they
 * may run on different threads.
 */
#include "content/loading/BlockStarts.h"

#include <algorithm>

#include "content/loading/BlockCache.h"

namespace quillet {

BlockStarts::BlockStarts(const TextEncoding& encoding, std::int64_t length)
    : stateful_(encoding.Stateful()) {
  // Rounded up, so a file of one byte has one block, and an empty file has none and an empty
  // table.
  const std::int64_t blocks = (length + BlockCache::kBlock - 1) / BlockCache::kBlock;
  while ((blocks + stride_ - 1) / stride_ > kMostPlaces) stride_ *= 2;
  places_.resize(static_cast<std::size_t>((blocks + stride_ - 1) / stride_));
  if (!stateful_) fresh_ = std::make_shared<const PieceReader>(encoding);
}

void BlockStarts::KeepFrom(const ContentRows& rows) {
  const std::int64_t spacing = stride_ * BlockCache::kBlock;
  // The first block from the rows' first on with a place to keep; block 0 needs none.
  std::int64_t index = std::max<std::int64_t>(
      (rows.FirstRow() + ContentRows::kReach + spacing - 1) / spacing * stride_, stride_);
  // Stops at the first block whose held bytes begin past the rows' end.
  for (; BlockCache::BaseOf(index) < rows.Count(); index += stride_) {
    const auto slot = static_cast<std::size_t>(index / stride_);
    if (slot >= places_.size()) return;
    {
      // The lock covers only this check, so ReadingStartBetween below runs without holding the
      // mutex.
      const std::lock_guard lock(mutex_);
      if (places_[slot].reader != nullptr) continue;
    }
    const std::int64_t base = BlockCache::BaseOf(index);
    std::optional<ReadingStart> start =
        rows.ReadingStartBetween(base, base + ContentRows::kLookBack);
    if (!start) continue;
    // A set without state needs no converter state, so the shared fresh one is kept in its place.
    if (!stateful_) start->reader = fresh_;
    const std::lock_guard lock(mutex_);
    places_[slot] = std::move(*start);
    ++kept_;
  }
}

std::optional<ReadingStart> BlockStarts::In(std::int64_t index) const {
  if (index % stride_ != 0) return std::nullopt;
  const auto slot = static_cast<std::size_t>(index / stride_);
  const std::lock_guard lock(mutex_);
  if (slot >= places_.size() || places_[slot].reader == nullptr) return std::nullopt;
  return places_[slot];
}

}  // namespace quillet
