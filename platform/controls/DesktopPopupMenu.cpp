#include "platform/controls/DesktopPopupMenu.h"

#include <QComboBox>
#include <QPalette>
#include <QSignalBlocker>

#include "platform/Exceptions.h"
#include "platform/app/Failures.h"
#include "platform/controls/PopupAccessible.h"
#include "platform/text/QtText.h"

namespace quillet {

DesktopPopupMenu::DesktopPopupMenu() : DesktopControl(std::make_unique<QComboBox>()) {
  // A popup is no keyboard target unless the user tabs to it: neither a click nor a new
  // window gives it the keys, which would change its choice with the arrow and paging keys.
  Box().setFocusPolicy(Qt::TabFocus);
  PopupAccessible::Install(Box());
  QObject::connect(&Box(), &QComboBox::currentIndexChanged, &Box(),
                   [this] { Guarded([this] { SelectionChanged(); }); });
}

void DesktopPopupMenu::ApplyDesign(const PopupDesign& design) {
  DesktopControl::ApplyDesign(design.control);
  {
    // Filling the box selects its first row on the way; only the design's selection counts.
    const QSignalBlocker blocker(Box());
    Box().clear();
    if (!design.InitialValue.IsEmpty()) {
      Box().addItems(ToQString(design.InitialValue).split(QChar(u'\r')));
    }
  }
  SetSelectedRowIndex(design.SelectedRowIndex);
}

std::int64_t DesktopPopupMenu::RowCount() const { return Box().count(); }

Text DesktopPopupMenu::RowTextAt(std::int64_t row) const {
  CheckRow(row, 0);
  return FromQString(Box().itemText(static_cast<int>(row)));
}

std::int64_t DesktopPopupMenu::SelectedRowIndex() const { return Box().currentIndex(); }

void DesktopPopupMenu::SetSelectedRowIndex(std::int64_t row) {
  CheckRow(row, -1);
  Box().setCurrentIndex(static_cast<int>(row));
}

Text DesktopPopupMenu::SelectedRowText() const {
  return SelectedRowIndex() < 0 ? Text() : RowTextAt(SelectedRowIndex());
}

void DesktopPopupMenu::SelectRowWithText(const Text& text) {
  for (std::int64_t row = 0; row < RowCount(); ++row) {
    if (RowTextAt(row) == text) {
      SetSelectedRowIndex(row);
      return;
    }
  }
  throw InvalidArgumentException("Value not found");
}

Text DesktopPopupMenu::Placeholder() const { return FromQString(Box().placeholderText()); }

// In the colour of a row's text: it says what the popup stands for, not what could be typed.
void DesktopPopupMenu::SetPlaceholder(const Text& placeholder) {
  QPalette palette = Box().palette();
  palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
  Box().setPalette(palette);
  Box().setPlaceholderText(ToQString(placeholder));
}

void DesktopPopupMenu::SetSelectionChanged(SelectionChangedHandler handler) {
  selectionChanged_ = std::move(handler);
}

void DesktopPopupMenu::Tell(const Text& notice) { PopupAccessible::Tell(Box(), ToQString(notice)); }

QComboBox& DesktopPopupMenu::Box() const { return static_cast<QComboBox&>(*Widget()); }

// Raises OutOfBoundsException unless `lowest` <= row < RowCount().
void DesktopPopupMenu::CheckRow(std::int64_t row, std::int64_t lowest) const {
  if (row < lowest || row >= RowCount()) {
    throw OutOfBoundsException("The popup has no row " + std::to_string(row) + ".");
  }
}

void DesktopPopupMenu::SelectionChanged() {
  PopupAccessible::ChoiceChanged(Box());
  if (!selectionChanged_) return;
  DesktopMenuItem item;
  item.Text = SelectedRowText();
  selectionChanged_(*this, item);
}

}  // namespace quillet
