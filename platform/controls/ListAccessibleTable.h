#pragma once

#include <QAccessibleWidget>
#include <map>
#include <utility>
#include <vector>

#include "platform/controls/AccessibleRowWindow.h"
#include "platform/controls/ListView.h"

namespace quillet {

// What assistive technology sees of a list: a table named after its window's file, with the
// list's columns and headings and one row per row of the list (as many as an int counts: see
// AccessibleRowWindow). Its cells are made when asked for and dropped once their row is neither
// in sight nor selected, so that a list of billions of rows never holds more than a few.
class ListAccessibleTable final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ListAccessibleTable(DesktopListBox::View& view);
  ~ListAccessibleTable() override;

  // Makes the table the interface Qt gives for every list; once per process.
  static void Install();
  // The table of `view`; nullptr while Qt gives none.
  static ListAccessibleTable* Of(DesktopListBox::View& view);

  DesktopListBox::View& View() const;
  // The cell of a row of the list (not of the window), made on request; nullptr out of range.
  QAccessibleInterface* Cell(RowIndex row, int column) const;
  QAccessibleInterface* HeaderCell(int column) const;
  // The window's index of a row of the list; -1 outside the window.
  int WindowIndexOf(RowIndex row) const;
  // Forgets the cells of the rows neither in sight nor selected, or all of them.
  void DropCellsOutOfSight() const;
  void DropAllCells() const;

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text type) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override;
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  // The window, moved first to follow the list if it must.
  const AccessibleRowWindow& Window() const;
  bool KeepsCell(RowIndex row) const;

  mutable AccessibleRowWindow window_;
  mutable std::map<std::pair<RowIndex, int>, QAccessible::Id> cells_;
  mutable std::vector<QAccessible::Id> headers_;
};

}  // namespace quillet
