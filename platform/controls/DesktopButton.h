#pragma once

#include <functional>

#include "platform/controls/DesktopControl.h"

class QPushButton;

namespace quillet {

// A push button. It takes the keys only when the user tabs to it: a click leaves them where
// they are.
class DesktopButton : public DesktopControl {
 public:
  struct ButtonDesign {
    ControlDesign control;
    Text Caption;
  };

  using PressedHandler = std::function<void(DesktopButton&)>;

  DesktopButton();
  void ApplyDesign(const ButtonDesign& design);

  Text Caption() const;
  void SetPressed(PressedHandler handler) { pressed_ = std::move(handler); }
  // Does what a click does.
  void Press();

 private:
  QPushButton& Button() const;

  PressedHandler pressed_;
};

}  // namespace quillet
