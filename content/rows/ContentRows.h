#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "content/rows/CellFormat.h"
#include "content/rows/ConverterCharacters.h"
#include "content/rows/DecodedSequence.h"
#include "content/rows/UTF16Units.h"
#include "content/rows/UTF8Sequences.h"
#include "platform/controls/ListRows.h"

namespace quillet {

// A range of a file's bytes, and what rows made from it need to know about the rest of the file.
struct FileSlice {
  // The file's bytes from `base` on, without a character set.
  Text bytes;
  std::int64_t base = 0;
  // The file ends where `bytes` end; else the last bytes only tell how the characters before
  // them end.
  bool reachesEnd = true;
  // The file starts with FF FE, so UTF-16 is read low byte first.
  bool lowByteFirst = false;
  // The file goes on past `bytes`, but a stream has given all it has for now: rows are served up
  // to the last character the bytes complete, not only those whose look-ahead they hold.
  bool settled = false;
  // No row before it is served: a settled slice before this one served them.
  std::int64_t firstRow = 0;
  // Where the file goes on past `bytes`, how many of the last bytes only tell what the rows
  // before them are, beyond how their characters end (see ContentRows::kKindReach): the next
  // slice serves their rows.
  std::int64_t kindLookAhead = 0;

  static FileSlice Whole(Text data);
};

// The character a row starts or continues: its first row, how many bytes it takes, its code
// point, and whether its bytes are ill-formed (they then read as U+FFFD; a U+FFFD written in the
// file is valid).
struct CharacterSpan {
  RowIndex first;
  std::int64_t length;
  char32_t codePoint;
  bool invalid;
  char32_t second = 0;  // where the set maps the bytes to two code points
};

// The code points of a character: the second 0 unless the set maps its bytes to two (a base and
// a combining mark), both shown in its cells.
struct CellCodePoints {
  char32_t first;
  char32_t second = 0;
};

// In masks of up to 64 rows, bit i for the i-th row (as TagMask gives them): the first `count`
// rows, 0 to 64.
inline std::uint64_t LowBits(int count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// The content list's rows for a file's bytes read in one character set: one row per byte,
// numbered by the byte's position, computed when asked from the byte and the few before and
// after it, never stored. Choosing a character set costs nothing, whatever the file's size.
//
// Columns: 0 position, 1 byte value, 2 byte in hex, 3 the character (or a byte-order-mark
// label) on the row of a character's first byte, 4 its code point in hex. A row that continues
// a character has an empty column 3, "⦙⦙" in column 4, and the tag true.
//
// Bytes group into characters as decoders that follow the Unicode standard read them (see
// UTF8Sequences.h and UTF16Units.h): every character is one code point of at most four bytes,
// and an ill-formed byte never hides the byte after it. Sets other than UTF-8, UTF-16 and the
// single-byte ones group as their ICU converter reads them (see ConverterCharacters.h): a
// character may map to two code points, and bytes that only change how the next ones read (an
// escape sequence, a shift) are labelled as such. A slice's rows in such a set start where
// reading may start, which may be past its look-back.
class ContentRows final : public ListRows {
 public:
  enum Column { kPosition = 0, kDecimal, kHex, kCharacter, kCodePoint, kColumnCount };

  // The bytes before a row, and after it, that tell what the row shows.
  static constexpr std::int64_t kLookBack = 3;
  static constexpr std::int64_t kLookAhead = 3;
  // The bytes around a row that everything about it needs: a tooltip finds the first byte of
  // the row's character (up to three rows back, each telling by up to kLookBack bytes before
  // it) and reads the character on.
  static constexpr std::int64_t kReach = 2 * kLookBack + kLookAhead;
  // The bytes either side of a row that telling its kind takes: a mojibake run is told from the
  // runs before and after it, up to two of the longest (48 bytes) and the characters around.
  static constexpr std::int64_t kKindReach = 128;

  // The rows of a whole file. `data` has no character set.
  ContentRows(Text data, const TextEncoding& encoding, SpaceNames names);
  // The rows of a slice: those whose look-back and look-ahead lie within it, from FirstRow() to
  // Count(). Other rows have no cells.
  ContentRows(FileSlice slice, const TextEncoding& encoding, SpaceNames names)
      : ContentRows(std::move(slice), encoding, std::move(names), std::nullopt) {}
  // The same for slices read one after another in a set read through its converter: `start`
  // (see ReadingStartBetween) tells where reading may start in the slice, past which rows are
  // known; without it, only the bytes that start a character whatever comes before them tell.
  ContentRows(FileSlice slice, const TextEncoding& encoding, SpaceNames names,
              std::optional<ReadingStart> start);

  RowIndex FirstRow() const { return first_; }
  RowCount Count() const override { return end_; }
  // `maxCharacters` changes nothing: a character cell holds one character.
  Text CellText(RowIndex row, int column, std::size_t maxCharacters = kWholeCell) const override;
  // Requires FirstRow() <= row < BytesEnd().
  bool Tag(RowIndex row) const override { return Continues(row); }
  // The five cells, escaped as AppendEscapedCell does, separated by tabs.
  Text CopiedText(RowIndex row) const override;
  // The row whose position `typed` begins: typing 2535, 2,535 or 0x9E7 leads to row 2535.
  RowIndex RowStartingWith(std::string_view typed) const override {
    return RowStartingWith(typed, first_, end_);
  }
  // The same among rows [first, end).
  static RowIndex RowStartingWith(std::string_view typed, RowIndex first, RowIndex end);
  // The position column of any row, held or not.
  static Text PositionCell(RowIndex row);
  // Over the character and code-point cells, what the character of the row is (see
  // CharacterDescription.h); nothing over the others.
  Text CellTooltip(RowIndex row, int column) const override;
  // A continuation row's code point cell says which byte of which character the row is; hex
  // digits are spelled ("hex 6 8"), as speech would read them as a number.
  Text SpokenCellText(RowIndex row, int column) const override;

  // Tag for `count` rows from `start` at once, at most 64: bit i for row start + i.
  std::uint64_t TagMask(RowIndex start, int count) const;

  // No character, of length 0, for a row outside the rows.
  CharacterSpan CharacterAt(RowIndex row) const;
  // The same for a row that starts a character (its tag false), without looking back for it.
  CharacterSpan CharacterStartingAt(RowIndex row) const;
  // Empty for a well-formed character, else why the character of `row` is ill-formed: "a
  // truncated sequence", "a high surrogate without a low surrogate", ...
  std::string_view InvalidReason(RowIndex row) const;

  // In a set read through its converter, the last place in [from, to] where reading may start
  // (see ConverterCharacters::StartBetween), for the slice after this one; none in other sets.
  std::optional<ReadingStart> ReadingStartBetween(RowIndex from, RowIndex to) const {
    return converter_ ? converter_->StartBetween(from, to) : std::nullopt;
  }

  // In a set read through its converter, its pieces from the one that holds `row` on, as far as
  // one read of them goes (see ConverterCharacters::PiecesFrom), for passes that go through
  // every character in order; empty in other sets.
  std::span<const BytePiece> PiecesFrom(RowIndex row) const {
    return converter_ ? converter_->PiecesFrom(row) : std::span<const BytePiece>();
  }

  // The same rows of a file still being read: in a set read through its converter, they read
  // only the bytes `arrived` tells have arrived (see Knows), and in a set with state only near
  // a place kept, as Paced rows do. The rows of other sets as they are.
  std::shared_ptr<const ContentRows> WhileArriving(ArrivedRun arrived) const;
  // The same rows for a thread that must not wait (the interface): in a set with state, the
  // character of a row far from every place kept (see ConverterCharacters::Paced) is not known
  // until a read of these rows in order on another thread (a count) passes it. Other sets' rows
  // as they are.
  std::shared_ptr<const ContentRows> Paced() const;
  // In a set with state, how many places to start reading have been kept: more tells that rows
  // not known may be now.
  std::size_t PlacesKept() const { return converter_ ? converter_->PlacesKept() : 0; }
  // Whether the character of `row` is known: in a set read through its converter, whether a
  // place to start reading lies before it in the bytes there are, or have arrived.
  bool Knows(RowIndex row) const { return !converter_ || converter_->PieceAt(row).has_value(); }

  const TextEncoding& Encoding() const { return encoding_; }
  const CharacterNames& Names() const { return names_; }
  // UTF-16 is read high byte first: the file has no FF FE mark.
  bool BigEndian() const { return bigEndian_; }
  // Whether the file ends where the bytes held do.
  bool ReachesEnd() const { return reachesEnd_; }
  // The bytes held: from FirstRow() - kLookBack or before, to Count() or past it in a slice.
  RowIndex BytesBegin() const { return base_; }
  RowIndex BytesEnd() const { return heldEnd_; }
  // Rows from BytesBegin() to BytesEnd().
  std::uint8_t ByteAt(RowIndex row) const { return bytes_[row - base_]; }
  const std::uint8_t* BytesAt(RowIndex row) const { return bytes_ + (row - base_); }
  // Appends the character column of `row`, which starts a character, to `out`, and returns the
  // character's code points.
  CellCodePoints AppendCharacterCell(RowIndex row, std::string& out) const;

 private:
  bool Continues(RowIndex row) const {
    switch (kind_) {
      case TextEncoding::Kind::UTF8:
        return UTF8Continues(BytesAt(row), row - base_);
      case TextEncoding::Kind::UTF16:
        return UTF16Continues(BytesAt(row), row, heldEnd_ - row, bigEndian_);
      case TextEncoding::Kind::Converter:
        return ConverterContinues(row);
      case TextEncoding::Kind::SingleByte:
        break;
    }
    return false;
  }
  bool ConverterContinues(RowIndex row) const;
  DecodedSequence ConverterSequenceAt(RowIndex row) const;
  // The first row of the character of `row`.
  RowIndex StartOf(RowIndex row) const;
  // Where the rows of a settled slice end: at the start of a last character whose bytes more
  // bytes could still complete, else where the bytes end.
  RowIndex SettledEnd() const;
  RowIndex ConverterSettledEnd() const;
  // The character that starts at `row`.
  DecodedSequence SequenceAt(RowIndex row) const;
  bool Holds(RowIndex row) const { return row >= first_ && row < end_; }

  Text data_;
  const std::uint8_t* bytes_;
  std::int64_t base_;
  std::int64_t heldEnd_;
  RowIndex first_;
  RowIndex end_;
  bool reachesEnd_;
  const TextEncoding& encoding_;
  TextEncoding::Kind kind_;
  std::shared_ptr<const ConverterCharacters> converter_;
  CharacterNames names_;
  bool bigEndian_;
  std::string_view markLabel_;
};

}  // namespace quillet
