#pragma once

#include <functional>

#include "platform/controls/DesktopControl.h"

class QPushButton;

namespace quillet {

// A push button with a caption.
class DesktopButton : public DesktopControl {
 public:
  using PressedHandler = std::function<void(DesktopButton&)>;

  struct ButtonDesign {
    ControlDesign control;
    Text Caption;
  };

  DesktopButton();
  void ApplyDesign(const ButtonDesign& design);

  Text Caption() const;
  // Raised when the user presses the button, or Press is called.
  void SetPressed(PressedHandler handler);
  void Press();

 private:
  QPushButton& Button() const;

  PressedHandler pressed_;
};

}  // namespace quillet
