#include "platform/controls/DesktopButton.h"

#include <QPushButton>

#include "platform/app/Failures.h"
#include "platform/text/QtText.h"

namespace quillet {

DesktopButton::DesktopButton() : DesktopControl(std::make_unique<QPushButton>()) {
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
