#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "content/rows/ContentRows.h"

namespace quillet {

// Where reading through a set's converter may start in the blocks of a file read where it is
// needed (BlockCache), as reads that go through the file in order (the count, a find) pass
// them. Without it a block's rows go on only from the few blocks before it in the cache, so in
// a set with state (or a run with no byte that starts a character whatever comes before it) the
// rows far from the start would never be known. One place in every Stride() blocks is kept,
// so that their memory stays bounded however large the file: the rows of a block between go on
// from the block with the place. Safe to use from several threads.
class BlockStarts {
 public:
  // The most places kept: a converter with its state takes up to a KiB or so.
  static constexpr std::int64_t kMostPlaces = std::int64_t{1} << 15;

  // For a file of `length` bytes read in `encoding`, which must be of Kind::Converter.
  BlockStarts(const TextEncoding& encoding, std::int64_t length);

  // Keeps the places in the blocks whose first bytes `rows` read, read in order.
  void KeepFrom(const ContentRows& rows);
  // Where reading may start in the block at `index`, if a read in order has passed it.
  std::optional<ReadingStart> In(std::int64_t index) const;
  // How many blocks apart the places are: 1 for files up to kMostPlaces blocks.
  std::int64_t Stride() const { return stride_; }
  // How many places have been kept so far: more tells that rows not known may be now.
  std::size_t Kept() const { return kept_; }

 private:
  bool stateful_;
  std::int64_t stride_ = 1;
  // In a set without state a place needs no state: they all share a converter afresh.
  std::shared_ptr<const PieceReader> fresh_;
  mutable std::mutex mutex_;
  std::vector<ReadingStart> places_;  // of blocks 0, stride_, 2 × stride_...; none without reader
  std::atomic<std::size_t> kept_ = 0;
};

}  // namespace quillet
