#pragma once

#include <memory>

#include "platform/controls/ControlDesign.h"

class QWidget;

namespace quillet {

class DesktopWindow;

// A control placed in a window. The window keeps each control at its distance to every edge it
// is locked to: locked to two opposite edges it stretches, to one it moves with that edge.
class DesktopControl {
 public:
  virtual ~DesktopControl();
  DesktopControl(const DesktopControl&) = delete;
  DesktopControl& operator=(const DesktopControl&) = delete;

  void ApplyDesign(const ControlDesign& design);
  const ControlDesign& Design() const { return design_; }

  // Current geometry in the window's content area.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  QWidget* Widget() const { return widget_.get(); }

 protected:
  explicit DesktopControl(std::unique_ptr<QWidget> widget);

 private:
  friend class DesktopWindow;  // places the control and tells it where it sits

  std::unique_ptr<QWidget> widget_;
  ControlDesign design_;
  DesktopWindow* window_ = nullptr;  // the window the control sits in, once added
};

}  // namespace quillet
