#include "content/loading/DemandRows.h"

#include <algorithm>

#include "content/loading/ArrivingRows.h"

namespace quillet {

DemandRows::DemandRows(std::shared_ptr<BlockCache> cache, const TextEncoding& encoding,
                       SpaceNames names, bool lowByteFirst,
                       std::shared_ptr<const BlockStarts> starts)
    : cache_(std::move(cache)),
      encoding_(encoding),
      names_(std::move(names)),
      lowByteFirst_(lowByteFirst),
      starts_(std::move(starts)) {}

std::shared_ptr<const BlockCache::Block> DemandRows::BlockOf(RowIndex row) const {
  if (row < 0 || row >= Count()) return nullptr;
  return cache_->Find(row);
}

std::shared_ptr<const ContentRows> DemandRows::RowsOf(RowIndex row) const {
  const std::shared_ptr<const Block> block = BlockOf(row);
  const std::shared_ptr<const ContentRows> rows = block != nullptr && !block->unreadable.empty()
                                                      ? RowsBetweenBadSectors(block, row)
                                                      : RowsOfBlock(block, ChainedBlocks());
  // A file that shrank since it was opened gave a block short of the row.
  return rows != nullptr && row >= rows->FirstRow() && row < rows->Count() ? rows : nullptr;
}

std::int64_t DemandRows::ChainedBlocks() const {
  return starts_ != nullptr ? std::max(kChainedBlocks, starts_->Stride() - 1) : kChainedBlocks;
}

std::optional<ReadingStart> DemandRows::PlaceKeptIn(const Block& block) const {
  if (starts_ == nullptr || block.base == 0) return std::nullopt;
  return starts_->In(BlockCache::IndexAt(block.base));
}

std::shared_ptr<const ContentRows> DemandRows::RowsOfBlock(
    const std::shared_ptr<const Block>& block, std::int64_t chained) const {
  if (block == nullptr || !block->failure.empty() || block->bytes.IsEmpty() || block->changed) {
    return nullptr;
  }
  // In a set read through its converter, a block's rows go on from a place kept in it, or from
  // the rows of the block before where they are at hand, so that its first rows are known too.
  const bool throughConverter = encoding_.GetKind() == TextEncoding::Kind::Converter;
  std::optional<ReadingStart> start = throughConverter ? PlaceKeptIn(*block) : std::nullopt;
  const bool goesOn = throughConverter && !start && block->base > 0 && chained > 0;
  const auto blockBefore =
      goesOn ? BlockOf(block->base + ContentRows::kReach - 1) : std::shared_ptr<const Block>();
  const std::size_t placesKept = PlacesKept();
  for (const Made& made : made_) {
    // Rows not all known are made again once the block before is in, or more places are kept.
    if (made.block == block && made.from == block->base &&
        (made.whole || (made.before == blockBefore && made.placesKept == placesKept))) {
      return made.rows;
    }
  }
  if (blockBefore != nullptr) {
    if (const auto before = RowsOfBlock(blockBefore, chained - 1)) {
      start = before->ReadingStartBetween(block->base, block->base + ContentRows::kLookBack);
    }
  }
  const bool whole = !throughConverter || block->base == 0 || start.has_value();
  const std::int64_t end = block->base + block->bytes.ByteCount();
  const FileSlice slice{block->bytes, block->base, end >= Count(), lowByteFirst_};
  auto rows = std::make_shared<const ContentRows>(slice, encoding_, names_, std::move(start));
  Keep({block, block->base, rows, whole, blockBefore, placesKept});
  return rows;
}

// Around a bad sector, the bytes read between two that failed read as a file of their own:
// nothing is made up of what could not be read.
std::shared_ptr<const ContentRows> DemandRows::RowsBetweenBadSectors(
    const std::shared_ptr<const Block>& block, RowIndex row) const {
  if (block->bytes.IsEmpty() || block->changed) return nullptr;
  std::int64_t from = block->base;
  std::int64_t to = block->base + block->bytes.ByteCount();
  const bool reachesEnd = to >= Count();
  for (const auto& [badFrom, badTo] : block->unreadable) {
    if (row >= badFrom && row < badTo) return nullptr;
    if (badTo <= row) from = badTo;
    if (badFrom > row) to = std::min(to, badFrom);
  }
  for (const Made& made : made_) {
    if (made.block == block && made.from == from) return made.rows;
  }
  // The zeros before a bad sector's end stand for nothing: they only tell that no character
  // goes on across it.
  const std::int64_t start = from == block->base ? from : from - ContentRows::kReach;
  const FileSlice slice{block->bytes.Middle(start - block->base, to - start), start,
                        reachesEnd || to < block->base + block->bytes.ByteCount(), lowByteFirst_};
  auto rows = std::make_shared<const ContentRows>(slice, encoding_, names_);
  Keep({block, from, rows, true, nullptr, 0});
  return rows;
}

void DemandRows::Keep(Made made) const {
  made_[next_] = std::move(made);
  next_ = (next_ + 1) % made_.size();
}

Text DemandRows::CellText(RowIndex row, int column, std::size_t maxCharacters) const {
  if (column == ContentRows::kPosition)
    return row < Count() ? ContentRows::PositionCell(row) : Text();
  if (const auto rows = RowsOf(row)) return rows->CellText(row, column, maxCharacters);
  if (column != ContentRows::kDecimal) return {};
  const auto block = BlockOf(row);
  if (block == nullptr) return Text(ArrivingRows::kPending);
  if (!block->failure.empty()) return Text(kUnreadable);
  const bool past = row >= block->base + block->bytes.ByteCount();
  if (block->changed && !past) return Text(kChanged);
  // Rows of a set read through its converter wait for the block before theirs.
  return Text(past ? kGone : ArrivingRows::kPending);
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
