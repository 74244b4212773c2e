#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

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
};

// No rows: what a list shows before it is given any.
class EmptyListRows final : public ListRows {
 public:
  RowCount Count() const override { return 0; }
  Text CellText(RowIndex, int, std::size_t) const override { return {}; }
  bool Tag(RowIndex) const override { return false; }
};

}  // namespace quillet
