#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/controls/DesktopControl.h"
#include "platform/controls/EdgeLocks.h"
#include "platform/drawing/Color.h"

class QMainWindow;
class QMenuBar;
class QWidget;

namespace quillet {

class MenuBarView;

// A document window with controls placed by position and edge locks. The framework holds every
// open window: it goes away (with its controls) when it closes.
class DesktopWindow {
 public:
  struct WindowDesign {
    int Width = 600;
    int Height = 400;
    int MinimumWidth = 64;
    int MinimumHeight = 64;
    int MaximumWidth = 32000;
    int MaximumHeight = 32000;
    int Type = 0;  // 0: an ordinary titled window
    Text Title = "Untitled";
    bool HasCloseButton = true;
    bool HasMaximizeButton = true;
    bool HasMinimizeButton = true;
    bool HasFullScreenButton = false;
    bool Resizeable = true;
    bool FullScreen = false;
    int DefaultLocation = 1;
    bool Visible = true;
    bool HasBackgroundColor = false;
  };

  using MenuHandler = std::function<bool()>;
  using MessageBoxPresenter = std::function<void(const Text& message, const Text& detail)>;

  DesktopWindow();
  virtual ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Gives a newly built window to the framework, which keeps it until it closes.
  template <class W>
  static W& Hold(std::unique_ptr<W> window) {
    W& held = *window;
    HoldWindow(std::move(window));
    return held;
  }
  // The held windows that are open, the front (most recently activated) one first.
  static std::vector<DesktopWindow*> OpenWindows();
  // The front open window; nullptr when none is open.
  static DesktopWindow* FrontWindow();
  // Destroys the held windows that have closed. The framework calls it once control is back in
  // the event loop after a close; tests may call it directly.
  static void DestroyClosedWindows();

  void ApplyDesign(const WindowDesign& design);
  const WindowDesign& Design() const { return design_; }
  void SetBackgroundColor(const ColorGroup& color);
  ColorGroup BackgroundColor() const { return background_; }

  Text Title() const;
  void SetTitle(const Text& title);
  // Size of the content area.
  int Width() const;
  int Height() const;
  void Resize(int width, int height);
  // Runs `handler` each time the controls have followed the window's edges to a new size.
  void SetResized(std::function<void()> handler) { resized_ = std::move(handler); }
  bool IsVisible() const;
  // Puts `bar` (taken over by the window) above the content area, which keeps its size.
  void SetMenuBar(QMenuBar* bar);

  // Shows the system's busy cursor over the window, or the ordinary one again.
  void SetWaitCursor(bool waiting);
  // Runs `action` from the event loop once `delay` has passed, unless the window has been
  // destroyed by then. A failure of `action` goes to the unhandled-failure handling.
  void CallLater(std::chrono::milliseconds delay, std::function<void()> action);

  // Takes the window off the screen without closing it.
  void Hide();
  // Closes the window at once; the framework destroys it when control returns to the event loop.
  void Close();
  bool IsClosed() const { return closed_; }

  // Registers `control` under `name` and places it in the window.
  void AddControl(const std::string& name, std::unique_ptr<DesktopControl> control);
  // The control registered under `name`; raises NilObjectException when there is none, and
  // when it is not of class C.
  template <class C>
  C& ControlAs(const std::string& name) const {
    auto* control = dynamic_cast<C*>(FindControl(name));
    if (control == nullptr) throw NilObjectException("No control named " + name + ".");
    return *control;
  }

  void AddMenuHandler(const std::string& name, MenuHandler handler);
  // Runs the handler bound to `name`; false when there is none or it did not handle it.
  bool HandleMenuCommand(const std::string& name);
  bool HasMenuHandler(const std::string& name) const;
  // The standard editing command named `name` ("EditCopy"), as the focused control answers it:
  // whether it can now, and doing it (false when it cannot).
  bool CanPerformEdit(const std::string& name) const;
  bool PerformEdit(const std::string& name);
  // The control that has the window's keyboard focus; nullptr when none has.
  DesktopControl* FocusedControl() const;

  // Whether the class implements the window event of that name.
  virtual bool IsEventImplemented(const std::string&) const { return false; }

  // A modal message box showing `message` (an application-wide alert) and, under it, `detail`
  // when there is one. Both are shown as plain text.
  static void MessageBox(const Text& message, const Text& detail = Text());
  // Replaces how MessageBox shows its message (tests record the messages); returns the one it
  // replaces. The standard one shows a modal QMessageBox.
  static MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

  QMainWindow* Widget() const;

 private:
  friend class DesktopControl;  // asks to be placed when its design is applied
  class Frame;

  // A control with its distances to the content area's edges as its design last put it.
  struct PlacedControl {
    DesktopControl* control;
    EdgeDistances distances;
  };

  static void HoldWindow(std::unique_ptr<DesktopWindow> window);
  void ShowApplicationMenuBar();
  static void BringToFront(const DesktopWindow& window);
  DesktopControl* FindControl(const std::string& name) const;
  // The control that `widget` belongs to; nullptr for none.
  DesktopControl* ControlOf(const QWidget* widget) const;
  // Records the distances of a control whose design was applied and puts it in tab order.
  void PlaceControl(const DesktopControl& control);
  void ApplyTabOrder();
  void LayoutControls();
  void ApplySizeLimits(int width, int height);
  void FitToScreen();
  void UpdateBackground();
  void MarkClosed();
  void RefreshMenus();

  Frame* frame_;  // owned by the framework's widget tree; deleted with this window
  WindowDesign design_;
  ColorGroup background_;
  std::map<std::string, std::unique_ptr<DesktopControl>> controls_;
  std::vector<PlacedControl> placed_;  // in the order the controls were added
  std::map<std::string, MenuHandler> menuHandlers_;
  MenuBarView* menuBar_ = nullptr;              // owned by the frame; none without an application
  DesktopControl* focusBeforeMenus_ = nullptr;  // had the focus when the menu bar took it
  bool closed_ = false;
  std::function<void()> resized_;
};

}  // namespace quillet
