/*
 * Exposes the cells and column headings of a list box view to assistive technology through Qt's
 * accessibility interfaces. Each object keeps a pointer to its view plus a row and column, and
 * checks them against the view's current row and column counts before answering, since the list
 * may have changed since the object was made. Text, geometry and state are read from the view and
 * its rows on each call; the table found through ListAccessibleTable::Of is the parent and
 * supplies header cells and row indices.
 */
#include "platform/controls/ListAccessibleCell.h"

#include <QWidget>
#include <QWindow>

#include "platform/app/Failures.h"
#include "platform/controls/ListAccessibleTable.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

QRect OnScreen(const QWidget& widget, const QRect& rect) {
  // An empty rect, such as that of a cell out of view, stays empty instead of becoming a point on
  // the screen; otherwise the view-local corner is mapped to global coordinates.
  return rect.isEmpty() ? QRect() : QRect(widget.mapToGlobal(rect.topLeft()), rect.size());
}

}  // namespace

ListAccessibleCell::ListAccessibleCell(DesktopListBox::View& view, RowIndex row, int column)
    : view_(&view), row_(row), column_(column) {}

bool ListAccessibleCell::isValid() const {
  // A row removed since this cell was made leaves it invalid, and the queries below then answer
  // empty.
  return view_ != nullptr && row_ < view_->Rows().Count() && column_ < view_->ColumnCount();
}

QWindow* ListAccessibleCell::window() const {
  return view_ == nullptr ? nullptr : view_->window()->windowHandle();
}

ListAccessibleTable* ListAccessibleCell::Table() const {
  return view_ == nullptr ? nullptr : ListAccessibleTable::Of(*view_);
}

QAccessibleInterface* ListAccessibleCell::parent() const { return Table(); }

// Asked from outside the program, at any time: a failure of the rows is reported, not thrown.
QString ListAccessibleCell::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  const ListRows& rows = view_->Rows();
  switch (type) {
    case QAccessible::Name:
      return Guarded([&] { return ToQString(rows.SpokenCellText(row_, column_)); }, QString());
    case QAccessible::Description:
      // The eye tells a tooltip's parts apart by their middle dots, which speech would name
      // each time: a comma makes the pause between them.
      return Guarded(
          [&] { return ToQString(rows.CellTooltip(row_, column_)).replace(" · ", ", "); },
          QString());
    default:
      return {};
  }
}

QRect ListAccessibleCell::rect() const {
  if (!isValid()) return {};
  return OnScreen(*view_, view_->CellRect(row_, column_));
}

QAccessible::State ListAccessibleCell::state() const {
  if (const auto gone = StateIfGone()) return *gone;
  QAccessible::State state;
  state.selectable = true;
  state.focusable = true;
  state.selected = isSelected();
  // Focused only when the row is the focus row, the column is the view's focused one, and the view
  // itself holds the keyboard focus.
  state.focused = state.selected && column_ == view_->FocusedCellColumn() && view_->hasFocus();
  // An empty cell rect means the cell is outside the visible area.
  if (view_->CellRect(row_, column_).isEmpty()) {
    state.invisible = true;
    state.offscreen = true;
  }
  return state;
}

void* ListAccessibleCell::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return nullptr;
}

bool ListAccessibleCell::isSelected() const {
  // Selection is just the focus row, so every cell of that row reports itself selected.
  return view_ != nullptr && row_ == view_->FocusRow();
}

QList<QAccessibleInterface*> ListAccessibleCell::columnHeaderCells() const {
  ListAccessibleTable* table = Table();
  QAccessibleInterface* heading = table == nullptr ? nullptr : table->HeaderCell(column_);
  // An empty list when there is no table or it has no heading for this column.
  return heading == nullptr ? QList<QAccessibleInterface*>() : QList{heading};
}

// -1 for a row outside the window of rows an int can address.
int ListAccessibleCell::rowIndex() const {
  ListAccessibleTable* table = Table();
  return table == nullptr ? -1 : table->WindowIndexOf(row_);
}

ListAccessibleHeading::ListAccessibleHeading(DesktopListBox::View& view, int column)
    : view_(&view), column_(column) {}

bool ListAccessibleHeading::isValid() const {
  return view_ != nullptr && column_ < view_->ColumnCount();
}

QWindow* ListAccessibleHeading::window() const {
  return view_ == nullptr ? nullptr : view_->window()->windowHandle();
}

QAccessibleInterface* ListAccessibleHeading::parent() const {
  return view_ == nullptr ? nullptr : ListAccessibleTable::Of(*view_);
}

QString ListAccessibleHeading::text(QAccessible::Text type) const {
  // A heading answers only its name; every other text type is empty.
  return type == QAccessible::Name && isValid() ? view_->Heading(column_) : QString();
}

QRect ListAccessibleHeading::rect() const {
  if (!isValid()) return {};
  return OnScreen(*view_, view_->HeadingRect(column_));
}

}  // namespace quillet
