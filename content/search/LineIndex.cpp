#include "content/search/LineIndex.h"

#include <algorithm>

namespace quillet {
namespace {

std::uint64_t LineEndsOf(const LineCounter& counter) {
  const LineEndCounts ends = counter.LineEnds();
  return ends.lf + ends.crlf + ends.cr;
}

// A byte within a character lies where the character starts, as quillet-dump's rows have it.
RowIndex CharacterStart(const ContentRows& rows, RowIndex row) {
  return rows.Tag(row) ? rows.CharacterAt(row).first : row;
}

}  // namespace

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

const LineCounter& LineIndex::CounterFor(RowIndex row) const {
  return starts_[static_cast<std::size_t>(row / chunkRows_)];
}

LinePosition LineIndex::At(const RowSource& rows, RowIndex row) const {
  const RowIndex start = CharacterStart(*rows.RowsFor(row, row + 1), row);
  LineCounter counter = CounterFor(start);
  return counter.At(*rows.RowsFor(counter.Counted(), start + 1), start);
}

// The line starts in the last chunk whose start has fewer line ends before it than the line
// has, or just after that chunk: a CR that ends it may have its LF in the next. A row's line is
// at most one more than the row's before it, so the first row of the line is the first whose
// line is not smaller, found by halving the rows between. A character that starts before the
// chunk is on an earlier line.
std::optional<RowIndex> LineIndex::RowOfLine(const RowSource& rows, std::uint64_t line) const {
  if (line == 0 || end_ == 0) return std::nullopt;
  if (line == 1) return 0;
  const auto after = std::partition_point(starts_.begin(), starts_.end(), [&](const auto& start) {
    return LineEndsOf(start) < line - 1;
  });
  const LineCounter& start = *(after - 1);
  const RowIndex from = start.Counted();
  // Past the next chunk's start: its LF (two bytes in UTF-16), and the row after it.
  const RowIndex to = std::min(end_, from + chunkRows_ + 4);
  const std::shared_ptr<const ContentRows> held = rows.RowsFor(from, to);
  RowIndex low = from;
  RowIndex high = to;  // no row before it is known to be on the line or after it
  while (low < high) {
    const RowIndex middle = low + (high - low) / 2;
    const RowIndex character = CharacterStart(*held, middle);
    LineCounter counter = start;
    if (character < from || counter.At(*held, character).line < line) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == to) return std::nullopt;
  return low;
}

// Columns only grow along a line, so the row is found by halving the line's rows.
std::optional<RowIndex> LineIndex::RowAt(const RowSource& rows, LinePosition place) const {
  const std::optional<RowIndex> start = RowOfLine(rows, place.line);
  if (!start) return std::nullopt;
  RowIndex low = *start;
  RowIndex high = RowOfLine(rows, place.line + 1).value_or(end_) - 1;
  while (low < high) {
    const RowIndex middle = low + (high - low) / 2;
    if (At(rows, middle).column < place.column) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::uint64_t LineIndex::Lines(const RowSource& rows) const {
  return end_ == 0 ? 0 : At(rows, end_ - 1).line;
}

}  // namespace quillet
