#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/output/OutputBuffer.h"
#include "content/output/RowTailCache.h"
#include "content/rows/CellEscaping.h"
#include "content/rows/ContentRows.h"

namespace quillet {

// How rows are laid out as text: what comes before, between and after the five cells, and how
// the characters of a character cell are escaped (the other cells hold only digits, letters and
// "⦙⦙").
struct RowStyle {
  std::string rowStart;
  std::array<std::string, ContentRows::kColumnCount - 1> separators;  // before columns 1 to 4
  std::string rowEnd;           // after a row that starts a character
  std::string continuedRowEnd;  // after a row that continues one
  std::string nameSeparator;    // before the name cell of NamedRowWriter's rows
  CellEscapes escapes;
};

// Writes the rows of ContentRows as text, at the speed a dump of a whole file needs, with the
// cells CellText gives: both take them from the row source and the primitives of CellFormat.h.
//
// A row is its start, its position and its rest, which depends only on the bytes of its
// character (but on the first row, which could hold a byte-order mark). The rest of a row that
// continues a character, or of a one-byte character, is prepared for each byte value, and so is
// the head of a row, its cells before the character cell; the rests of the rows of characters of
// two to four bytes are decoded once and kept in a RowTailCache. Rows go out a block at a time:
// first the rests of the block's rows are chosen, then the rows are written one after the other
// by a loop without a branch on the kind of row, which random bytes would make the processor
// mispredict on almost every row.
//
// One writer serves the slices of one file one after the other: what it keeps holds for any slice
// read in the same character set and byte order.
class RowWriter {
 public:
  // All three must outlive the writer.
  RowWriter(const TextEncoding& encoding, const CharacterNames& names, const RowStyle& style);
  ~RowWriter();
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;

  // Writes `count` rows of `rows` (read in the writer's character set) from `first`, leaving out
  // rows outside FirstRow() to Count().
  void Write(const ContentRows& rows, RowIndex first, RowCount count, OutputBuffer& out);

 private:
  struct Piece {
    std::size_t offset = 0;
    std::size_t length = 0;
  };
  struct Block;
  class RowStart;

  Piece Prepare(const std::function<void(OutputBuffer&)>& write);
  // The rest of the row of a one-byte character, and of a row that continues a character.
  void WriteCharacterRest(std::uint8_t byte, OutputBuffer& out) const;
  void WriteContinuedRest(std::uint8_t byte, OutputBuffer& out) const;
  // The room the texts of a row can take, from the longest head and the texts prepared before.
  void MeasureRooms(std::size_t longestHead);
  std::string_view TextOf(Piece piece) const {
    return {texts_.data() + piece.offset, piece.length};
  }

  // Finds the rests of the `count` rows from `start` that are not prepared for their byte,
  // writing those that are not kept either into the block.
  void PrepareBlock(const ContentRows& rows, RowIndex start, int count, Block& block);
  // Writes the rows that PrepareBlock prepared.
  void WriteBlock(int count, const Block& block, RowStart& position, OutputBuffer& out) const;
  // Writes `count` rows of the block from `first`, whose starts and positions `start` writes.
  template <typename Start>
  char* WriteRun(const Block& block, int first, int count, Start start, char* text) const;
  // Keeps the rests that PrepareBlock wrote, once their block is written.
  void KeepNewRests(const Block& block);
  // The rest of the row of a character of `length` bytes that starts at `row`: the kept one, or
  // else one written into the block.
  std::string_view LongerRest(const ContentRows& rows, RowIndex row, int length, Block& block);
  // The same, written at `room` (which has tailRoom_ bytes).
  std::string_view WriteLongerRest(const ContentRows& rows, RowIndex row, char* room) const;
  // The `length` bytes from `row`, the first one lowest.
  static std::uint32_t BytesOf(const ContentRows& rows, RowIndex row, int length);

  // The separator and cells from the decimal one to the one before the character cell.
  void WriteHead(std::uint8_t byte, OutputBuffer& out) const;
  // The row's end from its character cell `cell` on; needs room for tailRoom_ bytes.
  char* WriteCharacterEnd(std::string_view cell, CellCodePoints codePoints, char* out) const;
  char* EscapeInto(std::string_view text, char* out) const;
  // The code-point cell and what comes before and after it; needs rowEndRoom_ bytes.
  char* WriteRowEnd(CellCodePoints codePoints, char* out) const;

  const TextEncoding& encoding_;
  bool stateful_;
  const CharacterNames& names_;
  const RowStyle& style_;
  std::size_t longestEscape_ = 1;
  std::size_t rowEndRoom_ = 0;
  std::string texts_;                         // every prepared text, one after the other
  std::array<Piece, kEscapableEnd> escapes_;  // of the characters that do not stay as they are
  Piece codePointSeparator_;
  Piece rowEnd_;
  std::array<std::string_view, 256> heads_;
  std::size_t tailRoom_ = 0;    // the longest rest of a row after the position
  std::size_t keptEnd_ = 0;     // the longest rest of a row that a RowTailCache keeps
  std::size_t longestRow_ = 0;  // the room a row may take, copied blocks included
  std::optional<RowTailCache> tails_;
  std::unique_ptr<Block> block_;
  std::unique_ptr<RowStart> position_;  // of the row after the last one written
};

}  // namespace quillet
