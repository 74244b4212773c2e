/*
 * Wraps content rows so that a row whose bytes have not arrived shows only its position, and
 * kPending in the decimal column.
 */
#include "content/loading/ArrivingRows.h"

namespace quillet {

ArrivingRows::ArrivingRows(std::shared_ptr<const ContentRows> rows,
                           std::shared_ptr<const ArrivedBlocks> arrived)
    : rows_(rows->WhileArriving(
          [arrived](std::int64_t position) { return arrived->RunAround(position); })),
      arrived_(std::move(arrived)) {}

Text ArrivingRows::CellText(RowIndex row, int column, std::size_t maxCharacters) const {
  if (Arrived(row) || column == ContentRows::kPosition) {
    return rows_->CellText(row, column, maxCharacters);
  }
  return column == ContentRows::kDecimal ? Text(kPending) : Text();
}

Text ArrivingRows::CopiedText(RowIndex row) const {
  return Arrived(row) ? rows_->CopiedText(row) : Text();
}

Text ArrivingRows::CellTooltip(RowIndex row, int column) const {
  return Arrived(row) ? rows_->CellTooltip(row, column) : Text();
}

Text ArrivingRows::SpokenCellText(RowIndex row, int column) const {
  // A pending row is spoken as it is shown: its position or kPending.
  return Arrived(row) ? rows_->SpokenCellText(row, column) : CellText(row, column);
}

}  // namespace quillet
