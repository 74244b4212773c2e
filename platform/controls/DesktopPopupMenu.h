#pragma once

#include <functional>

#include "platform/controls/DesktopControl.h"
#include "platform/menus/DesktopMenuItem.h"

class QComboBox;

namespace quillet {

// A popup menu of text rows (over a combo box).
class DesktopPopupMenu : public DesktopControl {
 public:
  // Raised when the selected row changes, by the user or by the program, with the popup and a
  // menu item that carries the selected row's text.
  using SelectionChangedHandler = std::function<void(DesktopPopupMenu&, const DesktopMenuItem&)>;

  struct PopupDesign {
    ControlDesign control;
    Text InitialValue;  // the rows, separated by carriage returns
    std::int64_t SelectedRowIndex = -1;
  };

  DesktopPopupMenu();
  void ApplyDesign(const PopupDesign& design);

  std::int64_t RowCount() const;
  Text RowTextAt(std::int64_t row) const;
  std::int64_t SelectedRowIndex() const;  // -1 when none
  void SetSelectedRowIndex(std::int64_t row);
  Text SelectedRowText() const;  // empty when none
  // Selects the first row, from row 0 upwards, whose text equals `text` (ignoring case).
  // Raises InvalidArgumentException "Value not found" when no row has it.
  void SelectRowWithText(const Text& text);
  // Shown as a row's text is while no row is selected, without being a row itself.
  Text Placeholder() const;
  void SetPlaceholder(const Text& placeholder);

  void SetSelectionChanged(SelectionChangedHandler handler);
  // Has a screen reader say `notice` at once, such as what a new choice changed.
  void Tell(const Text& notice);

 private:
  QComboBox& Box() const;
  void CheckRow(std::int64_t row, std::int64_t lowest) const;
  void SelectionChanged();

  SelectionChangedHandler selectionChanged_;
};

}  // namespace quillet
