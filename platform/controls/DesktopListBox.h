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
  void SetColumnSortType(int column, SortType type);
  SortType ColumnSortType(int column) const;

  RowIndex SelectedRowIndex() const;  // -1 when none
  void SetSelectedRowIndex(RowIndex row);
  RowIndex TopRow() const;  // first row in sight
  void ScrollToRow(RowIndex row);

  void SetPaintCellText(PaintCellTextHandler handler);

  // Copy puts the selected row on the clipboard, as the rows give it (ListRows::CopiedText).
  bool CanPerform(StandardEdit edit) const override;
  void Perform(StandardEdit edit) override;

  struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
  };
  // Where a cell in sight lies in the list; all zero for a cell out of sight.
  Bounds CellBounds(RowIndex row, int column) const;

 private:
  class View;
  friend class View;  // tells of a new selection
  void SelectionChanged() const { EditStateChanged(); }
  template <class Field, class Value>
  void ChangeFormat(int column, Field field, Value value);

  View* view_;  // owned by the widget
};

}  // namespace quillet
