#include "window/ContentWindowDesign.h"

#include "content/rows/EncodingChoice.h"
#include "window/FindChoices.h"

namespace quillet::design {
namespace {

struct Locks {
  bool left, top, right, bottom;
};

ControlDesign Placed(int left, int top, int width, int height, Locks locks, int tabIndex) {
  ControlDesign design;
  design.Left = left;
  design.Top = top;
  design.Width = width;
  design.Height = height;
  design.LockLeft = locks.left;
  design.LockTop = locks.top;
  design.LockRight = locks.right;
  design.LockBottom = locks.bottom;
  design.TabIndex = tabIndex;
  return design;
}

}  // namespace

DesktopWindow::WindowDesign Window() {
  DesktopWindow::WindowDesign design;
  design.Width = 534;
  design.Height = 570;
  design.MinimumWidth = 360;
  design.MinimumHeight = 200;
  design.MaximumWidth = 32000;
  design.MaximumHeight = 32000;
  design.Title = "Untitled";
  return design;
}

DesktopLabel::LabelDesign SizeLabel() {
  DesktopLabel::LabelDesign design;
  design.control = Placed(20, 549, 130, 20, {true, false, false, true}, 0);
  design.Text = "24 bytes";  // until the file's size is known
  design.TextAlignment = DesktopLabel::Alignment::Default;
  return design;
}

DesktopLabel::LabelDesign TextEncodingLabel() {
  DesktopLabel::LabelDesign design;
  design.control = Placed(20, 15, 357, 20, {true, true, true, false}, 3);
  design.TextAlignment = DesktopLabel::Alignment::Right;
  return design;
}

DesktopPopupMenu::PopupDesign TextEncodingPopupMenu() {
  DesktopPopupMenu::PopupDesign design;
  design.control = Placed(389, 15, 125, 20, {false, true, true, false}, 4);
  design.InitialValue = kEncodingEntries;
  design.SelectedRowIndex = kInitialEncodingEntry;
  return design;
}

DesktopListBox::ListDesign ContentList() {
  DesktopListBox::ListDesign design;
  design.control = Placed(0, 52, 534, 498, {true, true, true, true}, 5);
  design.ColumnCount = 5;
  design.ColumnsFitTheirText = true;  // a row reads across in one glance at any width
  return design;
}

// Tab goes as the eye does: the popup, the list, the warning's button, the find bar, the counts.
ControlDesign CountsLabel() { return Placed(156, 549, 358, 20, {true, false, true, true}, 12); }

namespace {

// The find bar's row, above the size, while it is open; the list gives it the room. The status
// takes what the width gives, down to nothing at the narrowest window, so that no control of the
// bar ever covers another.
constexpr int kFindBarTop = 521;
constexpr int kFindBarHeight = 24;

ControlDesign InFindBar(int left, int width, Locks locks, int tabIndex) {
  ControlDesign design = Placed(left, kFindBarTop, width, kFindBarHeight, locks, tabIndex);
  design.Visible = false;
  return design;
}

constexpr Locks kFollowsLeft{true, false, false, true};
constexpr Locks kFollowsRight{false, false, true, true};
constexpr Locks kStretches{true, false, true, true};

}  // namespace

int FindBarRoom() { return 550 - kFindBarTop + 3; }

DesktopPopupMenu::PopupDesign FindChoicePopupMenu() {
  DesktopPopupMenu::PopupDesign design;
  design.control = InFindBar(10, 128, kFollowsLeft, 7);
  design.InitialValue = FindChoiceEntries();
  design.SelectedRowIndex = 0;
  return design;
}

DesktopTextField::FieldDesign FindField() {
  return {.control = InFindBar(144, 120, kFollowsLeft, 8), .Hint = {}};
}

DesktopButton::ButtonDesign FindPreviousButton() {
  return {.control = InFindBar(270, 24, kFollowsLeft, 9), .Caption = "▲"};
}

DesktopButton::ButtonDesign FindNextButton() {
  return {.control = InFindBar(296, 24, kFollowsLeft, 10), .Caption = "▼"};
}

DesktopLabel::LabelDesign FindStatusLabel() {
  DesktopLabel::LabelDesign design;
  design.control = InFindBar(326, 168, kStretches, 0);
  return design;
}

DesktopButton::ButtonDesign FindCloseButton() {
  return {.control = InFindBar(500, 24, kFollowsRight, 11), .Caption = "×"};
}

DesktopLabel::LabelDesign ChangeLabel() {
  DesktopLabel::LabelDesign design;
  design.control = Placed(20, 513, 394, 34, {true, false, true, true}, 0);
  design.control.Visible = false;
  design.Multiline = true;
  design.Text = "The file changed after it was opened; the rows may no longer match it";
  return design;
}

DesktopButton::ButtonDesign ReopenButton() {
  DesktopButton::ButtonDesign design;
  design.control = Placed(424, 517, 90, 26, {false, false, true, true}, 6);
  design.control.Visible = false;
  design.Caption = "Reopen";
  return design;
}

}  // namespace quillet::design
