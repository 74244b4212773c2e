#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/DumpOptions.h"
#include "content/output/NamedRowWriter.h"
#include "content/output/RowWriter.h"
#include "content/search/ChosenRows.h"
#include "content/search/LinePositions.h"

namespace quillet {

// What quillet-dump prints of the rows, given slice after slice of a file: the rows from --from
// on, or only those of the characters of the kinds --only names, with names or without, and no
// more than --count of them.
class RowPrinter {
 public:
  // `options` and `names` must outlive the printer.
  RowPrinter(const DumpOptions& options, const TextEncoding& encoding, bool lowByteFirst,
             const CharacterNames& names, RowStyle style);

  // Prints what it chooses of the rows of `rows` (FirstRow() to Count()). False once it has
  // printed all it may. With --lines, the slices must come from the file's start.
  bool Print(const ContentRows& rows, OutputBuffer& out);
  // The last row printed so far, -1 before any.
  RowIndex LastPrinted() const { return lastPrinted_; }

 private:
  void PrintRun(const ContentRows& rows, RowRun run, OutputBuffer& out);
  // Rows a pair of pieces at a time: the later piece written on a second thread meanwhile, into
  // text handed out after the earlier one.
  void WriteInHalves(const ContentRows& rows, RowIndex first, RowCount count, OutputBuffer& out);
  // Row by row, each with the line and column of its character after its cells.
  void PrintRunWithLines(const ContentRows& rows, RowRun run, OutputBuffer& out);
  std::optional<LinePosition> PositionOf(const ContentRows& rows, RowIndex row);

  const DumpOptions& options_;
  RowCount left_;
  RowIndex lastPrinted_ = -1;
  RowStyle style_;
  // Names come row by row; without them rows come a block at a time.
  std::optional<RowWriter> writer_;
  std::optional<NamedRowWriter> namedWriter_;
  // What writes the later pieces, where rows are written in halves (see WriteInHalves).
  struct LaterPieces {
    LaterPieces(const TextEncoding& encoding, const CharacterNames& names, const RowStyle& style);
    RowWriter writer;
    std::string text;
    OutputBuffer out;
  };
  std::unique_ptr<LaterPieces> later_;
  // With --lines: the count of lines, the last character asked for, and a row as written.
  std::optional<LineCounter> lines_;
  std::optional<std::pair<RowIndex, LinePosition>> lastCharacter_;
  std::string row_;
  OutputBuffer rowOut_;
};

}  // namespace quillet
