/*
 * Finds runs of rows whose characters are of the chosen kinds, scanning forward from next_ and
 * resuming there on each call to Next. ASCII bytes are judged by a table built once in the
 * constructor, so stretches of unchosen ASCII are skipped without decoding. Other rows are decoded
 * with CharacterAt and tested by Chosen.
 */
#include "content/ChosenRows.h"

#include <algorithm>
#include <cstring>

namespace quillet {

ChosenRows::ChosenRows(const ContentRows& rows, CharacterKinds kinds, RowIndex first)
    : rows_(rows),
      kinds_(kinds),
      next_(std::max(first, rows.FirstRow())),
      asciiBytesAreCharacters_(rows.Encoding().GetKind() != TextEncoding::Kind::UTF16) {
  // Each ASCII code point is classed once here; anyAsciiChosen_ stays false only if none is
  // chosen, which lets SkipUnchosenAscii skip eight bytes at a time.
  for (char32_t byte = 0; byte < asciiChosen_.size(); ++byte) {
    asciiChosen_[byte] = IsOfKinds(kinds, byte, false);
    anyAsciiChosen_ = anyAsciiChosen_ || asciiChosen_[byte];
  }
}

RowRun ChosenRows::Next() {
  const RowIndex end = rows_.Count();
  RowIndex row = next_;
  CharacterSpan character{};
  for (;; row = character.first + character.length) {
    row = SkipUnchosenAscii(row);
    if (row >= end) {
      next_ = end;
      return {end, 0};
    }
    character = rows_.CharacterAt(row);
    if (Chosen(character)) break;
  }
  const RowIndex start = row;
  RowIndex runEnd = character.first + character.length;
  // SkipUnchosenAscii returning runEnd unchanged means that row is not an unchosen ASCII byte, so
  // it is decoded and tested.
  while (runEnd < end && SkipUnchosenAscii(runEnd) == runEnd) {
    character = rows_.CharacterAt(runEnd);
    if (!Chosen(character)) break;
    runEnd = character.first + character.length;
  }
  // A character whose bytes reach past Count() would put runEnd beyond the end, so it is clamped.
  next_ = std::min(runEnd, end);
  return {start, next_ - start};
}

RowIndex ChosenRows::SkipUnchosenAscii(RowIndex row) const {
  if (!asciiBytesAreCharacters_) return row;
  const RowIndex end = rows_.Count();
  if (!anyAsciiChosen_) {
    // Eight bytes at a time while none of them is 80 or above.
    for (std::uint64_t word; row + 8 <= end; row += 8) {
      std::memcpy(&word, rows_.BytesAt(row), sizeof word);
      if (word & 0x8080808080808080) break;
    }
  }
  while (row < end && rows_.ByteAt(row) < 0x80 && !asciiChosen_[rows_.ByteAt(row)]) ++row;
  return row;
}

}  // namespace quillet
