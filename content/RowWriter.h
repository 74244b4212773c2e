#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/CellEscaping.h"
#include "content/ContentRows.h"
#include "content/OutputBuffer.h"

namespace quillet {

class RowTailCache;

// How rows are laid out as text: what comes before, between and after the five cells, and how
// the characters of a character cell are escaped (the other cells hold only digits, letters and
// "⦙⦙").
struct RowStyle {
  std::string rowStart;
  std::array<std::string, ContentRows::kColumnCount - 1> separators;  // before columns 1 to 4
  std::string rowEnd;                    // after a row that starts a character
  std::string continuedRowEnd;           // after a row that continues one
  CellEscapes escapes;
};

// Writes the rows of a ContentRows as text, at the speed a dump of a whole file needs, with the
// cells CellText gives: both take them from the row source and the primitives of CellFormat.h.
//
// A row is its start, its position and its rest, which depends only on the bytes of its
// character (but on the first row, which could hold a byte-order mark). The rest of a row that
// continues a character, or of a one-byte character, is prepared for each byte value, and so is
// the head of a row, its cells before the character cell; the ends of the rows of characters of
// two to four bytes are decoded once and kept in a RowTailCache. Rows go out a block at a time:
// first the rests of the block's rows are chosen, then the rows are written one after the other
// by a loop without a branch on the kind of row, which random bytes would make the processor
// mispredict on almost every row.
class RowWriter {
 public:
  // Both must outlive the writer.
  RowWriter(const ContentRows& rows, const RowStyle& style);
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;

  // Writes `count` rows from `first`, stopping at the last row.
  void Write(RowIndex first, RowCount count, OutputBuffer& out) const;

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
  // The room the texts of a row can take, from the prepared texts.
  void MeasureRooms();
  std::string_view TextOf(Piece piece) const {
    return {texts_.data() + piece.offset, piece.length};
  }

  // Chooses the rests of the `count` rows from `start`, writing those that are not prepared into
  // the block.
  void PrepareBlock(RowIndex start, int count, RowTailCache& tails, Block& block) const;
  // Writes the rows that PrepareBlock prepared.
  void WriteBlock(RowIndex start, int count, const Block& block, RowStart& position,
                  OutputBuffer& out) const;
  // The rest of the row of a character of `length` bytes that starts at `row`, written at `room`
  // (which has tailRoom_ bytes), or a view without data for a row to be streamed.
  std::string_view WriteLongerRest(RowIndex row, int length, RowTailCache& tails, char* room) const;
  // Writes the end of a row with WriteShortCharacterEnd and keeps it in `tails` under `bytes`.
  char* KeepShortCharacterEnd(RowIndex row, int length, std::uint32_t bytes, RowTailCache& tails,
                              char* out) const;
  // The `length` bytes from `row`, the first one lowest.
  std::uint32_t BytesOf(RowIndex row, int length) const;
  // The rest of a row whose character cell can take any length, after the position, which ends
  // at `text` in the room WriteBlock took.
  void StreamRest(RowIndex row, char* text, OutputBuffer& out) const;

  // The separator and cells from the decimal one to the one before the character cell.
  void WriteHead(std::uint8_t byte, OutputBuffer& out) const;
  // The rest of the row of a character from its character cell on, which `cell` gives (see
  // AppendCharacterCell), at any length.
  template <typename Cell>
  void StreamCharacterEnd(Cell&& cell, OutputBuffer& out) const;
  // The same for the short character of `length` bytes at `row`, into room for tailRoom_ bytes.
  char* WriteShortCharacterEnd(RowIndex row, int length, char* out) const;
  char* EscapeInto(std::string_view text, char* out) const;
  // The code-point cell and what comes before and after it; needs rowEndRoom_ bytes.
  char* WriteRowEnd(char32_t codePoint, char* out) const;

  const ContentRows& rows_;
  const RowStyle& style_;
  std::size_t longestEscape_ = 1;
  std::size_t rowEndRoom_ = 0;
  std::string texts_;               // every prepared text, one after the other
  std::array<Piece, kEscapableEnd> escapes_;  // of the characters that do not stay as they are
  Piece codePointSeparator_;
  Piece rowEnd_;
  std::array<std::string_view, 256> heads_;
  // The rest of the row of a one-byte character, then of a row that continues a character, for
  // each byte value.
  std::array<std::string_view, 512> preparedRests_;
  std::size_t tailRoom_ = 0;    // the longest rest of a row after the position
  std::size_t keptEnd_ = 0;     // the longest end of a row that a RowTailCache keeps
  std::size_t longestRow_ = 0;  // the room a row may take, copied blocks included
};

}  // namespace quillet
