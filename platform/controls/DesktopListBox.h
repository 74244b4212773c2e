#pragma once

#include <functional>
#include <memory>

#include "platform/controls/DesktopControl.h"
#include "platform/controls/ListRows.h"
#include "platform/drawing/Graphics.h"

namespace quillet {

// A list of rows and columns with a heading row, drawn by a scrolling view that paints only
// the rows in sight. Row numbers are 64-bit throughout.
class DesktopListBox : public DesktopControl {
 public:
  enum class Alignment { Default = 0, Left = 1, Center = 2, Right = 3, Decimal = 4 };
  enum class SortType { Sortable = 0, NotSortable = 1 };

  // Raised before the list draws a cell's text, with the position (x, baseline y) where the
  // list would draw it. Returning true means the handler drew the text itself.
  using PaintCellTextHandler =
      std::function<bool(DesktopListBox&, Graphics&, std::int64_t row, std::int64_t column,
                         std::int64_t x, std::int64_t y)>;

  struct ListDesign {
    ControlDesign control;
    int ScrollOffset = 0;
    int ScrollWidth = -1;
    bool HasBorder = true;
    int ColumnCount = 1;
    Text ColumnWidths;  // empty: the width is shared among the columns
    // True: a column without a width takes what its widest text needs and, while the list
    // leaves room, what its heading needs; the rest of the width is left after the last column.
    bool ColumnsFitTheirText = false;
    int DefaultRowHeight = -1;  // -1: from the list's font
    int GridLineStyle = 1;
    bool HasHeader = true;
    int HeadingIndex = -1;
    // False shows one only while the columns are wider than the list, so that a column the
    // user widened never puts the others out of reach; true shows one always.
    bool HasHorizontalScrollbar = false;
    bool HasVerticalScrollbar = true;
    bool DropIndicatorVisible = false;
    bool AllowFocusRing = false;
    bool AllowAutoHideScrollbars = true;
    bool AllowResizableColumns = true;
    bool AllowRowDragging = false;
    bool AllowRowReordering = false;
    bool AllowExpandableRows = false;
    bool RequiresSelection = false;
    int RowSelectionType = 0;  // 0: one row at a time
  };

  class View;  // the widget, defined in ListView.h for the platform's own use

  DesktopListBox();
  ~DesktopListBox() override;
  void ApplyDesign(const ListDesign& design);

  // The headings, separated by tabs.
  void SetInitialValue(const Text& headings);
  int ColumnCount() const;
  Text HeadingAt(int column) const;

  // The list borrows `rows` and asks it for cells while it paints; it keeps the pointer alive.
  void SetRows(std::shared_ptr<const ListRows> rows);
  void RemoveAllRows();
  // Paints the rows in sight again, for rows whose cells have changed (a file still being read).
  void RedrawRows();
  quillet::RowCount RowCount() const;
  Text CellTextAt(RowIndex row, int column) const;
  bool RowTagAt(RowIndex row) const;

  void SetColumnAlignment(int column, Alignment alignment);
  Alignment ColumnAlignment(int column) const;
  // Shifts the text of every cell of the column by `points`, negative towards the left.
  void SetColumnAlignmentOffset(int column, int points);
  int ColumnAlignmentOffset(int column) const;
  // The column is never shared narrower than `widest` needs, the widest text it shows (a file's
  // last position): where the list is too narrow for its columns, it scrolls sideways.
  void SetColumnWidestText(int column, const Text& widest);
  void SetColumnSortType(int column, SortType type);
  SortType ColumnSortType(int column) const;

  // The selection is a run of rows: Shift with the arrow, Page, Home and End keys, or with a
  // click, extends it from the row it started at.
  RowIndex SelectedRowIndex() const;  // the row the keys move from; -1 when none
  void SetSelectedRowIndex(RowIndex row);
  // The first and last rows of the selection; -1 when none.
  RowIndex SelectionFirst() const;
  RowIndex SelectionLast() const;
  // Selects the rows from `first` to `last` and scrolls them to the middle of the list.
  void SelectRange(RowIndex first, RowIndex last);
  RowIndex TopRow() const;  // first row in sight
  void ScrollToRow(RowIndex row);
  bool IsRowWhollyInSight(RowIndex row) const;
  // Scrolls the least that brings the row wholly in sight, as the keys that move to it do.
  void ShowRow(RowIndex row);

  void SetPaintCellText(PaintCellTextHandler handler);

  // The column of the selected row's cell that assistive technology is told has the focus: the
  // one a screen reader reads first, with its description, as the selection moves.
  void SetFocusedCellColumn(int column);

  // Raised as the user types to select a row (type-to-select), with the text typed so far and
  // the row it selected; -1 when it leads to no row, and the list then selects none.
  using TypedHandler = std::function<void(DesktopListBox&, const Text& typed, RowIndex row)>;
  void SetTyped(TypedHandler handler) { typed_ = std::move(handler); }

  // Raised once the same rows read another way (another character set) are told to assistive
  // technology, with how many rows in sight now read otherwise.
  using RowsReadOtherwiseHandler = std::function<void(quillet::RowCount rowsInSight)>;
  void SetRowsReadOtherwise(RowsReadOtherwiseHandler handler) {
    rowsReadOtherwise_ = std::move(handler);
  }

  // Copies the selection instead of the list, given its first and last rows; it answers for
  // rows not read yet too.
  using CopyHandler = std::function<void(RowIndex first, RowIndex last)>;
  void SetCopy(CopyHandler handler) { copy_ = std::move(handler); }

  // Raised whenever the selection changes, by the user or the program.
  void SetSelectionChanged(std::function<void()> handler) {
    selectionChanged_ = std::move(handler);
  }

  // Copy puts the selected rows on the clipboard, as the rows give them (ListRows::CopiedText)
  // one a line, or as the copy handler puts them. Select All selects every row, leaving the rows
  // in sight where they are.
  bool CanPerform(StandardEdit edit) const override;
  void Perform(StandardEdit edit) override;

  struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
  };
  // Where a cell in sight lies in the list; all zero for a cell out of sight.
  Bounds CellBounds(RowIndex row, int column) const;

 private:
  friend class View;  // tells of a new selection, of typing and of rows read otherwise
  void SelectionChanged() const {
    EditStateChanged();
    if (selectionChanged_) selectionChanged_();
  }
  void Typed(const Text& typed, RowIndex row) {
    if (typed_) typed_(*this, typed, row);
  }
  template <class Field, class Value>
  void ChangeFormat(int column, Field field, Value value);

  View* view_;  // owned by the widget
  TypedHandler typed_;
  RowsReadOtherwiseHandler rowsReadOtherwise_;
  CopyHandler copy_;
  std::function<void()> selectionChanged_;
};

}  // namespace quillet
