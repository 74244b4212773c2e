/*
 * Forwards the list box's public calls to its View widget, which holds the rows, column formats,
 * selection and scrolling. Index checks against the current row and column counts happen here,
 * before the view is called, so bad input raises an exception rather than reaching the view. Each
 * column format setter reads the column's whole format from the view, changes one member and
 * writes it back. Copy either hands the selection's first and last rows to the copy handler or
 * joins each row's copied text onto the clipboard.
 */
#include "platform/controls/DesktopListBox.h"

#include <string>

#include "platform/Exceptions.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/ListView.h"
#include "platform/text/QtText.h"

namespace quillet {

DesktopListBox::DesktopListBox()
    : DesktopControl(std::make_unique<View>(*this)), view_(static_cast<View*>(Widget())) {}

DesktopListBox::~DesktopListBox() = default;

void DesktopListBox::ApplyDesign(const ListDesign& design) {
  DesktopControl::ApplyDesign(design.control);
  view_->ApplyDesign(design);
}

void DesktopListBox::SetInitialValue(const Text& headings) {
  // Headings are split on tabs: "Name\tSize" gives two headings, "Name" and "Size".
  view_->SetHeadings(ToQString(headings).split(QChar('\t')));
}

int DesktopListBox::ColumnCount() const { return view_->ColumnCount(); }

Text DesktopListBox::HeadingAt(int column) const { return FromQString(view_->Heading(column)); }

void DesktopListBox::SetRows(std::shared_ptr<const ListRows> rows) {
  view_->SetRows(std::move(rows));
}

void DesktopListBox::RedrawRows() { view_->viewport()->update(); }

// The rows are replaced by an empty set rather than cleared to null, so Rows() still answers and
// RowCount() gives 0.
void DesktopListBox::RemoveAllRows() { view_->SetRows(std::make_shared<EmptyListRows>()); }

RowCount DesktopListBox::RowCount() const { return view_->Rows().Count(); }

Text DesktopListBox::CellTextAt(RowIndex row, int column) const {
  CheckIndex(row, RowCount(), "Row");
  CheckIndex(column, ColumnCount(), "Column");
  return view_->Rows().CellText(row, column);
}

bool DesktopListBox::RowTagAt(RowIndex row) const {
  CheckIndex(row, RowCount(), "Row");
  return view_->Rows().Tag(row);
}

// Setting only the member named by the pointer and writing the whole format back keeps the
// column's other format members as they were.
template <class Field, class Value>
void DesktopListBox::ChangeFormat(int column, Field field, Value value) {
  View::ColumnFormat format = view_->Format(column);
  format.*field = value;
  view_->SetFormat(column, format);
}

void DesktopListBox::SetColumnAlignment(int column, Alignment alignment) {
  ChangeFormat(column, &View::ColumnFormat::alignment, alignment);
}

DesktopListBox::Alignment DesktopListBox::ColumnAlignment(int column) const {
  return view_->Format(column).alignment;
}

void DesktopListBox::SetColumnAlignmentOffset(int column, int points) {
  ChangeFormat(column, &View::ColumnFormat::offset, points);
}

int DesktopListBox::ColumnAlignmentOffset(int column) const { return view_->Format(column).offset; }

void DesktopListBox::SetColumnWidestText(int column, const Text& widest) {
  ChangeFormat(column, &View::ColumnFormat::widest, ToQString(widest));
}

void DesktopListBox::SetColumnSortType(int column, SortType type) {
  ChangeFormat(column, &View::ColumnFormat::sortType, type);
}

DesktopListBox::SortType DesktopListBox::ColumnSortType(int column) const {
  return view_->Format(column).sortType;
}

RowIndex DesktopListBox::SelectedRowIndex() const { return view_->SelectedRow(); }

void DesktopListBox::SetSelectedRowIndex(RowIndex row) {
  // -1 is let through unchecked, for no selection; any other row must lie in 0 to RowCount()-1.
  if (row != -1) CheckIndex(row, RowCount(), "Row");
  view_->SelectRow(row);
}

RowIndex DesktopListBox::SelectionFirst() const { return view_->SelectionFirst(); }

RowIndex DesktopListBox::SelectionLast() const { return view_->SelectionLast(); }

void DesktopListBox::SelectRange(RowIndex first, RowIndex last) {
  CheckIndex(first, RowCount(), "Row");
  CheckIndex(last, RowCount(), "Row");
  // Both ends are already in range here: first 5 and last 3 throws, while first 3 and last 3
  // selects one row.
  if (first > last) throw InvalidArgumentException("A range of rows ends before it starts.");
  view_->SelectRange(first, last);
}

RowIndex DesktopListBox::TopRow() const { return view_->TopRow(); }

void DesktopListBox::ScrollToRow(RowIndex row) { view_->ScrollToRow(row); }

bool DesktopListBox::IsRowWhollyInSight(RowIndex row) const {
  return view_->IsRowWhollyInSight(row);
}

void DesktopListBox::ShowRow(RowIndex row) { view_->ShowRow(row); }

void DesktopListBox::SetPaintCellText(PaintCellTextHandler handler) {
  view_->SetPaintCellText(std::move(handler));
}

void DesktopListBox::SetFocusedCellColumn(int column) {
  CheckIndex(column, ColumnCount(), "Column");
  view_->SetFocusedCellColumn(column);
}

bool DesktopListBox::CanPerform(StandardEdit edit) const {
  // Select All needs at least one row. Copy needs a selection and either a copy handler or
  // non-empty copied text for the selection's first row.
  if (edit == StandardEdit::SelectAll) return RowCount() > 0;
  return edit == StandardEdit::Copy && SelectedRowIndex() >= 0 &&
         (copy_ != nullptr || !view_->Rows().CopiedText(SelectionFirst()).IsEmpty());
}

void DesktopListBox::Perform(StandardEdit edit) {
  // A request for an edit that cannot be done, or for any other edit, does nothing.
  if (!CanPerform(edit)) return;
  if (edit == StandardEdit::SelectAll) return view_->SelectAll();
  if (copy_) return copy_(SelectionFirst(), SelectionLast());
  std::string lines;
  // Rows are joined with a newline between them and none after the last: rows 2 to 4 give three
  // lines and two newlines.
  for (RowIndex row = SelectionFirst(); row <= SelectionLast(); ++row) {
    if (row > SelectionFirst()) lines += '\n';
    lines += view_->Rows().CopiedText(row).Bytes();
  }
  PutOnClipboard(lines);
}

DesktopListBox::Bounds DesktopListBox::CellBounds(RowIndex row, int column) const {
  const QRect cell = view_->CellRect(row, column);
  return {cell.left(), cell.top(), cell.width(), cell.height()};
}

}  // namespace quillet
