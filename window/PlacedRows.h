#pragma once

#include <functional>
#include <memory>

#include "platform/controls/ListRows.h"

namespace quillet {

// The list's rows with each row's line and column as the tooltip of its position, which has none
// of its own; the other cells keep theirs, and a character's says when no font draws it.
class PlacedRows final : public ListRows {
 public:
  // `place` says where a row lies ("line 3, column 7"); it is asked only as a tooltip is.
  PlacedRows(std::shared_ptr<const ListRows> rows, std::function<Text(RowIndex)> place)
      : rows_(std::move(rows)), place_(std::move(place)) {}

  RowCount Count() const override { return rows_->Count(); }
  Text CellText(RowIndex row, int column, std::size_t maxCharacters = kWholeCell) const override {
    return rows_->CellText(row, column, maxCharacters);
  }
  bool Tag(RowIndex row) const override { return rows_->Tag(row); }
  Text CopiedText(RowIndex row) const override { return rows_->CopiedText(row); }
  RowIndex RowStartingWith(std::string_view typed) const override {
    return rows_->RowStartingWith(typed);
  }
  Text CellTooltip(RowIndex row, int column) const override;
  Text SpokenCellText(RowIndex row, int column) const override {
    return rows_->SpokenCellText(row, column);
  }

 private:
  std::shared_ptr<const ListRows> rows_;
  std::function<Text(RowIndex)> place_;
};

}  // namespace quillet
