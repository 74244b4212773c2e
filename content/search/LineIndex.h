#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/rows/RowSource.h"
#include "content/search/LinePositions.h"

namespace quillet {

// The line and column of any row of a file, once its rows have been counted through in order
// (as the window's counts go): the count's state is kept at the start of each chunk of rows, so
// that a row costs a count over at most one chunk.
class LineIndex {
 public:
  LineIndex(const TextEncoding& encoding, bool lowByteFirst, RowCount chunkRows);

  // Counts the rows [End(), to) of `rows`, which hold them.
  void Add(const ContentRows& rows, RowIndex to);
  // The rows counted so far: from 0 to here.
  RowIndex End() const { return end_; }
  // The place of `row`, before End(), read from `rows`: a byte within a character is where the
  // character is. Raises IOException when they cannot be read.
  LinePosition At(const RowSource& rows, RowIndex row) const;
  // The count at the start of the chunk that holds `row`, before End(), for a count on to it
  // through rows held elsewhere: it starts at Counted().
  const LineCounter& CounterFor(RowIndex row) const;
  // The first row of line `line` (counted from 1), read from `rows`; none for a line that no row
  // before End() starts, line 0 included. Raises IOException when the rows cannot be read.
  std::optional<RowIndex> RowOfLine(const RowSource& rows, std::uint64_t line) const;
  // The first row of the character at `place`, or the line's last row where the line is
  // shorter; none for a line that no row before End() starts. Raises IOException as RowOfLine.
  std::optional<RowIndex> RowAt(const RowSource& rows, LinePosition place) const;
  // The lines that the rows before End() are on: the last one's line, 0 for none.
  std::uint64_t Lines(const RowSource& rows) const;

 private:
  RowCount chunkRows_;
  std::vector<LineCounter> starts_;  // at each multiple of chunkRows_ counted
  LineCounter counter_;
  RowIndex end_ = 0;
};

}  // namespace quillet
