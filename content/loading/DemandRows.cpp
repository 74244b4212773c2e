#include "content/loading/DemandRows.h"

#include "content/loading/ArrivingRows.h"

namespace quillet {

DemandRows::DemandRows(std::shared_ptr<BlockCache> cache, const TextEncoding& encoding,
                       SpaceNames names, bool lowByteFirst)
    : cache_(std::move(cache)),
      encoding_(encoding),
      names_(std::move(names)),
      lowByteFirst_(lowByteFirst) {}

std::shared_ptr<const BlockCache::Block> DemandRows::BlockOf(RowIndex row) const {
  if (row < 0 || row >= Count()) return nullptr;
  return cache_->Find(row);
}

std::shared_ptr<const ContentRows> DemandRows::RowsOf(RowIndex row) const {
  const std::shared_ptr<const BlockCache::Block> block = BlockOf(row);
  if (block == nullptr || !block->failure.empty()) return nullptr;
  std::shared_ptr<const ContentRows> rows;
  for (const Made& made : made_) {
    if (made.block == block) rows = made.rows;
  }
  if (rows == nullptr) {
    const std::int64_t end = block->base + block->bytes.ByteCount();
    const FileSlice slice{block->bytes, block->base, end >= Count(), lowByteFirst_};
    rows = std::make_shared<const ContentRows>(slice, encoding_, names_);
    made_[next_] = {block, rows};
    next_ = (next_ + 1) % made_.size();
  }
  // A file that shrank since it was opened gave a block short of the row.
  return row >= rows->FirstRow() && row < rows->Count() ? rows : nullptr;
}

Text DemandRows::CellText(RowIndex row, int column, std::size_t maxCharacters) const {
  if (column == ContentRows::kPosition)
    return row < Count() ? ContentRows::PositionCell(row) : Text();
  if (const auto rows = RowsOf(row)) return rows->CellText(row, column, maxCharacters);
  if (column != ContentRows::kDecimal) return {};
  const auto block = BlockOf(row);
  return Text(block != nullptr && !block->failure.empty() ? kUnreadable : ArrivingRows::kPending);
}

bool DemandRows::Tag(RowIndex row) const {
  const auto rows = RowsOf(row);
  return rows != nullptr && rows->Tag(row);
}

Text DemandRows::CopiedText(RowIndex row) const {
  const auto rows = RowsOf(row);
  return rows != nullptr ? rows->CopiedText(row) : Text();
}

Text DemandRows::CellTooltip(RowIndex row, int column) const {
  if (const auto rows = RowsOf(row)) return rows->CellTooltip(row, column);
  const auto block = BlockOf(row);
  return block != nullptr ? Text(block->failure) : Text();
}

Text DemandRows::SpokenCellText(RowIndex row, int column) const {
  if (const auto rows = RowsOf(row)) return rows->SpokenCellText(row, column);
  return CellText(row, column);
}

}  // namespace quillet
