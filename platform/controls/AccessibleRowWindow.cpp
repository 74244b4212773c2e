/*
 * Keeps a bounded window of rows over a list so that every cell index fits an int. IndexOf and
 * RowAt reflect the list as of the last Follow call.
 */
#include "platform/controls/AccessibleRowWindow.h"

#include <algorithm>
#include <climits>

namespace quillet {

RowCount AccessibleRowWindow::Capacity(int columns) { return INT_MAX / std::max(columns, 1); }

void AccessibleRowWindow::Follow(RowCount rows, int columns, RowIndex top, RowCount inSight,
                                 RowIndex selected) {
  // The row count clamped into [0, Capacity]; with 3 columns, at most INT_MAX / 3 rows.
  size_ = static_cast<int>(std::min(std::max(rows, RowCount{0}), Capacity(columns)));
  RowIndex from = std::clamp(top, RowIndex{0}, rows);
  RowIndex to = std::clamp(top + inSight, from, rows);
  if (selected >= 0 && selected < rows) {
    const RowIndex withFrom = std::min(from, selected);
    const RowIndex withTo = std::max(to, selected + 1);
    // The selection joins the span only when both fit together, so the rows in sight win.
    if (withTo - withFrom <= size_) from = withFrom, to = withTo;
  }
  // The second test moves the window back when the list shrank beneath it.
  if (Holds(from, to) && first_ + size_ <= rows) return;
  // With size 100 and span [500, 510), centred is 500 - 45 = 455.
  const RowIndex centred = from - (size_ - (to - from)) / 2;
  first_ = std::clamp(centred, RowIndex{0}, rows - size_);
}

int AccessibleRowWindow::IndexOf(RowIndex row) const {
  return row >= first_ && row < first_ + size_ ? static_cast<int>(row - first_) : -1;
}

RowIndex AccessibleRowWindow::RowAt(int index) const {
  return index >= 0 && index < size_ ? first_ + index : -1;
}

}  // namespace quillet
