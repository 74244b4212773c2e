/*
 * Turns the scanner's per-row bits into runs of chosen rows, one block of up to 64 rows at a time.
 * ReadBlockAt fills a block's mask through ChosenIn, which widens each chosen start over its
 * continuation rows and, for mojibake, adds RunRows' run rows. Next finds the first set bit and
 * counts the set bits after it, reading further blocks while a run reaches a block's end. carried_
 * and runEnd_ take a character or run from one block into the next, so blocks are read forward
 * only.
 */
#include "content/search/ChosenRows.h"

#include <algorithm>
#include <bit>

namespace quillet {

ChosenRows::ChosenRows(const ContentRows& rows, CharacterKinds kinds, RowIndex first, RowIndex end,
                       AsciiCharacters ascii)
    : rows_(rows),
      scanner_(rows, kinds, ascii),
      // An end before the start leaves no rows to search.
      end_(std::max(std::max(first, rows.FirstRow()), std::min(end, rows.Count()))),
      next_(std::max(first, rows.FirstRow())),
      blockStart_(next_) {
  // The search may start inside a character.
  if (next_ < end_ && rows.Tag(next_)) {
    // A tagged row continues a character, so that character's kinds decide what the first block
    // carries in; one that starts at row 0 is the file's first, where U+FEFF is the mark.
    const CharacterSpan character = rows.CharacterAt(next_);
    carried_ = IsOfKinds(kinds, character.codePoint, character.invalid, character.first == 0);
  }
}

RowRun ChosenRows::Next() {
  const RowIndex end = end_;
  RowIndex first = next_;
  for (;; first = blockStart_ + blockRows_) {
    if (first >= blockStart_ + blockRows_) {
      // No chosen character goes on into the rows passed over.
      if (!carried_ && runEnd_ <= first) first = scanner_.SkipForward(first, end);
      if (first >= end) {
        next_ = end;
        return {end, 0};
      }
      ReadBlockAt(first);
    }
    // Bits below `first` are shifted out; the shift is under 64, as `first` lies inside the block
    // here.
    const std::uint64_t ahead = blockChosen_ >> (first - blockStart_);
    if (ahead != 0) {
      first += std::countr_zero(ahead);
      break;
    }
  }
  RowIndex last = first;
  for (;;) {
    if (last >= blockStart_ + blockRows_) ReadBlockAt(last);
    const auto offset = static_cast<int>(last - blockStart_);
    // Bits past blockRows_ are clear, as ChosenIn masks them, so a run stops at a short block's
    // end.
    last += std::countr_one(blockChosen_ >> offset);
    // Only a run that fills the block to its last row may go on into the next one, unless the
    // search ends there.
    if (last < blockStart_ + blockRows_ || last >= end) break;
  }
  next_ = last;
  return {first, last - first};
}

void ChosenRows::ReadBlockAt(RowIndex start) {
  blockStart_ = start;
  blockRows_ = static_cast<int>(std::min<RowCount>(kBlockRows, end_ - start));
  blockChosen_ = ChosenIn(start, blockRows_, carried_);
}

std::uint64_t ChosenRows::ChosenIn(RowIndex start, int count, bool& carried) {
  const std::uint64_t chosenStarts = scanner_.StartsIn(start, count);
  const RowIndex runEnd = runEnd_;
  // Nothing chosen starts here and nothing goes on into the block, so no row is chosen and
  // `carried` stays false.
  if (chosenStarts == 0 && !carried && runEnd <= start) return 0;
  const std::uint64_t continued = rows_.TagMask(start, count);
  const std::uint64_t starts = ~continued & LowBits(count);
  // The rows before the first start continue the character carried over.
  std::uint64_t chosen = carried ? LowBits(std::countr_zero(starts)) : 0;
  for (std::uint64_t left = chosenStarts; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    // A start at bit 3 with bits 4 and 5 continued gives length 3, bits 3 to 5; a start at bit 63
    // takes length 1 and avoids a shift by 64.
    const int length = 1 + (i + 1 < 64 ? std::countr_one(continued >> (i + 1)) : 0);
    chosen |= LowBits(i + length) & ~LowBits(i);
  }
  // The highest start's character is the one that may go on past the block; a block with no start
  // is all one character and leaves `carried` as it was.
  if (starts != 0) carried = (chosen >> (63 - std::countl_zero(starts)) & 1) != 0;
  if (scanner_.ChoosesRuns()) chosen |= RunRows(start, count, chosenStarts, runEnd);
  return chosen & LowBits(count);
}

std::uint64_t ChosenRows::RunRows(RowIndex start, int count, std::uint64_t chosenStarts,
                                  RowIndex runEnd) {
  // A run begun in an earlier block covers the rows up to runEnd.
  std::uint64_t rows =
      runEnd > start ? LowBits(static_cast<int>(std::min<RowIndex>(count, runEnd - start))) : 0;
  for (std::uint64_t left = chosenStarts; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    const RowIndex end = start + i + scanner_.ChosenLength(start + i);
    rows |= LowBits(static_cast<int>(std::min<RowIndex>(count, end - start))) & ~LowBits(i);
    // The farthest end is kept, so later blocks cover the rows of a run that outlasts this one.
    runEnd_ = std::max(runEnd_, end);
  }
  return rows;
}

}  // namespace quillet
