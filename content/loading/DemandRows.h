#pragma once

#include <array>
#include <memory>

#include "content/loading/BlockCache.h"
#include "content/rows/ContentRows.h"
#include "platform/controls/ListRows.h"

namespace quillet {

// The rows of a file read where they are needed: every row is there from the start, numbered,
// and a row shows its cells once the block that holds it is in the cache (BlockCache), which
// the asking starts to read. Until then it shows as pending, as rows do while a file is read
// whole (ArrivingRows); a block that could not be read shows kUnreadable, with the reason as
// the tooltip. For the interface thread alone.
class DemandRows final : public ListRows {
 public:
  static constexpr const char* kUnreadable = "unreadable";

  DemandRows(std::shared_ptr<BlockCache> cache, const TextEncoding& encoding, SpaceNames names,
             bool lowByteFirst);

  RowCount Count() const override { return cache_->File()->Length(); }
  Text CellText(RowIndex row, int column, std::size_t maxCharacters = kWholeCell) const override;
  bool Tag(RowIndex row) const override;
  Text CopiedText(RowIndex row) const override;
  RowIndex RowStartingWith(std::string_view typed) const override {
    return ContentRows::RowStartingWith(typed, 0, Count());
  }
  Text CellTooltip(RowIndex row, int column) const override;
  Text SpokenCellText(RowIndex row, int column) const override;

  // The rows of the block that holds `row`, with all they need around them; null while the
  // block is read, or when it could not be.
  std::shared_ptr<const ContentRows> RowsOf(RowIndex row) const;

 private:
  // The block of `row`, asked for when it is not in the cache.
  std::shared_ptr<const BlockCache::Block> BlockOf(RowIndex row) const;

  std::shared_ptr<BlockCache> cache_;
  const TextEncoding& encoding_;
  SpaceNames names_;
  bool lowByteFirst_;
  // The rows of the blocks last shown: the list asks for every cell of a screen at once.
  struct Made {
    std::shared_ptr<const BlockCache::Block> block;
    std::shared_ptr<const ContentRows> rows;
  };
  mutable std::array<Made, 4> made_;
  mutable std::size_t next_ = 0;
};

}  // namespace quillet
