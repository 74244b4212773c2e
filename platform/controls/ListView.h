#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/controls/DesktopListBox.h"
#include "platform/controls/ListScroller.h"

class QHeaderView;
class QHelpEvent;
class QPainter;
class QStandardItemModel;

namespace quillet {

class ListAnnouncer;

// Raises OutOfBoundsException unless 0 <= index < count; `what` names the index for the user.
void CheckIndex(std::int64_t index, std::int64_t count, const char* what);

// The widget of a DesktopListBox. Qt's item views count rows in int, so this scroll area paints
// the rows in sight itself, asking the row source for them, under a standalone heading row.
class DesktopListBox::View final : public QAbstractScrollArea {
 public:
  struct ColumnFormat {
    Alignment alignment = Alignment::Default;
    int offset = 0;
    SortType sortType = SortType::Sortable;
    QString widest;  // shown whole: the column is never shared narrower than this needs
  };

  explicit View(DesktopListBox& owner);
  ~View() override;

  void ApplyDesign(const ListDesign& design);

  void SetHeadings(const QStringList& headings);
  int ColumnCount() const;
  QString Heading(int column) const;
  const ColumnFormat& Format(int column) const;
  void SetFormat(int column, const ColumnFormat& format);

  void SetRows(std::shared_ptr<const ListRows> rows);
  const ListRows& Rows() const { return *rows_; }

  // The row the keys move from; -1 when none is selected.
  RowIndex SelectedRow() const { return selected_; }
  // The selection runs from the anchor, where it started, to the selected row, either way.
  RowIndex SelectionFirst() const { return std::min(anchor_, selected_); }
  RowIndex SelectionLast() const { return std::max(anchor_, selected_); }
  bool IsSelected(RowIndex row) const {
    return selected_ >= 0 && row >= SelectionFirst() && row <= SelectionLast();
  }
  // -1 clears the selection; a row is brought into sight.
  void SelectRow(RowIndex row);
  // Moves the selected row to `row`, the anchor staying where it is.
  void ExtendSelection(RowIndex row);
  void SelectAll();
  // Selects the rows from `first` to `last` and shows them in the middle of the list.
  void SelectRange(RowIndex first, RowIndex last);
  // The row whose cell assistive technology is told has the focus: the row the keys moved to,
  // or the first of rows selected at once (a match), which a screen reader then reads.
  RowIndex FocusRow() const { return focusRow_; }
  RowIndex TopRow() const { return scroller_.TopRow(); }
  void ScrollToRow(RowIndex row);
  bool IsRowWhollyInSight(RowIndex row) const {
    return row >= scroller_.TopRow() && row < scroller_.TopRow() + scroller_.PageRows();
  }
  void ShowRow(RowIndex row);
  // Rows at least partly in sight from the top row on.
  quillet::RowCount RowsInSight() const { return scroller_.PaintedRows(); }
  // Passes on to the list's handler how many rows in sight read otherwise.
  void TellRowsReadOtherwise(quillet::RowCount rows) const {
    if (owner_.rowsReadOtherwise_) owner_.rowsReadOtherwise_(rows);
  }
  int FocusedCellColumn() const { return focusedCellColumn_; }
  void SetFocusedCellColumn(int column) { focusedCellColumn_ = column; }

  void SetPaintCellText(PaintCellTextHandler handler) { paintCellText_ = std::move(handler); }
  // Where a cell in sight lies in this widget; empty for a cell out of sight.
  QRect CellRect(RowIndex row, int column) const;
  // Where a column's heading lies in this widget.
  QRect HeadingRect(int column) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SetColumnCount(int count);
  void PlaceHeader();
  void ApplyColumnWidths();
  // The width each column needs to show its widest text whole.
  std::vector<int> ColumnMinimums() const;
  // The width each column's heading needs to show whole.
  std::vector<int> HeadingWidths() const;
  void UpdateRowHeight();
  void SyncScrollBars();
  void OnColumnResized();
  void OnVerticalValue(int value);
  void OnVerticalAction(int action);
  void RowsChanged();
  // Type-to-select: a key that types text adds it to the text typed so far (or, after a pause,
  // starts it anew) and selects the row it leads to. False for a key that types nothing.
  bool SelectTyped(const QKeyEvent& event);
  // Left and Right move the focused cell within the selected row; false for other keys.
  bool MoveFocusedCell(const QKeyEvent& event);
  void ShowColumn(int column);
  void ShowTooltip(const QHelpEvent& event);

  QRect CellInViewport(RowIndex row, int column) const;
  void PaintRows(QPainter& painter);
  void PaintRow(QPainter& painter, Graphics& graphics, RowIndex row);
  void PaintCell(QPainter& painter, Graphics& graphics, RowIndex row, int column, const QRect& cell,
                 const QRect& clip);

  DesktopListBox& owner_;
  QHeaderView* header_;               // a child widget
  QStandardItemModel* headingModel_;  // feeds the header its texts; has no rows
  std::shared_ptr<const ListRows> rows_;
  ListScroller scroller_;
  RowIndex selected_ = -1;
  RowIndex anchor_ = -1;
  RowIndex focusRow_ = -1;
  std::vector<ColumnFormat> formats_;
  PaintCellTextHandler paintCellText_;
  ListDesign design_;
  bool sharingWidths_ = true;  // until the user drags a heading border
  bool syncingScrollBar_ = false;
  QString typed_;
  QElapsedTimer sinceTyped_;
  int focusedCellColumn_ = 0;
  std::unique_ptr<ListAnnouncer> announcer_;  // tells assistive technology of changes
};

}  // namespace quillet
