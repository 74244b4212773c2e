#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/text/Text.h"

namespace quillet {

using RowIndex = std::int64_t;  // 0-based row of a list
using RowCount = std::int64_t;

// Where a list's rows come from. The list asks for the cells of the rows it shows, when it
// shows them; nothing is stored per row, so a list can hold billions of rows.
class ListRows {
 public:
  static constexpr std::size_t kWholeCell = std::numeric_limits<std::size_t>::max();

  virtual ~ListRows() = default;
  virtual RowCount Count() const = 0;
  // The text of a cell. `maxCharacters` lets a painter ask for no more than it can show; the
  // text is then the cell's first `maxCharacters` characters or more.
  virtual Text CellText(RowIndex row, int column, std::size_t maxCharacters = kWholeCell) const = 0;
  virtual bool Tag(RowIndex row) const = 0;

  // The row as Copy puts it on the clipboard; empty for rows that are not copied.
  virtual Text CopiedText(RowIndex) const { return {}; }
  // The row that typing `typed` selects (type-to-select): the first row whose first cell
  // starts with it. -1 when there is none, or when the rows are not searched by typing.
  virtual RowIndex RowStartingWith(std::string_view) const { return -1; }
  // What a tooltip over the cell says; empty for none.
  virtual Text CellTooltip(RowIndex, int) const { return {}; }
  // What assistive technology reads of the cell: its text, unless the text shows something in a
  // way that speech would skip or misread.
  virtual Text SpokenCellText(RowIndex row, int column) const { return CellText(row, column); }
};

// No rows: what a list shows before it is given any.
class EmptyListRows final : public ListRows {
 public:
  RowCount Count() const override { return 0; }
  Text CellText(RowIndex, int, std::size_t) const override { return {}; }
  bool Tag(RowIndex) const override { return false; }
};

}  // namespace quillet
