#pragma once

#include <functional>
#include <memory>

#include "platform/controls/ControlDesign.h"
#include "platform/menus/StandardEdit.h"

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

  // Places the control anew, as its design would with this rect, keeping the edges it follows.
  void MoveTo(int left, int top, int width, int height);
  bool IsVisible() const;
  void SetVisible(bool visible);
  void SetTooltip(const Text& tooltip);

  // Current geometry in the window's content area.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  // Makes the control its window's keyboard focus: it gets the keys while the window is active.
  void SetFocus();
  bool HasFocus() const;

  // What assistive technology, a screen reader for one, calls the control.
  void SetAccessibleName(const Text& name);
  Text AccessibleName() const;

  // A key that the program may answer before the control does.
  struct Key {
    enum Code { kEnter, kEscape };  // Enter: Return or the keypad's Enter
    Code code;
    bool shift;
  };
  // Returning true means the handler answered the key, and the control never sees it.
  using KeyDownHandler = std::function<bool(const Key&)>;
  void SetKeyDown(KeyDownHandler handler);

  // The standard editing commands the control answers while it has the focus; none by default.
  virtual bool CanPerform(StandardEdit) const { return false; }
  virtual void Perform(StandardEdit) {}

  QWidget* Widget() const { return widget_.get(); }

 protected:
  explicit DesktopControl(std::unique_ptr<QWidget> widget);
  // Tells the window that what the control's editing commands can do has changed.
  void EditStateChanged() const;

 private:
  friend class DesktopWindow;  // places the control and tells it where it sits

  std::unique_ptr<QWidget> widget_;
  ControlDesign design_;
  DesktopWindow* window_ = nullptr;  // the window the control sits in, once added
  KeyDownHandler keyDown_;
  bool filtersKeys_ = false;  // once a handler was set
};

}  // namespace quillet
