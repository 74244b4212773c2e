#pragma once

#include "platform/controls/ListRows.h"

namespace quillet {

// Which rows of a list assistive technology can address. Its interfaces count rows, and the
// cells of a table, in int: a list of more rows than that carries shows them a window of as many
// rows as fit, which follows the list so that the rows in sight and the selected row are always
// in it. A row beyond the window is reached by moving the selection or scrolling there; every
// row's first cell tells its true position whatever its index in the window.
class AccessibleRowWindow {
 public:
  // The most rows whose cells, `columns` to a row, all have an int index.
  static RowCount Capacity(int columns);

  // Keeps the window where it is while it holds the rows in sight [top, top + inSight) and the
  // selected row (-1 for none); otherwise centres it on them. When they are too far apart for one
  // window, the rows in sight are in it.
  void Follow(RowCount rows, int columns, RowIndex top, RowCount inSight, RowIndex selected);

  RowIndex First() const { return first_; }
  // The window's rows: all of the list's while they fit.
  int Size() const { return size_; }
  // The window's index of `row`; -1 outside the window.
  int IndexOf(RowIndex row) const;
  // The list's row at `index` of the window; -1 for an index outside it.
  RowIndex RowAt(int index) const;

 private:
  bool Holds(RowIndex from, RowIndex to) const { return from >= first_ && to <= first_ + size_; }

  RowIndex first_ = 0;
  int size_ = 0;
};

}  // namespace quillet
