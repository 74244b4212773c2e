#pragma once

#include <QAccessibleWidget>
#include <vector>

class QComboBox;

namespace quillet {

// A popup menu as assistive technology reads it: named by its own name or else by its label,
// with its chosen row as its value and its text, which is where a screen reader looks for the
// value of a closed popup. Its rows are its children; a new choice made while it has the keys
// moves the focus to the chosen row, so that a screen reader says it.
class PopupAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PopupAccessible(QComboBox& box);
  ~PopupAccessible() override;

  // Makes this the interface of the popups marked by Mark; once per process.
  static void Install(QComboBox& box);
  // Tells assistive technology of a new choice.
  static void ChoiceChanged(QComboBox& box);
  // Has a screen reader say `notice` at once, as a notification of the popup's.
  static void Tell(QComboBox& box, const QString& notice);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::ComboBox; }
  QString text(QAccessible::Text type) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // The chosen row's text, read as a line that cannot be edited.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override;

 private:
  QComboBox& Box() const;
  QString Chosen() const;

  mutable std::vector<QAccessible::Id> rows_;
  QAccessible::Id notice_ = 0;  // once something was told
};

}  // namespace quillet
