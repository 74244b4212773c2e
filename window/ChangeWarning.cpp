// The warning under the list when the file changed since it was opened, and its Reopen button.
#include "window/ContentWindow.h"

namespace quillet {
namespace {

// The height the list gives up for the warning: two lines, as a narrow window wraps it.
constexpr int kWarningHeight = 40;
constexpr int kButtonWidth = 90;
constexpr int kMargin = 20;

ControlDesign MovedTo(ControlDesign design, int left, int top, int width, int height,
                      bool visible) {
  design.Left = left;
  design.Top = top;
  design.Width = width;
  design.Height = height;
  design.Visible = visible;
  return design;
}

}  // namespace

// The controls are placed where the window now is, not at its design size: the list keeps its
// width and gives the bottom of its height to the warning, or takes it back.
void ContentWindow::ShowChangeWarning(bool shown) {
  if (ChangeLabel().Design().Visible == shown) return;
  DesktopListBox& list = ContentList();
  const int listHeight = list.Height() + (shown ? -kWarningHeight : kWarningHeight);
  list.DesktopControl::ApplyDesign(
      MovedTo(list.Design(), list.Left(), list.Top(), list.Width(), listHeight, true));
  const int top = list.Top() + listHeight + 3;
  const int buttonLeft = Width() - kMargin - kButtonWidth;
  ChangeLabel().DesktopControl::ApplyDesign(
      MovedTo(ChangeLabel().Design(), kMargin, top, buttonLeft - kMargin - 10, 34, shown));
  ReopenButton().DesktopControl::ApplyDesign(
      MovedTo(ReopenButton().Design(), buttonLeft, top + 4, kButtonWidth, 26, shown));
}

}  // namespace quillet
