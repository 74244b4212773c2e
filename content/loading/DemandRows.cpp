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
  const std::shared_ptr<const ContentRows> rows = RowsOfBlock(BlockOf(row), kChainedBlocks);
  // A file that shrank since it was opened gave a block short of the row.
  return rows != nullptr && row >= rows->FirstRow() && row < rows->Count() ? rows : nullptr;
}

std::shared_ptr<const ContentRows> DemandRows::RowsOfBlock(
    const std::shared_ptr<const Block>& block, int chained) const {
  if (block == nullptr || !block->failure.empty()) return nullptr;
  // In a set read through its converter, a block's rows go on from the rows of the block before
  // where they are at hand, so that its first rows are known too.
  const bool throughConverter = encoding_.GetKind() == TextEncoding::Kind::Converter;
  const bool goesOn = throughConverter && block->base > 0 && chained > 0;
  const auto blockBefore =
      goesOn ? BlockOf(block->base + ContentRows::kReach - 1) : std::shared_ptr<const Block>();
  for (const Made& made : made_) {
    // Rows not all known are made again once the block before is in.
    if (made.block == block && (made.whole || made.before == blockBefore)) return made.rows;
  }
  std::optional<ReadingStart> start;
  if (blockBefore != nullptr) {
    if (const auto before = RowsOfBlock(blockBefore, chained - 1)) {
      start = before->ReadingStartBetween(block->base, block->base + ContentRows::kLookBack);
    }
  }
  const bool whole = !throughConverter || block->base == 0 || start.has_value();
  const std::int64_t end = block->base + block->bytes.ByteCount();
  const FileSlice slice{block->bytes, block->base, end >= Count(), lowByteFirst_};
  auto rows = std::make_shared<const ContentRows>(slice, encoding_, names_, std::move(start));
  made_[next_] = {block, rows, whole, blockBefore};
  next_ = (next_ + 1) % made_.size();
  return rows;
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

}  // namespace quillet
