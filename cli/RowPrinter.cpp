#include "cli/RowPrinter.h"

#include <algorithm>

namespace quillet {

RowPrinter::RowPrinter(const DumpOptions& options, const TextEncoding& encoding,
                       const CharacterNames& names, RowStyle style)
    : options_(options), left_(options.count), style_(std::move(style)) {
  if (options.names) {
    namedWriter_.emplace(style_);
  } else {
    writer_.emplace(encoding, names, style_);
  }
}

bool RowPrinter::Print(const ContentRows& rows, OutputBuffer& out) {
  if (options_.only == 0) {
    const RowIndex first = std::max(options_.from, rows.FirstRow());
    if (first < rows.Count()) PrintRun(rows, {first, rows.Count() - first}, out);
    return left_ > 0;
  }
  ChosenRows chosen(rows, options_.only, options_.from);
  for (RowRun run = chosen.Next(); run.count > 0 && left_ > 0; run = chosen.Next()) {
    PrintRun(rows, run, out);
  }
  return left_ > 0;
}

void RowPrinter::PrintRun(const ContentRows& rows, RowRun run, OutputBuffer& out) {
  const RowCount count = std::min(run.count, left_);
  if (namedWriter_) {
    namedWriter_->Write(rows, run.first, count, out);
  } else {
    writer_->Write(rows, run.first, count, out);
  }
  left_ -= count;
}

}  // namespace quillet
