#pragma once

#include <cstdint>
#include <optional>

#include "content/rows/ContentRows.h"
#include "content/search/LineEnds.h"

namespace quillet {

// Where a character lies as an editor counts: its line is 1 + the line ends before it (LF,
// CRLF as one, CR alone, in the rows' character set, so that UTF-16 line ends count), its column
// 1 + the characters between the line's start and it. A byte-order mark that starts the file is
// no character of its first line.
struct LinePosition {
  std::uint64_t line = 1;
  std::uint64_t column = 1;
  friend bool operator==(const LinePosition&, const LinePosition&) = default;
};

// The line and column of rows asked for in order, through the rows of a file given in order
// (the whole file, or slice after slice as quillet-dump reads it): line ends are counted sixteen
// bytes at a time, and characters only from the last line end before a row asked for, so that
// rows far apart cost little more than the count of their line ends.
class LineCounter {
 public:
  LineCounter(const TextEncoding& encoding, bool lowByteFirst);

  // The line and column of `row`, from FirstRow() to Count() of `rows`, no row before the last
  // one asked for or passed. Rows of one slice and the next go on where the first left off.
  LinePosition At(const ContentRows& rows, RowIndex row);
  // Counts up to `row` without asking for its position: the end of a slice.
  void PassTo(const ContentRows& rows, RowIndex row);
  // The last row asked for or passed: no row before it may be asked for.
  RowIndex Counted() const { return counted_; }
  // The line ends before the last row asked for or passed.
  LineEndCounts LineEnds() const { return ends_.Counts(); }

 private:
  // Where the line ends last in [from, to): the row after that line end, or none. A CR at
  // to - 1 whose LF is at `to` has not ended its line yet.
  std::optional<RowIndex> LastLineStart(const ContentRows& rows, RowIndex from, RowIndex to) const;
  // The characters that start in [from, to), the mark that starts the file aside.
  static std::uint64_t CharactersIn(const ContentRows& rows, RowIndex from, RowIndex to);
  // Whether the character at `row` is a line feed.
  bool LineFeedAt(const ContentRows& rows, RowIndex row) const;

  bool utf16_;
  LineEndCounter ends_;
  RowIndex counted_ = 0;      // the rows before it are counted
  RowIndex fed_ = 0;          // the bytes before it went to ends_ (whole units in UTF-16)
  std::uint64_t column_ = 1;  // of the row counted_
};

}  // namespace quillet
