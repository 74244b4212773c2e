#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/text/Text.h"

class QDialog;
class QWidget;

namespace quillet {

class DesktopWindow;

// A dialog over a window for picking one of many rows with the keyboard alone: what is typed
// in its field filters the rows (the program sets them anew), the arrow and paging keys move
// through the list while the field keeps the keys, Enter picks the selected row and Esc closes
// it; a screen reader hears the selected row with the field. It blocks its window, not the
// others, and Open returns as soon as it shows.
class DesktopListPicker {
 public:
  struct PickerDesign {
    Text Title;
    Text FieldLabel;   // above the field, which it names for a screen reader
    Text ListName;     // what a screen reader calls the list
    Text PickCaption;  // the button that picks, beside Cancel
  };

  // Raised when the user changes the field's text.
  using FilterChangedHandler = std::function<void(DesktopListPicker&)>;
  // Raised once the dialog has closed on a picked row, with that row.
  using PickedHandler = std::function<void(DesktopListPicker&, std::int64_t row)>;

  // A hidden dialog over `window`; it lives no longer than the picker.
  explicit DesktopListPicker(const DesktopWindow& window);
  ~DesktopListPicker();
  DesktopListPicker(const DesktopListPicker&) = delete;
  DesktopListPicker& operator=(const DesktopListPicker&) = delete;

  void ApplyDesign(const PickerDesign& design);

  Text Filter() const;
  void SetFilter(const Text& filter);  // raises no FilterChanged
  // Shows `rows`, the first selected, and under them `status` (how many there are, or why
  // there are none). Picking is refused while no row is there.
  void SetRows(const std::vector<Text>& rows, const Text& status);
  std::int64_t RowCount() const;
  Text RowTextAt(std::int64_t row) const;
  std::int64_t SelectedRowIndex() const;  // -1 when none
  Text Status() const;

  // Shows the dialog with the keys in its field; showing already, it comes to the front.
  void Open();
  bool IsOpen() const;
  // Closes it as Esc does: nothing is picked.
  void Cancel();

  void SetFilterChanged(FilterChangedHandler handler) { filterChanged_ = std::move(handler); }
  void SetPicked(PickedHandler handler) { picked_ = std::move(handler); }

  QWidget* Widget() const;

 private:
  class Dialog;

  void Pick();

  std::unique_ptr<Dialog> dialog_;
  FilterChangedHandler filterChanged_;
  PickedHandler picked_;
};

}  // namespace quillet
