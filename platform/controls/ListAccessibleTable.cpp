/*
 * Gives assistive technology a table for each list view, mapping Qt's int rows onto the list's
 * 64-bit rows. The installed factory makes one ListAccessibleTable per DesktopListBox::View.
 * Before each use, the row window is brought up to date with the view's count, top row, rows in
 * sight and focus row. Cells are made on request, registered with QAccessible and remembered by id
 * under (row, column); they are dropped when the map grows large, on a model reset, or when the
 * table is destroyed. Headings are made in column order and live as long as the table. The
 * selection is the view's focus row, so at most one row is ever selected.
 */
#include "platform/controls/ListAccessibleTable.h"

#include <QWidget>

#include "platform/app/Failures.h"
#include "platform/controls/ListAccessibleCell.h"

namespace quillet {
namespace {

// More cells than a few screenfuls are dropped at the next chance: an assistive technology that
// walks the table's children would otherwise keep one object for each cell it passed.
constexpr std::size_t kCellsKept = 2048;

// Qt offers every QObject to the factory; anything that is not a list view gets nullptr, leaving
// it to Qt's other interfaces.
QAccessibleInterface* ListFactory(const QString&, QObject* object) {
  auto* view = dynamic_cast<DesktopListBox::View*>(object);
  return view == nullptr ? nullptr : new ListAccessibleTable(*view);
}

}  // namespace

ListAccessibleTable::ListAccessibleTable(DesktopListBox::View& view)
    : QAccessibleWidget(&view, QAccessible::Table) {}

// Cells and headings were registered with QAccessible and are held only by id, so each is deleted
// through QAccessible here.
ListAccessibleTable::~ListAccessibleTable() {
  DropAllCells();
  for (const QAccessible::Id id : headers_) QAccessible::deleteAccessibleInterface(id);
}

void ListAccessibleTable::Install() { QAccessible::installFactory(ListFactory); }

// The dynamic_cast yields nullptr when Qt's interface for the view is not a table, for example
// before Install.
ListAccessibleTable* ListAccessibleTable::Of(DesktopListBox::View& view) {
  return dynamic_cast<ListAccessibleTable*>(QAccessible::queryAccessibleInterface(&view));
}

DesktopListBox::View& ListAccessibleTable::View() const {
  return static_cast<DesktopListBox::View&>(*widget());
}

// Follow gets the view's current state on every access, so no caller works from the window as it
// was before a scroll or a change of focus.
const AccessibleRowWindow& ListAccessibleTable::Window() const {
  const DesktopListBox::View& view = View();
  window_.Follow(view.Rows().Count(), view.ColumnCount(), view.TopRow(), view.RowsInSight(),
                 view.FocusRow());
  return window_;
}

int ListAccessibleTable::WindowIndexOf(RowIndex row) const { return Window().IndexOf(row); }

// The range check is against the whole list, not the window, so cells of rows outside the window
// (such as the focus row) can be made. Dropping happens before the new cell is added, so the map
// can end above kCellsKept: with 30 rows in sight, 4 columns and the focus row elsewhere, 124
// cells survive and the new one makes 125.
QAccessibleInterface* ListAccessibleTable::Cell(RowIndex row, int column) const {
  if (row < 0 || row >= View().Rows().Count() || column < 0 || column >= columnCount()) {
    return nullptr;
  }
  const auto found = cells_.find({row, column});
  if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
  if (cells_.size() >= kCellsKept) DropCellsOutOfSight();
  auto* cell = new ListAccessibleCell(View(), row, column);
  cells_[{row, column}] = QAccessible::registerAccessibleInterface(cell);
  return cell;
}

// Headings are made for every column up to the one asked for, in order, so headers_[i] always
// belongs to column i; asking first for column 3 makes columns 0 through 3.
QAccessibleInterface* ListAccessibleTable::HeaderCell(int column) const {
  if (column < 0 || column >= columnCount()) return nullptr;
  while (headers_.size() <= static_cast<std::size_t>(column)) {
    auto* heading = new ListAccessibleHeading(View(), static_cast<int>(headers_.size()));
    headers_.push_back(QAccessible::registerAccessibleInterface(heading));
  }
  return QAccessible::accessibleInterface(headers_[static_cast<std::size_t>(column)]);
}

// A row past the count is dropped even when it falls within the rows in sight, as happens after
// the list shrinks.
bool ListAccessibleTable::KeepsCell(RowIndex row) const {
  const DesktopListBox::View& view = View();
  if (row >= view.Rows().Count()) return false;
  return row == view.FocusRow() ||
         (row >= view.TopRow() && row < view.TopRow() + view.RowsInSight());
}

void ListAccessibleTable::DropCellsOutOfSight() const {
  for (auto cell = cells_.begin(); cell != cells_.end();) {
    if (KeepsCell(cell->first.first)) {
      ++cell;
    } else {
      QAccessible::deleteAccessibleInterface(cell->second);
      // erase returns the next element, so the loop goes on without a stale iterator.
      cell = cells_.erase(cell);
    }
  }
}

void ListAccessibleTable::DropAllCells() const {
  for (const auto& [where, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

void* ListAccessibleTable::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Without a name of its own, the list is named after its window, which bears its file's name.
QString ListAccessibleTable::text(QAccessible::Text type) const {
  if (type != QAccessible::Name) return QAccessibleWidget::text(type);
  const QString own = widget()->accessibleName();
  return own.isEmpty() ? widget()->window()->windowTitle() : own;
}

// The children are the cells of the window's rows, a row after another; an index that would
// not fit an int is never given.
int ListAccessibleTable::childCount() const { return rowCount() * columnCount(); }

// Children are numbered row-major over the window: with 3 columns, index 7 is window row 2, column
// 1.
QAccessibleInterface* ListAccessibleTable::child(int index) const {
  const int columns = columnCount();
  if (index < 0 || columns == 0) return nullptr;
  return cellAt(index / columns, index % columns);
}

// Only cells whose row lies inside the window have an index; a cell kept for a focus row outside
// it gives -1.
int ListAccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const ListAccessibleCell*>(child);
  if (cell == nullptr || !cell->isValid()) return -1;
  const int row = WindowIndexOf(cell->Row());
  return row < 0 ? -1 : row * columnCount() + cell->Column();
}

// The coordinates are global, so they are mapped into the view; only the rows from TopRow for
// RowsInSight are tested against the view's cell rectangles.
QAccessibleInterface* ListAccessibleTable::childAt(int x, int y) const {
  const DesktopListBox::View& view = View();
  const QPoint at = view.mapFromGlobal(QPoint(x, y));
  const RowIndex end = view.TopRow() + view.RowsInSight();
  for (RowIndex row = view.TopRow(); row < end; ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      if (view.CellRect(row, column).contains(at)) return Cell(row, column);
    }
  }
  return nullptr;
}

// Converts a window row into a list row; Cell's range check rejects a list row that is negative or
// past the count.
QAccessibleInterface* ListAccessibleTable::cellAt(int row, int column) const {
  return Cell(Window().RowAt(row), column);
}

// Either 0 or one full row of cells.
int ListAccessibleTable::selectedCellCount() const { return selectedRowCount() * columnCount(); }

// The selected row's cells, wherever it lies: inside the window or not.
QList<QAccessibleInterface*> ListAccessibleTable::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  const RowIndex selected = View().FocusRow();
  if (selected < 0) return cells;
  for (int column = 0; column < columnCount(); ++column) {
    if (QAccessibleInterface* cell = Cell(selected, column)) cells.append(cell);
  }
  return cells;
}

QString ListAccessibleTable::columnDescription(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  return View().Heading(column);
}

// A focus row at or past the count, left over from a shrink, counts as no selection.
int ListAccessibleTable::selectedRowCount() const {
  const RowIndex selected = View().FocusRow();
  return selected >= 0 && selected < View().Rows().Count() ? 1 : 0;
}

int ListAccessibleTable::columnCount() const { return View().ColumnCount(); }

int ListAccessibleTable::rowCount() const { return Window().Size(); }

QList<int> ListAccessibleTable::selectedRows() const {
  // The list is empty both when nothing is selected and when the focus row lies outside the
  // window.
  const int row = selectedRowCount() == 0 ? -1 : WindowIndexOf(View().FocusRow());
  return row < 0 ? QList<int>() : QList<int>{row};
}

bool ListAccessibleTable::isRowSelected(int row) const {
  const RowIndex selected = View().FocusRow();
  // The comparison is made on list rows, so a window index that maps to the focus row is selected.
  return selected >= 0 && Window().RowAt(row) == selected;
}

// A window row with no list row behind it is refused before the view is touched.
bool ListAccessibleTable::selectRow(int row) {
  const RowIndex target = Window().RowAt(row);
  if (target < 0) return false;
  return Guarded(
      [&] {
        View().SelectRow(target);
        return true;
      },
      false);
}

bool ListAccessibleTable::unselectRow(int row) {
  if (!isRowSelected(row)) return false;
  return Guarded(
      [&] {
        // Selecting -1 leaves the view with no focus row.
        View().SelectRow(-1);
        return true;
      },
      false);
}

// Cells kept across a reset would refer to rows that are no more.
void ListAccessibleTable::modelChange(QAccessibleTableModelChangeEvent* event) {
  // Only a reset drops the cells; other kinds of change leave them in place.
  if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) DropAllCells();
}

}  // namespace quillet
