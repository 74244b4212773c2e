#pragma once

#include "content/CharacterFormat.h"
#include "content/ContinuationBits.h"
#include "platform/controls/ListRows.h"

namespace quillet {

// The content list's rows for a file's bytes read in one character set: one row per byte,
// computed when asked from the bytes and the continuation bits, never stored.
//
// Columns: 0 position, 1 byte value, 2 byte in hex, 3 the character (or a byte-order-mark
// label) on the row of a character's first byte, 4 its code point in hex. A row that continues
// a character has an empty column 3, "⦙⦙" in column 4, and the tag true.
class ContentRows final : public ListRows {
 public:
  enum Column { kPosition = 0, kDecimal, kHex, kCharacter, kCodePoint, kColumnCount };

  // Runs the one pass over `data` that the multi-byte sets need. `data` has no character set.
  ContentRows(Text data, const TextEncoding& encoding, SpaceNames names);

  RowCount Count() const override { return data_.ByteCount(); }
  Text CellText(RowIndex row, int column, std::size_t maxCharacters = kWholeCell) const override;
  bool Tag(RowIndex row) const override { return bits_.IsContinuation(row); }

  const ContinuationBits& Bits() const { return bits_; }

 private:
  // The bytes of the character that starts at `row`, arranged for decoding (UTF-16 units low
  // byte first), no longer than what `maxCharacters` characters can take.
  Text CharacterBytes(RowIndex row, std::size_t maxCharacters) const;
  Text DecodedCharacter(RowIndex row, std::size_t maxCharacters) const;
  Text CharacterCell(RowIndex row, std::size_t maxCharacters) const;

  Text data_;
  const TextEncoding& encoding_;
  SpaceNames names_;
  bool bigEndian_ = true;
  ContinuationBits bits_;
};

}  // namespace quillet
