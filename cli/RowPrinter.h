#pragma once

#include <optional>

#include "cli/DumpOptions.h"
#include "content/output/NamedRowWriter.h"
#include "content/output/RowWriter.h"
#include "content/search/ChosenRows.h"

namespace quillet {

// What quillet-dump prints of the rows, given slice after slice of a file: the rows from --from
// on, or only those of the characters of the kinds --only names, with names or without, and no
// more than --count of them.
class RowPrinter {
 public:
  // `options` and `names` must outlive the printer.
  RowPrinter(const DumpOptions& options, const TextEncoding& encoding, const CharacterNames& names,
             RowStyle style);

  // Prints what it chooses of the rows of `rows` (FirstRow() to Count()). False once it has
  // printed all it may.
  bool Print(const ContentRows& rows, OutputBuffer& out);

 private:
  void PrintRun(const ContentRows& rows, RowRun run, OutputBuffer& out);

  const DumpOptions& options_;
  RowCount left_;
  RowStyle style_;
  // Names come row by row; without them rows come a block at a time.
  std::optional<RowWriter> writer_;
  std::optional<NamedRowWriter> namedWriter_;
};

}  // namespace quillet
