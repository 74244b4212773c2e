#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "content/ContentRows.h"
#include "content/OutputBuffer.h"

namespace quillet {

class RowTailCache;

// How rows are laid out as text: what comes before, between and after the five cells, and what
// each byte of a character cell becomes (the other cells hold only digits, letters and "⦙⦙").
struct RowStyle {
  std::string rowStart;
  std::array<std::string, ContentRows::kColumnCount - 1> separators;  // before columns 1 to 4
  std::string rowEnd;                    // after a row that starts a character
  std::string continuedRowEnd;           // after a row that continues one
  std::array<std::string, 256> escapes;  // empty where a byte stays as it is
};

// Writes the rows of a ContentRows as text, at the speed a dump of a whole file needs, with the
// cells CellText gives: both take them from the row source and the primitives of CellFormat.h.
//
// A character's cells depend only on its bytes (but on the first row, which could hold a
// byte-order mark), so the row of a one-byte character, like a row that continues a character,
// is copied from a text prepared for its byte value, and the first rows of characters of up to
// four bytes are decoded once and kept in a RowTailCache.
class RowWriter {
 public:
  // Both must outlive the writer.
  RowWriter(const ContentRows& rows, const RowStyle& style);

  // Writes `count` rows from `first`, stopping at the last row.
  void Write(RowIndex first, RowCount count, OutputBuffer& out) const;

 private:
  struct Piece {
    std::size_t offset = 0;
    std::size_t length = 0;
  };

  Piece Prepare(const std::function<void(OutputBuffer&)>& write);
  void PrepareRowsOf(std::uint8_t byte);
  // The room the texts of a row can take, from the prepared texts.
  void MeasureRooms();
  std::string_view TextOf(Piece piece) const {
    return {texts_.data() + piece.offset, piece.length};
  }

  // The bytes of the character that starts at `row`, when it has no more than `limit`, else
  // `limit` + 1.
  std::int64_t ShortLength(RowIndex row, std::int64_t limit) const {
    std::int64_t length = 1;
    while (length <= limit && row + length < rows_.Count() &&
           rows_.Bits().IsContinuation(row + length)) {
      ++length;
    }
    return length;
  }
  // What identifies a short character among all others.
  std::uint64_t KeyOf(RowIndex row, std::int64_t length) const;

  // What follows the position, which ends at `text` in the room Write made, on the first row and
  // on the row of a character of more than one byte.
  void WriteLongerCharacterRow(RowIndex row, char* text, RowTailCache& tails,
                               OutputBuffer& out) const;
  // The separator and cells from the decimal one to the one before the character cell.
  void WriteHead(std::uint8_t byte, OutputBuffer& out) const;
  // The rest of the row of a character from its character cell on, which `cell` gives (see
  // AppendCharacterCell), at any length.
  template <typename Cell>
  void StreamCharacterEnd(Cell&& cell, OutputBuffer& out) const;
  // The same for the short character at `row`, into room for tailRoom_ bytes.
  char* WriteShortCharacterEnd(RowIndex row, char* out) const;
  char* EscapeInto(std::string_view text, char* out) const;
  // The code-point cell and what comes before and after it; needs rowEndRoom_ bytes.
  char* WriteRowEnd(char32_t codePoint, char* out) const;

  const ContentRows& rows_;
  const RowStyle& style_;
  std::size_t longestEscape_ = 1;
  std::size_t rowEndRoom_ = 0;
  std::string texts_;               // every prepared text, one after the other
  std::array<Piece, 256> escapes_;  // of the bytes that do not stay as they are
  Piece rowStart_;
  Piece codePointSeparator_;
  Piece rowEnd_;
  std::array<Piece, 256> heads_;
  std::array<Piece, 256> characterRows_;  // the rest of the row of a one-byte character
  std::array<Piece, 256> continuedRows_;
  std::size_t tailRoom_ = 0;    // the longest rest of a row after the position
  std::size_t keptTail_ = 0;    // the longest rest of a row that a RowTailCache keeps
  std::size_t longestRow_ = 0;  // the room a row may take, copied blocks included
};

}  // namespace quillet
