#include <algorithm>
#include <iterator>

#include "platform/controls/DesktopWindow.h"

namespace quillet {
namespace {

using HeldWindows = std::vector<std::unique_ptr<DesktopWindow>>;  // front first

// Never destroyed: a window still held at exit would be torn down after the QApplication its
// widgets need.
HeldWindows& Held() {
  static auto* held = new HeldWindows;
  return *held;
}

}  // namespace

// Built whole by now, with its controls placed at the design size, the window can be made to fit
// its screen: the controls follow their edges.
void DesktopWindow::HoldWindow(std::unique_ptr<DesktopWindow> window) {
  window->FitToScreen();
  HeldWindows& held = Held();
  held.insert(held.begin(), std::move(window));
}

void DesktopWindow::BringToFront(const DesktopWindow& window) {
  HeldWindows& held = Held();
  const auto found =
      std::find_if(held.begin(), held.end(), [&](const auto& w) { return w.get() == &window; });
  if (found != held.end()) std::rotate(held.begin(), found, std::next(found));
}

std::vector<DesktopWindow*> DesktopWindow::OpenWindows() {
  std::vector<DesktopWindow*> open;
  for (const auto& window : Held()) {
    if (!window->IsClosed()) open.push_back(window.get());
  }
  return open;
}

DesktopWindow* DesktopWindow::FrontWindow() {
  const std::vector<DesktopWindow*> open = OpenWindows();
  return open.empty() ? nullptr : open.front();
}

void DesktopWindow::DestroyClosedWindows() {
  HeldWindows& held = Held();
  const auto closed =
      std::stable_partition(held.begin(), held.end(), [](const auto& w) { return !w->IsClosed(); });
  // Out of the registry first: a destructor may close or activate other windows.
  HeldWindows closing(std::make_move_iterator(closed), std::make_move_iterator(held.end()));
  held.erase(closed, held.end());
}

}  // namespace quillet
