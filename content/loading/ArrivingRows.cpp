#include "content/loading/ArrivingRows.h"

namespace quillet {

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
  return Arrived(row) ? rows_->SpokenCellText(row, column) : CellText(row, column);
}

}  // namespace quillet
