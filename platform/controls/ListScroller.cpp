/*
 * Holds a list's vertical scroll state in rows and translates it to and from an int scrollbar,
 * pixel positions, keys and wheel turns. Row count, row height and viewport height are clamped on
 * entry. Each setter then re-clamps the top row, so topRow_ always stays between 0 and MaxTopRow.
 * Scrollbar values are scaled rather than equal to rows, because a list may have more rows than an
 * int can count.
 */
#include "platform/controls/ListScroller.h"

#include <algorithm>
#include <climits>

namespace quillet {

namespace {

// A wheel notch is 120 angle-delta units in Qt.
constexpr int kWheelUnitsPerNotch = 120;
constexpr int kWheelUnitsPerRow = kWheelUnitsPerNotch / ListScroller::kWheelRowsPerNotch;

// a * b / c for non-negative numbers whose product may pass 64 bits.
std::int64_t MultiplyDivide(std::int64_t a, std::int64_t b, std::int64_t c, bool roundUp) {
  const __int128 product = static_cast<__int128>(a) * b;
  return static_cast<std::int64_t>((product + (roundUp ? c - 1 : 0)) / c);
}

}  // namespace

void ListScroller::SetRowCount(RowCount count) {
  rowCount_ = std::max<RowCount>(count, 0);
  SetTopRow(topRow_);
}

void ListScroller::SetRowHeight(int pixels) {
  rowHeight_ = std::max(pixels, 1);
  SetTopRow(topRow_);
}

void ListScroller::SetViewportHeight(int pixels) {
  viewportHeight_ = std::max(pixels, 0);
  SetTopRow(topRow_);
}

void ListScroller::SetTopRow(RowIndex row) { topRow_ = std::clamp<RowIndex>(row, 0, MaxTopRow()); }

// For example, 100 rows with 4 rows per page give a last top row of 96.
RowIndex ListScroller::MaxTopRow() const { return std::max<RowIndex>(rowCount_ - PageRows(), 0); }

// Counts whole rows only: a 95-pixel viewport with 20-pixel rows holds 4, while PaintedRows counts
// the partly shown fifth.
RowCount ListScroller::PageRows() const { return std::max(viewportHeight_ / rowHeight_, 1); }

RowCount ListScroller::PaintedRows() const {
  const RowCount inSight = (viewportHeight_ + rowHeight_ - 1) / rowHeight_;
  return std::min(inSight, rowCount_ - topRow_);
}

int ListScroller::RowY(RowIndex row) const {
  return static_cast<int>((row - topRow_) * rowHeight_);
}

// Rows past the count are -1, so a click below the last row hits nothing.
RowIndex ListScroller::RowAtY(int y) const {
  if (y < 0) return -1;
  const RowIndex row = topRow_ + y / rowHeight_;
  return row < rowCount_ ? row : -1;
}

// Capped at INT_MAX; past that cap, one scrollbar step spans more than one row.
int ListScroller::ScrollMaximum() const {
  return static_cast<int>(std::min<RowIndex>(MaxTopRow(), INT_MAX));
}

int ListScroller::ScrollPageStep() const { return std::max(ValueOfRows(PageRows()), 1); }

int ListScroller::ScrollValue() const { return ValueOfRows(topRow_); }

// Scales the value onto rows rounding down: v becomes floor(v * MaxTopRow / maximum), which is v
// itself while MaxTopRow fits in an int.
void ListScroller::SetScrollValue(int value) {
  const int maximum = ScrollMaximum();
  if (maximum == 0) return SetTopRow(0);
  SetTopRow(MultiplyDivide(std::clamp(value, 0, maximum), MaxTopRow(), maximum, false));
}

// Rounding up here and down in SetScrollValue makes every scrollbar value come back unchanged
// from the top row it selects, so the scrollbar never drifts away from the rows.
int ListScroller::ValueOfRows(RowCount rows) const {
  const int maximum = ScrollMaximum();
  if (maximum == 0) return 0;
  const std::int64_t value = MultiplyDivide(rows, maximum, MaxTopRow(), true);
  return static_cast<int>(std::min<std::int64_t>(value, INT_MAX));
}

// With no selection (-1), LineDown gives row 0 and LineUp is clamped to row 0.
RowIndex ListScroller::StepSelection(RowIndex selected, ListStep step) const {
  if (rowCount_ == 0) return -1;
  RowIndex target = selected;
  switch (step) {
    case ListStep::LineUp:
      target = selected - 1;
      break;
    case ListStep::LineDown:
      target = selected + 1;
      break;
    case ListStep::PageUp:
      target = selected - PageRows();
      break;
    case ListStep::PageDown:
      target = selected + PageRows();
      break;
    case ListStep::Home:
      target = 0;
      break;
    case ListStep::End:
      target = rowCount_ - 1;
      break;
  }
  return std::clamp<RowIndex>(target, 0, rowCount_ - 1);
}

// Scrolls only as far as needed, putting the row at the top when it lies above and at the bottom
// when it lies below.
void ListScroller::ShowRow(RowIndex row) {
  if (row < topRow_) {
    SetTopRow(row);
  } else if (row >= topRow_ + PageRows()) {
    SetTopRow(row - PageRows() + 1);
  }
}

// Puts the rows in the middle of the page: with 10 rows per page and 4 rows to show, the top row
// becomes first - 3.
void ListScroller::CenterRows(RowIndex first, RowCount count) {
  SetTopRow(first - std::max<RowCount>(PageRows() - count, 0) / 2);
}

// Deltas too small for a whole row are kept and add up with later ones; integer division keeps the
// remainder's sign, and a positive delta moves the list up.
void ListScroller::ScrollByWheel(int angleDelta) {
  pendingWheel_ += angleDelta;
  const int rows = pendingWheel_ / kWheelUnitsPerRow;
  pendingWheel_ -= rows * kWheelUnitsPerRow;
  SetTopRow(topRow_ - rows);
}

}  // namespace quillet
