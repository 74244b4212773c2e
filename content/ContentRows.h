#pragma once

#include <array>
#include <string_view>

#include "content/CellFormat.h"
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
  // The five cells, escaped as AppendEscapedCell does, separated by tabs.
  Text CopiedText(RowIndex row) const override;
  // The row whose position `typed` begins: typing 2535 leads to row 2535.
  RowIndex RowStartingWith(std::string_view typed) const override;

  const ContinuationBits& Bits() const { return bits_; }
  const TextEncoding& Encoding() const { return encoding_; }
  const CharacterNames& Names() const { return names_; }
  std::uint8_t ByteAt(RowIndex row) const { return bytes_[row]; }
  const std::uint8_t* BytesAt(RowIndex row) const { return bytes_ + row; }

  // Gives the character column of `row`, which starts a character, to `append` in pieces (see
  // AppendCharacterCell) and returns the character's code point.
  template <typename Append>
  char32_t AppendCharacterCell(RowIndex row, std::size_t maxCharacters, Append&& append) const {
    return AppendCellOf(row, CharacterAt(row, maxCharacters), maxCharacters, append);
  }
  // The same, whole, for a character known to take `length` bytes, no more than four: the row and
  // the run of continued rows after it in Bits().
  template <typename Append>
  char32_t AppendWholeCharacterCell(RowIndex row, std::int64_t length, Append&& append) const {
    return AppendCellOf(row, CharacterOf(row, length), kWholeCell, append);
  }

 private:
  // The bytes of the character that starts at a row, arranged for decoding: UTF-16 units low
  // byte first.
  class CharacterBytes {
   public:
    // `swapUnits`: the units are stored high byte first. A lone last byte stays as it is.
    CharacterBytes(const std::uint8_t* bytes, std::size_t count, bool swapUnits)
        : bytes_(bytes), count_(count), swapped_(swapUnits && count % 2 == 0) {
      for (std::size_t i = 0; swapped_ && i < count_; i += 2) {
        units_[i] = bytes[i + 1];
        units_[i + 1] = bytes[i];
      }
    }
    const std::uint8_t* begin() const { return swapped_ ? units_.data() : bytes_; }
    const std::uint8_t* end() const { return begin() + count_; }

   private:
    const std::uint8_t* bytes_;
    std::size_t count_;
    bool swapped_;
    std::array<std::uint8_t, 4> units_{};
  };

  template <typename Append>
  char32_t AppendCellOf(RowIndex row, const CharacterBytes& character, std::size_t maxCharacters,
                        Append&& append) const {
    return quillet::AppendCharacterCell(encoding_, character.begin(), character.end(),
                                        row == 0 ? markLabel_ : std::string_view(), names_,
                                        maxCharacters, append);
  }

  // No longer than what `maxCharacters` characters can take.
  CharacterBytes CharacterAt(RowIndex row, std::size_t maxCharacters) const;
  CharacterBytes CharacterOf(RowIndex row, std::int64_t length) const {
    return CharacterBytes(bytes_ + row, static_cast<std::size_t>(length), swapsUnits_);
  }
  char32_t CodePointAt(RowIndex row) const;
  Text CharacterCell(RowIndex row, std::size_t maxCharacters) const;

  Text data_;
  const std::uint8_t* bytes_;
  const TextEncoding& encoding_;
  CharacterNames names_;
  bool bigEndian_;
  bool swapsUnits_;  // UTF-16 stored high byte first
  std::string_view markLabel_;
  ContinuationBits bits_;
};

}  // namespace quillet
