#pragma once

#include <array>
#include <memory>

#include "content/loading/BlockCache.h"
#include "content/loading/BlockStarts.h"
#include "content/rows/ContentRows.h"
#include "platform/controls/ListRows.h"

namespace quillet {

// The rows of a file read where they are needed: every row is there from the start, numbered,
// and a row shows its cells once the block that holds it is in the cache (BlockCache), which
// the asking starts to read. Until then it shows as pending, as rows do while a file is read
// whole (ArrivingRows); a block that could not be read shows kUnreadable, with the reason as
// the tooltip, a row the file no longer holds (it shrank) kGone, and one whose bytes were read
// after the file changed kChanged: no version of the file is shown beside another. For the
// interface thread alone.
class DemandRows final : public ListRows {
 public:
  static constexpr const char* kUnreadable = "unreadable";
  // A row past the end of a file that shrank since it was opened.
  static constexpr const char* kGone = "gone";
  // A row whose block was read after the file changed, which would show another version.
  static constexpr const char* kChanged = "changed";

  // In a set read through its converter, a block's rows go on from the block before where it
  // is in the cache, or from the place `starts` keeps in it, when given.
  DemandRows(std::shared_ptr<BlockCache> cache, const TextEncoding& encoding, SpaceNames names,
             bool lowByteFirst, std::shared_ptr<const BlockStarts> starts = nullptr);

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
  using Block = BlockCache::Block;
  // The rows of the blocks last shown: the list asks for every cell of a screen at once.
  struct Made {
    std::shared_ptr<const Block> block;
    std::int64_t from;  // where the bytes read around a bad sector begin
    std::shared_ptr<const ContentRows> rows;
    // Whether the rows are all known, and else the block before they were made with and the
    // places kept then: another block before, or a place kept since, may tell them.
    bool whole;
    std::shared_ptr<const Block> before;
    std::size_t placesKept;
  };

  // The block of `row`, asked for when it is not in the cache.
  std::shared_ptr<const Block> BlockOf(RowIndex row) const;
  // The rows of `block`, going on from up to `chained` blocks before it.
  std::shared_ptr<const ContentRows> RowsOfBlock(const std::shared_ptr<const Block>& block,
                                                 std::int64_t chained) const;
  // How far back a block's rows may go on from: the first rows of a block read in a blink, or
  // to the last block with a place kept.
  std::int64_t ChainedBlocks() const;
  static constexpr std::int64_t kChainedBlocks = 2;
  // Where reading may start in `block`, kept by a read in order.
  std::optional<ReadingStart> PlaceKeptIn(const Block& block) const;
  std::size_t PlacesKept() const { return starts_ != nullptr ? starts_->Kept() : 0; }
  // The rows of `row` in a block with bytes that could not be read.
  std::shared_ptr<const ContentRows> RowsBetweenBadSectors(
      const std::shared_ptr<const Block>& block, RowIndex row) const;
  void Keep(Made made) const;

  std::shared_ptr<BlockCache> cache_;
  const TextEncoding& encoding_;
  SpaceNames names_;
  bool lowByteFirst_;
  std::shared_ptr<const BlockStarts> starts_;
  mutable std::array<Made, 4> made_;
  mutable std::size_t next_ = 0;
};

}  // namespace quillet
