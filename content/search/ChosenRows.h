#pragma once

#include <array>
#include <cstdint>

#include "content/rows/ContentRows.h"
#include "content/search/CharacterKinds.h"

namespace quillet {

// Rows next to each other: [first, first + count).
struct RowRun {
  RowIndex first = 0;
  RowCount count = 0;
};

// The rows of the characters of some kinds among the rows of a ContentRows, found a run at a
// time: each chosen character with all its rows (but those before the row the search starts
// at), characters next to each other in one run.
//
// Rows are read 64 at a time. Where characters start comes from the rows' tags, a block at once;
// a start whose byte tells its kind alone (an ASCII byte, or any byte from 80 on when non-ASCII
// characters are chosen) needs nothing more, and the rest are asked of the rows one by one.
// Blocks of ASCII bytes of no chosen kind, the bulk of most files, are passed over eight bytes
// at a time.
class ChosenRows {
 public:
  // Searches the rows from `first` to rows.Count(); `rows` must outlive this.
  ChosenRows(const ContentRows& rows, CharacterKinds kinds, RowIndex first);

  // The next run; a count of 0 once there is none.
  RowRun Next();

 private:
  static constexpr int kBlockRows = 64;

  // Makes the block that holds `row` the current one; blocks are read in order.
  void ReadBlockOf(RowIndex row);
  // Bit i set where row `start + i` belongs to a chosen character, for `count` rows. `carried`
  // says whether the character the first rows continue is chosen, and is left saying it of the
  // block's last character.
  std::uint64_t ChosenIn(RowIndex start, int count, bool& carried) const;
  // Bit i set where the byte of row `start + i` does not rule out a chosen character.
  std::uint64_t Candidates(RowIndex start, int count) const;
  // Whether the character that starts at `row` is chosen.
  bool ChosenAt(RowIndex row) const;

  const ContentRows& rows_;
  CharacterKinds kinds_;
  // In UTF-8 and the single-byte sets a byte below 80 is a character of its own, its code point,
  // and a byte from 80 on starts no ASCII character.
  bool asciiBytesAreCharacters_;
  std::array<bool, 256> candidate_{};  // by byte
  bool anyAsciiChosen_ = false;

  RowIndex next_;  // where the next search begins
  RowIndex blockStart_;
  int blockRows_ = 0;
  std::uint64_t blockChosen_ = 0;
  bool carried_ = false;  // of the character that goes on past the current block
};

}  // namespace quillet
