#include "window/ContentWindowDesign.h"

#include "content/rows/EncodingChoice.h"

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
  design.control = Placed(20, 549, 494, 20, {true, false, true, true}, 0);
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
  return design;
}

DesktopLabel::LabelDesign ChangeLabel() {
  DesktopLabel::LabelDesign design;
  design.control = Placed(20, 513, 394, 34, {true, false, true, true}, 6);
  design.control.Visible = false;
  design.Multiline = true;
  design.Text = "The file changed after it was opened; the rows may no longer match it";
  return design;
}

DesktopButton::ButtonDesign ReopenButton() {
  DesktopButton::ButtonDesign design;
  design.control = Placed(424, 517, 90, 26, {false, false, true, true}, 7);
  design.control.Visible = false;
  design.Caption = "Reopen";
  return design;
}

}  // namespace quillet::design
