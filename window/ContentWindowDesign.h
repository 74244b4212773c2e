#pragma once

#include "platform/controls/DesktopButton.h"
#include "platform/controls/DesktopLabel.h"
#include "platform/controls/DesktopLinkLabel.h"
#include "platform/controls/DesktopTextField.h"
#include "platform/controls/DesktopListBox.h"
#include "platform/controls/DesktopPopupMenu.h"
#include "platform/controls/DesktopWindow.h"

// The content window's design: its size and look, and where each control sits at the design
// size of 534 x 570 with the edges it follows when the window is resized.
namespace quillet::design {

DesktopWindow::WindowDesign Window();
DesktopLabel::LabelDesign SizeLabel();
DesktopLabel::LabelDesign TextEncodingLabel();
DesktopPopupMenu::PopupDesign TextEncodingPopupMenu();
DesktopListBox::ListDesign ContentList();
// The counts of the kinds of character, beside the size.
ControlDesign CountsLabel();

// The find bar, hidden until it opens, and the height the list gives up for it.
int FindBarRoom();
DesktopPopupMenu::PopupDesign FindChoicePopupMenu();
DesktopTextField::FieldDesign FindField();
DesktopButton::ButtonDesign FindPreviousButton();
DesktopButton::ButtonDesign FindNextButton();
DesktopLabel::LabelDesign FindStatusLabel();
DesktopButton::ButtonDesign FindCloseButton();

// Hidden until the file changes; then placed under the list (ShowChangeWarning).
DesktopLabel::LabelDesign ChangeLabel();
DesktopButton::ButtonDesign ReopenButton();

}  // namespace quillet::design
