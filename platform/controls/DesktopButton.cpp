#include "platform/controls/DesktopButton.h"

#include <QPushButton>

#include "platform/app/Failures.h"
#include "platform/text/QtText.h"

namespace quillet {

DesktopButton::DesktopButton() : DesktopControl(std::make_unique<QPushButton>()) {
  QObject::connect(&Button(), &QPushButton::clicked, &Button(),
                   [this] { Guarded([this] { Press(); }); });
}

void DesktopButton::ApplyDesign(const ButtonDesign& design) {
  DesktopControl::ApplyDesign(design.control);
  Button().setText(ToQString(design.Caption));
}

Text DesktopButton::Caption() const { return FromQString(Button().text()); }

void DesktopButton::SetPressed(PressedHandler handler) { pressed_ = std::move(handler); }

void DesktopButton::Press() {
  if (pressed_) pressed_(*this);
}

QPushButton& DesktopButton::Button() const { return static_cast<QPushButton&>(*Widget()); }

}  // namespace quillet
