#pragma once

#include "platform/controls/ListRows.h"

namespace quillet {

// The moves that step a list's selection.
enum class ListStep { LineUp, LineDown, PageUp, PageDown, Home, End };

// The vertical geometry of a list of uniform rows: which rows are in sight, where they are, and
// how the top row maps to a scrollbar whose int range may be far smaller than the row count.
// While the highest top row fits in an int the scrollbar counts rows; beyond, its range is
// scaled so that its maximum still reaches the last page.
class ListScroller {
 public:
  static constexpr int kWheelRowsPerNotch = 3;

  void SetRowCount(RowCount count);
  void SetRowHeight(int pixels);
  void SetViewportHeight(int pixels);

  RowCount Rows() const { return rowCount_; }
  int RowHeight() const { return rowHeight_; }

  RowIndex TopRow() const { return topRow_; }
  // Clamped so that the last page stays full.
  void SetTopRow(RowIndex row);
  RowIndex MaxTopRow() const;
  // Rows wholly in sight, at least 1.
  RowCount PageRows() const;
  // Rows at least partly in sight from the top row on.
  RowCount PaintedRows() const;
  // Top of `row` in the viewport; meaningful for the rows in sight.
  int RowY(RowIndex row) const;
  // The row under `y` in the viewport, -1 where there is none.
  RowIndex RowAtY(int y) const;

  int ScrollMaximum() const;
  int ScrollPageStep() const;
  // The scrollbar value of the top row.
  int ScrollValue() const;
  void SetScrollValue(int value);

  // The row a step moves the selection to; -1 when there are no rows.
  RowIndex StepSelection(RowIndex selected, ListStep step) const;
  // Moves the top row the least that brings `row` wholly into sight.
  void ShowRow(RowIndex row);
  // Puts the `count` rows from `first` in the middle of the page; rows more than a page show
  // from `first` on.
  void CenterRows(RowIndex first, RowCount count);
  // Wheel turns in eighths of a degree (120 per notch, positive away from the user). Parts of a
  // notch add up until they make a row.
  void ScrollByWheel(int angleDelta);

 private:
  // The scrollbar value nearest above `rows` rows of top row travel.
  int ValueOfRows(RowCount rows) const;

  RowCount rowCount_ = 0;
  int rowHeight_ = 1;
  int viewportHeight_ = 0;
  RowIndex topRow_ = 0;
  int pendingWheel_ = 0;
};

}  // namespace quillet
