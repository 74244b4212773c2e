#pragma once

#include <memory>

#include "content/loading/ArrivedBlocks.h"
#include "content/rows/ContentRows.h"

namespace quillet {

// The rows of a file still being read: every row is there from the start, numbered, and a row
// shows its cells once the bytes it is made from have arrived (the few before and after it
// too, which tell how its character starts and ends), never before. A pending row shows its
// position and kPending; its tag is false, and it has no tooltip and nothing to copy. Rows in a
// set with state that are read far from any place kept (ContentRows::Paced) are pending so too
// until a read in order passes them.
class ArrivingRows final : public ListRows {
 public:
  static constexpr const char* kPending = "…";

  // `rows` are made over the whole file's memory, read or not.
  ArrivingRows(std::shared_ptr<const ContentRows> rows,
               std::shared_ptr<const ArrivedBlocks> arrived);
  // All the bytes are there; `paced` tells which rows are known.
  explicit ArrivingRows(std::shared_ptr<const ContentRows> paced) : rows_(std::move(paced)) {}

  // Whether the bytes that the rows from `first` to `last` show, and those that tell what they
  // show, have arrived.
  static bool Arrived(const ArrivedBlocks& arrived, RowIndex first, RowIndex last) {
    return arrived.Holds(first - ContentRows::kReach, last + ContentRows::kReach + 1);
  }
  // In a set read through its converter, the bytes back to a place to start reading too.
  bool Arrived(RowIndex row) const {
    return (arrived_ == nullptr || Arrived(*arrived_, row, row)) && rows_->Knows(row);
  }

  RowCount Count() const override { return rows_->Count(); }
  Text CellText(RowIndex row, int column, std::size_t maxCharacters = kWholeCell) const override;
  bool Tag(RowIndex row) const override { return Arrived(row) && rows_->Tag(row); }
  Text CopiedText(RowIndex row) const override;
  RowIndex RowStartingWith(std::string_view typed) const override {
    return rows_->RowStartingWith(typed);
  }
  Text CellTooltip(RowIndex row, int column) const override;
  Text SpokenCellText(RowIndex row, int column) const override;

 private:
  std::shared_ptr<const ContentRows> rows_;
  std::shared_ptr<const ArrivedBlocks> arrived_;
};

}  // namespace quillet
