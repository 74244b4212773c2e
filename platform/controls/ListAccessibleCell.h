#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <optional>

#include "platform/controls/ListView.h"

namespace quillet {

class ListAccessibleTable;

// What a part of a list without parts of its own answers alike: no object, no children, and
// a text that cannot be set.
class ListAccessibleLeaf : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // What a part no more there answers: invalid, and nothing else; nullopt while it is there.
  std::optional<QAccessible::State> StateIfGone() const {
    if (isValid()) return std::nullopt;
    QAccessible::State gone;
    gone.invalid = true;
    return gone;
  }
};

// A cell of a list as assistive technology reads it: its name is the cell's text, its
// description what the cell's tooltip says. It refers to its row by the row's 64-bit number.
class ListAccessibleCell final : public ListAccessibleLeaf, public QAccessibleTableCellInterface {
 public:
  ListAccessibleCell(DesktopListBox::View& view, RowIndex row, int column);

  RowIndex Row() const { return row_; }
  int Column() const { return column_; }

  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  ListAccessibleTable* Table() const;

  QPointer<DesktopListBox::View> view_;
  RowIndex row_;
  int column_;
};

// A column's heading, read as the column header of each of its cells.
class ListAccessibleHeading final : public ListAccessibleLeaf {
 public:
  ListAccessibleHeading(DesktopListBox::View& view, int column);

  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<DesktopListBox::View> view_;
  int column_;
};

}  // namespace quillet
