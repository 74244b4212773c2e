/*
 * Builds the document window's controls and wires their events to the window's handlers. The
 * constructor lays the window out, adds each control under a string name, connects the list's,
 * popup's, button's and link label's callbacks to member functions, registers the menu commands,
 * and then gives the list the keys. Each accessor later fetches its control back by that same
 * name, so the accessors only work once the controls have been added. The Close and Reload menu
 * commands close the window or read the file again.
 */
#include "window/ContentWindow.h"

#include "app/LocalizedTexts.h"
#include "content/loading/DocumentOpening.h"
#include "content/search/CountJob.h"
#include "content/search/FindJob.h"
#include "platform/controls/DesktopListPicker.h"
#include "window/ContentWindowDesign.h"

namespace quillet {

// The order matters: ContentList and the other accessors look controls up by name, so SetFocus
// must come after CreateControls has added them.
ContentWindow::ContentWindow() {
  Layout();
  CreateControls();
  AddMenuHandlers(*this);
  // The keys go to the list: paging and arrows move through the bytes, typing jumps to one.
  ContentList().SetFocus();
}

ContentWindow::~ContentWindow() = default;

void ContentWindow::Layout() {
  SetBackgroundColor(ColorGroup{Color::FromRGB(0xFFFFFF)});
  ApplyDesign(design::Window());
}

void ContentWindow::CreateControls() { CreateControls0(); }

// The list is added before the size label is tied to it, and the popup before the encoding label
// names it, since each link needs both controls to exist.
void ContentWindow::CreateControls0() {
  const ColorGroup black{Color::FromRGB(0x000000)};

  AddControl("SizeLabel", std::make_unique<DesktopLabel>());
  SizeLabel().SetTextColor(black);
  SizeLabel().ApplyDesign(design::SizeLabel());

  AddControl("TextEncodingLabel", std::make_unique<DesktopLabel>());
  TextEncodingLabel().SetTextColor(black);
  TextEncodingLabel().SetText(LocalizedTexts::kTextEncodingLabel(""));
  TextEncodingLabel().ApplyDesign(design::TextEncodingLabel());

  AddControl("TextEncodingPopupMenu", std::make_unique<DesktopPopupMenu>());
  TextEncodingPopupMenu().ApplyDesign(design::TextEncodingPopupMenu());
  TextEncodingPopupMenu().SetSelectionChanged(
      [this](DesktopPopupMenu& popup, const DesktopMenuItem& item) {
        TextEncodingPopupMenu_SelectionChanged(popup, item);
      });
  // The label names the popup as its control, so assistive tools announce the label's text for the
  // popup.
  TextEncodingLabel().SetLabelledControl(TextEncodingPopupMenu());

  AddControl("ContentList", std::make_unique<DesktopListBox>());
  ContentList().SetInitialValue(LocalizedTexts::kContentListHeadings(""));
  ContentList().ApplyDesign(design::ContentList());
  // A screen reader reads the character first, and tells what it is.
  ContentList().SetFocusedCellColumn(3);
  // The size (or how far the read has come) is told with the list, which has the keys.
  SizeLabel().SetDescribedControl(ContentList());

  AddControl("ChangeLabel", std::make_unique<DesktopLabel>());
  ChangeLabel().SetTextColor(ColorGroup{Color::FromRGB(0x9A4600)});
  ChangeLabel().ApplyDesign(design::ChangeLabel());

  AddControl("ReopenButton", std::make_unique<DesktopButton>());
  ReopenButton().ApplyDesign(design::ReopenButton());
  ReopenButton().SetPressed([this](DesktopButton& button) { ReopenButton_Pressed(button); });

  // The list keeps this window's handlers through `this`, so the handlers assume the window
  // outlives its list. The paint handler's result is passed straight back to the list.
  ContentList().SetPaintCellText([this](DesktopListBox& list, Graphics& g, std::int64_t row,
                                        std::int64_t column, std::int64_t x, std::int64_t y) {
    return ContentList_PaintCellText(list, g, row, column, x, y);
  });
  // The list argument is dropped; only the typed text and the row it was typed on reach
  // ContentList_Typed.
  ContentList().SetTyped(
      [this](DesktopListBox&, const Text& typed, RowIndex row) { ContentList_Typed(typed, row); });
  ContentList().SetCopy([this](RowIndex first, RowIndex last) { CopyRows(first, last); });
  ContentList().SetSelectionChanged([this] { ContentList_SelectionChanged(); });
  // A screen reader on the popup hears how much of what the list shows another set changed.
  ContentList().SetRowsReadOtherwise([this](RowCount rows) {
    if (!TextEncodingPopupMenu().HasFocus()) return;
    // For example, 1234 rows gives "1,234 rows in view changed", 1 gives "1 row in view changed",
    // and 0 gives "no rows in view changed".
    const Text counted = rows == 0   ? Text("no rows")
                         : rows == 1 ? Text("1 row")
                                     : Format(rows, "#,###") + Text(" rows");
    TextEncodingPopupMenu().Tell(counted + Text(" in view changed"));
  });

  AddControl("CountsLabel", std::make_unique<DesktopLinkLabel>());
  CountsLabel().ApplyDesign(design::CountsLabel());
  CountsLabel().SetAccessibleName("Characters of each kind");
  // The clicked link's string goes to FollowCountsLink, which either switches the popup to the
  // hinted set or switches it back.
  CountsLabel().SetLinkClicked(
      [this](DesktopLinkLabel&, const std::string& link) { FollowCountsLink(link); });

  // The find bar's controls are added under the names used by FindChoicePopupMenu through
  // FindCloseButton. Without this call, those accessors would find no control.
  CreateFindBar();
  SetResized([this] { ArrangeStatusLine(); });
  // The resize handler only runs on later resizes, so the status line is arranged once here for
  // the starting width.
  ArrangeStatusLine();
}

// Each lambda captures `target` by reference, so the window must outlive its menu handlers. Each
// handler returns its action's bool unchanged.
void ContentWindow::AddMenuHandlers(ContentWindow& target) {
  target.AddMenuHandler("FileClose", [&target] { return target.FileClose_Action(); });
  target.AddMenuHandler("FileReload", [&target] { return target.FileReload_Action(); });
  target.AddMenuHandler("EditFind", [&target] { return target.EditFind_Action(); });
  target.AddMenuHandler("EditFindNext", [&target] { return target.EditFindNext_Action(); });
  target.AddMenuHandler("EditFindPrevious", [&target] { return target.EditFindPrevious_Action(); });
  target.AddMenuHandler("EditGoToPosition", [&target] { return target.EditGoToPosition_Action(); });
  target.AddMenuHandler("EditOtherCharacterSet",
                        [&target] { return target.EditOtherCharacterSet_Action(); });
}

// Every accessor depends on the name string matching the one used in AddControl. If the string is
// renamed in only one place, the lookup breaks.
DesktopLabel& ContentWindow::SizeLabel() const { return ControlAs<DesktopLabel>("SizeLabel"); }

DesktopLabel& ContentWindow::TextEncodingLabel() const {
  return ControlAs<DesktopLabel>("TextEncodingLabel");
}

DesktopPopupMenu& ContentWindow::TextEncodingPopupMenu() const {
  return ControlAs<DesktopPopupMenu>("TextEncodingPopupMenu");
}

DesktopListBox& ContentWindow::ContentList() const {
  return ControlAs<DesktopListBox>("ContentList");
}

DesktopLinkLabel& ContentWindow::CountsLabel() const {
  return ControlAs<DesktopLinkLabel>("CountsLabel");
}

DesktopPopupMenu& ContentWindow::FindChoicePopupMenu() const {
  return ControlAs<DesktopPopupMenu>("FindChoicePopupMenu");
}

DesktopTextField& ContentWindow::FindField() const {
  return ControlAs<DesktopTextField>("FindField");
}

DesktopButton& ContentWindow::FindPreviousButton() const {
  return ControlAs<DesktopButton>("FindPreviousButton");
}

DesktopButton& ContentWindow::FindNextButton() const {
  return ControlAs<DesktopButton>("FindNextButton");
}

DesktopLabel& ContentWindow::FindStatusLabel() const {
  return ControlAs<DesktopLabel>("FindStatusLabel");
}

DesktopButton& ContentWindow::FindCloseButton() const {
  return ControlAs<DesktopButton>("FindCloseButton");
}

DesktopLabel& ContentWindow::ChangeLabel() const { return ControlAs<DesktopLabel>("ChangeLabel"); }

DesktopButton& ContentWindow::ReopenButton() const {
  return ControlAs<DesktopButton>("ReopenButton");
}

bool ContentWindow::FileClose_Action() {
  Close();
  return true;
}

bool ContentWindow::FileReload_Action() {
  Reopen();
  return true;
}

// Only the three set-up events count as implemented here; any other name returns false.
bool ContentWindow::IsEventImplemented(const std::string& name) const {
  return name == "Layout" || name == "CreateControls" || name == "AddMenuHandlers";
}

}  // namespace quillet
