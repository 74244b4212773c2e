#include "content/search/LineIndex.h"

#include <algorithm>

namespace quillet {

LineIndex::LineIndex(const TextEncoding& encoding, bool lowByteFirst, RowCount chunkRows)
    : chunkRows_(chunkRows), counter_(encoding, lowByteFirst) {}

void LineIndex::Add(const ContentRows& rows, RowIndex to) {
  while (end_ < to) {
    if (end_ % chunkRows_ == 0) starts_.push_back(counter_);
    const RowIndex next = std::min(to, (end_ / chunkRows_ + 1) * chunkRows_);
    counter_.PassTo(rows, next);
    end_ = next;
  }
}

LinePosition LineIndex::At(const RowSource& rows, RowIndex row) const {
  const auto chunk = static_cast<std::size_t>(row / chunkRows_);
  const RowIndex start = static_cast<RowIndex>(chunk) * chunkRows_;
  LineCounter counter = starts_[chunk];
  return counter.At(*rows.RowsFor(start, row + 1), row);
}

}  // namespace quillet
