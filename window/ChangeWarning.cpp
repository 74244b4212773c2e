// The warning under the list when the file changed since it was opened, and its Reopen button.
#include "window/ContentWindow.h"

namespace quillet {
namespace {

// The height the list gives up for the warning: two lines, as a narrow window wraps it.
constexpr int kWarningHeight = 40;
constexpr int kButtonWidth = 90;
constexpr int kMargin = 20;

}  // namespace

// The controls are placed where the window now is, not at its design size: the list keeps its
// width and gives the bottom of its height to the warning, or takes it back. An open find bar
// stays under the warning.
void ContentWindow::ShowChangeWarning(bool shown) {
  if (ChangeLabel().IsVisible() == shown) return;
  DesktopListBox& list = ContentList();
  const int listHeight = list.Height() + (shown ? -kWarningHeight : kWarningHeight);
  list.MoveTo(list.Left(), list.Top(), list.Width(), listHeight);
  const int top = list.Top() + listHeight + 3;
  const int buttonLeft = Width() - kMargin - kButtonWidth;
  ChangeLabel().MoveTo(kMargin, top, buttonLeft - kMargin - 10, 34);
  ReopenButton().MoveTo(buttonLeft, top + 4, kButtonWidth, 26);
  ChangeLabel().SetVisible(shown);
  ReopenButton().SetVisible(shown);
}

void ContentWindow::MoveChangeWarningBy(int down) {
  for (DesktopControl* control : {static_cast<DesktopControl*>(&ChangeLabel()),
                                  static_cast<DesktopControl*>(&ReopenButton())}) {
    control->MoveTo(control->Left(), control->Top() + down, control->Width(), control->Height());
  }
}

}  // namespace quillet
