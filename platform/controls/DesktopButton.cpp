#include "platform/controls/DesktopButton.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/app/Failures.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// Enter presses a button with the focus as Space does, as on every desktop's dialogs; Qt leaves
// Enter to a dialog's default button.
class PressedByEnter : public QPushButton {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

}  // namespace

DesktopButton::DesktopButton() : DesktopControl(std::make_unique<PressedByEnter>()) {
  Button().setFocusPolicy(Qt::TabFocus);
  Button().setAutoDefault(false);
  QObject::connect(&Button(), &QPushButton::clicked, &Button(), [this] {
    Guarded([this] {
      if (pressed_) pressed_(*this);
    });
  });
}

void DesktopButton::ApplyDesign(const ButtonDesign& design) {
  DesktopControl::ApplyDesign(design.control);
  Button().setText(ToQString(design.Caption));
}

Text DesktopButton::Caption() const { return FromQString(Button().text()); }

void DesktopButton::Press() { Button().click(); }

QPushButton& DesktopButton::Button() const { return static_cast<QPushButton&>(*Widget()); }

}  // namespace quillet
