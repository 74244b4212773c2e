#pragma once

#include <cstdint>
#include <limits>

#include "content/rows/ContentRows.h"
#include "content/search/CharacterKinds.h"
#include "content/search/KindScanner.h"
#include "content/search/RowRun.h"

namespace quillet {

// The rows of the characters of some kinds among the rows of a ContentRows, found a run at a
// time: each chosen character with all its rows (but those before the row the search starts
// at), characters next to each other in one run. A chosen mojibake run comes with all its rows. The
// characters are those a RowFinder finds, told by the same KindScanner.
class ChosenRows {
 public:
  // Searches the rows from `first` to `end` (or rows.Count(), if less); `rows` must outlive this.
  ChosenRows(const ContentRows& rows, CharacterKinds kinds, RowIndex first,
             RowIndex end = std::numeric_limits<RowIndex>::max(),
             AsciiCharacters ascii = AsciiCharacters::kFound);

  // The next run; a count of 0 once there is none.
  RowRun Next();

 private:
  static constexpr int kBlockRows = 64;

  // Makes the block of up to 64 rows from `start`, where the block before ends, the current one.
  void ReadBlockAt(RowIndex start);
  // Bit i set where row `start + i` belongs to a chosen character, for `count` rows. `carried`
  // says whether the character the first rows continue is chosen, and is left saying it of the
  // block's last character.
  std::uint64_t ChosenIn(RowIndex start, int count, bool& carried);
  // The rows of mojibake runs among `count` rows from `start`: those of the runs that start at
  // `chosenStarts` and of one begun before that goes on to `runEnd`. Keeps where the last ends.
  std::uint64_t RunRows(RowIndex start, int count, std::uint64_t chosenStarts, RowIndex runEnd);

  const ContentRows& rows_;
  KindScanner scanner_;

  RowIndex end_;
  RowIndex next_;  // where the next search begins
  RowIndex blockStart_;
  int blockRows_ = 0;
  std::uint64_t blockChosen_ = 0;
  bool carried_ = false;  // of the character that goes on past the current block
  RowIndex runEnd_ = 0;   // where a chosen mojibake run that goes on past the block ends
};

}  // namespace quillet
