#include "cli/RowPrinter.h"

#include <algorithm>
#include <future>
#include <system_error>

#include "platform/memory/AvailableMemory.h"

namespace quillet {
namespace {

// The rows of each half of a pair: long enough that starting a thread for the later one costs
// little beside writing it, short enough that its text (some 40 bytes a row) stays a few
// megabytes.
constexpr RowCount kPieceRows = RowCount{1} << 17;

}  // namespace

RowPrinter::LaterPieces::LaterPieces(const TextEncoding& encoding, const CharacterNames& names,
                                     const RowStyle& style)
    : writer(encoding, names, style),
      out(std::size_t{1} << 16, [this](std::string_view written) { text.append(written); }) {}

RowPrinter::RowPrinter(const DumpOptions& options, const TextEncoding& encoding, bool lowByteFirst,
                       const CharacterNames& names, RowStyle style)
    : options_(options),
      left_(options.count),
      style_(std::move(style)),
      rowOut_(4096, [this](std::string_view text) { row_.append(text); }) {
  if (options.lines) lines_.emplace(encoding, lowByteFirst);
  if (options.names) {
    namedWriter_.emplace(style_);
  } else {
    writer_.emplace(encoding, names, style_);
  }
  // Writing the rows takes most of a dump's time: a second thread takes half of it, where rows
  // read from any row alone (sets without state) and there is address space for a thread.
  if (writer_ && !options.lines && !encoding.Stateful() && !AddressSpaceLimited()) {
    later_ = std::make_unique<LaterPieces>(encoding, names, style_);
  }
}

bool RowPrinter::Print(const ContentRows& rows, OutputBuffer& out) {
  if (options_.only == 0) {
    const RowIndex first = std::max(options_.from, rows.FirstRow());
    if (first < rows.Count()) PrintRun(rows, {first, rows.Count() - first}, out);
  } else {
    ChosenRows chosen(rows, options_.only, options_.from);
    for (RowRun run = chosen.Next(); run.count > 0 && left_ > 0; run = chosen.Next()) {
      PrintRun(rows, run, out);
    }
  }
  if (lines_) lines_->PassTo(rows, rows.Count());
  return left_ > 0;
}

void RowPrinter::PrintRun(const ContentRows& rows, RowRun run, OutputBuffer& out) {
  if (lines_) return PrintRunWithLines(rows, run, out);
  const RowCount count = std::min(run.count, left_);
  if (namedWriter_) {
    namedWriter_->Write(rows, run.first, count, out);
  } else if (later_ && count >= 2 * kPieceRows) {
    WriteInHalves(rows, run.first, count, out);
  } else {
    writer_->Write(rows, run.first, count, out);
  }
  left_ -= count;
  if (count > 0) lastPrinted_ = run.first + count - 1;
}

void RowPrinter::WriteInHalves(const ContentRows& rows, RowIndex first, RowCount count,
                               OutputBuffer& out) {
  const RowIndex end = first + count;
  for (RowIndex at = first; at < end;) {
    const RowCount pair = std::min<RowCount>(end - at, 2 * kPieceRows);
    const RowIndex middle = at + pair / 2;
    later_->text.clear();
    std::future<void> later;
    try {
      later = std::async(std::launch::async, [this, &rows, middle, pairEnd = at + pair] {
        later_->writer.Write(rows, middle, pairEnd - middle, later_->out);
        later_->out.Flush();
      });
    } catch (const std::system_error&) {
      // No thread to be had: written here, all of it.
      writer_->Write(rows, at, end - at, out);
      return;
    }
    writer_->Write(rows, at, middle - at, out);
    later.get();
    out.Pass(later_->text);
    at += pair;
  }
}

void RowPrinter::PrintRunWithLines(const ContentRows& rows, RowRun run, OutputBuffer& out) {
  const bool json = options_.format == DumpFormat::kJson;
  const RowIndex end = run.first + std::min(run.count, left_);
  for (RowIndex row = std::max(run.first, rows.FirstRow()); row < std::min(end, rows.Count());
       ++row) {
    if (namedWriter_) {
      namedWriter_->Write(rows, row, 1, rowOut_);
    } else {
      writer_->Write(rows, row, 1, rowOut_);
    }
    rowOut_.Flush();
    // The cells go before the row's end: its line feed, and in JSON its closing brace.
    row_.resize(row_.size() - (json ? 2 : 1));
    const std::optional<LinePosition> position = PositionOf(rows, row);
    const std::string line = position ? std::to_string(position->line) : json ? "null" : "";
    const std::string column = position ? std::to_string(position->column) : json ? "null" : "";
    row_ += json ? ",\"line\":" + line + ",\"column\":" + column + "}\n"
                 : "\t" + line + "\t" + column + "\n";
    out.Append(row_);
    row_.clear();
    --left_;
    lastPrinted_ = row;
  }
}

// A row that continues a character has its character's place; one whose character began before
// the rows counted so far (as --from can start inside a character) has none.
std::optional<LinePosition> RowPrinter::PositionOf(const ContentRows& rows, RowIndex row) {
  const RowIndex start = rows.Tag(row) ? rows.CharacterAt(row).first : row;
  if (lastCharacter_ && lastCharacter_->first == start) return lastCharacter_->second;
  if (start < std::max(rows.FirstRow(), lines_->Counted())) return std::nullopt;
  lastCharacter_.emplace(start, lines_->At(rows, start));
  return lastCharacter_->second;
}

}  // namespace quillet
