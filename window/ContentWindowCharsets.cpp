// Every other character set the converters know, picked in a dialog and named in the popup.
#include "content/rows/EncodingChoice.h"
#include "platform/controls/DesktopListPicker.h"
#include "platform/text/CharsetCatalogue.h"
#include "window/CharsetChoices.h"
#include "window/ContentWindow.h"

namespace quillet {

DesktopListPicker& ContentWindow::CharsetPicker() {
  if (charsetPicker_ != nullptr) return *charsetPicker_;
  charsetPicker_ = std::make_unique<DesktopListPicker>(*this);
  charsetPicker_->ApplyDesign({.Title = "Other Character Set",
                               .FieldLabel = "Read the bytes in the character set &named:",
                               .ListName = "Character sets",
                               .PickCaption = "Read"});
  charsetPicker_->SetFilterChanged([this](DesktopListPicker&) { ListCharsets(); });
  charsetPicker_->SetPicked([this](DesktopListPicker&, std::int64_t row) { CharsetPicked(row); });
  return *charsetPicker_;
}

// Opens on every set, those picked before first, as the user left none typed.
bool ContentWindow::EditOtherCharacterSet_Action() {
  DesktopListPicker& picker = CharsetPicker();
  picker.SetFilter(Text());
  ListCharsets();
  picker.Open();
  return true;
}

void ContentWindow::ListCharsets() {
  DesktopListPicker& picker = CharsetPicker();
  const std::string filter(picker.Filter().Bytes());
  charsetsListed_ =
      CharsetsMatching(CharsetCatalogue::All(), filter, PickedCharsets::OfProgram().Latest());
  std::vector<Text> rows;
  for (const CharsetInfo* info : charsetsListed_) rows.emplace_back(CharsetRowText(*info, filter));
  const std::size_t count = rows.size();
  const Text status =
      count == 0   ? Text("No character set has a name like “") + picker.Filter() + Text("”")
      : count == 1 ? Text("1 character set")
                   : Str(static_cast<std::int64_t>(count)) + Text(" character sets");
  picker.SetRows(rows, status);
}

void ContentWindow::CharsetPicked(std::int64_t row) {
  const CharsetInfo& info = *charsetsListed_.at(static_cast<std::size_t>(row));
  PickedCharsets::OfProgram().Add(info);
  UseCharacterSet(CharsetCatalogue::EncodingOf(info));
}

void ContentWindow::UseCharacterSet(const TextEncoding& encoding) {
  DesktopPopupMenu& popup = TextEncodingPopupMenu();
  for (std::int64_t row = 0; row < popup.RowCount(); ++row) {
    if (EncodingForEntry(popup.RowTextAt(row)) == &encoding) return popup.SetSelectedRowIndex(row);
  }
  if (popup.SelectedRowIndex() < 0 && otherEncoding_ == &encoding) return;  // in use already
  otherEncoding_ = &encoding;
  popup.SetPlaceholder(Text(encoding.InternetName()));
  // For a name longer than the popup; a screen reader reads it as the popup's description.
  popup.SetTooltip(Text(encoding.InternetName()));
  // With no entry selected already, the selection does not change: the rows are read here.
  if (popup.SelectedRowIndex() < 0)
    return TextEncodingPopupMenu_SelectionChanged(popup, DesktopMenuItem());
  popup.SetSelectedRowIndex(-1);
}

Text ContentWindow::EncodingNameFromWindow() const {
  const DesktopPopupMenu& popup = TextEncodingPopupMenu();
  if (popup.SelectedRowIndex() < 0 && otherEncoding_ != nullptr) {
    return Text(otherEncoding_->InternetName());
  }
  return popup.SelectedRowText();
}

}  // namespace quillet
