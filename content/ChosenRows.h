#pragma once

#include <array>

#include "content/CharacterKinds.h"
#include "content/ContentRows.h"

namespace quillet {

// Rows next to each other: [first, first + count).
struct RowRun {
  RowIndex first = 0;
  RowCount count = 0;
};

// The rows of the characters of some kinds among the rows of a ContentRows, found a run at a
// time, as they come from CharacterAt: each chosen character with all its rows (but those before
// the row the search starts at), characters next to each other in one run.
class ChosenRows {
 public:
  // Searches the rows from `first` to rows.Count(); `rows` must outlive this.
  ChosenRows(const ContentRows& rows, CharacterKinds kinds, RowIndex first);

  // The next run; a count of 0 once there is none.
  RowRun Next();

 private:
  bool Chosen(const CharacterSpan& character) const {
    return IsOfKinds(kinds_, character.codePoint, character.invalid);
  }
  // The first row from `row` on that is not a byte of an ASCII character of no chosen kind,
  // the one kind of character a byte tells alone.
  RowIndex SkipUnchosenAscii(RowIndex row) const;

  const ContentRows& rows_;
  CharacterKinds kinds_;
  RowIndex next_;
  // In UTF-8 and the single-byte sets a byte below 80 is a character of its own, its code point.
  bool asciiBytesAreCharacters_;
  std::array<bool, 0x80> asciiChosen_{};
  bool anyAsciiChosen_ = false;
};

}  // namespace quillet
