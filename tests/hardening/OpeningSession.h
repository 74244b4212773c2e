#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "window/ContentWindow.h"

namespace quillet::testing {

// The running application as start-up leaves it, asked to open files the way the desktop asks
// it, with message boxes recorded instead of shown. Every window is closed and destroyed when
// the session ends.
class OpeningSession {
 public:
  OpeningSession();
  ~OpeningSession();
  OpeningSession(const OpeningSession&) = delete;
  OpeningSession& operator=(const OpeningSession&) = delete;

  // Opens `path` as a document, waits for the file to be read, and says what the user is left
  // with, e.g. `no window, said "Error accessing file."` or `a window of 5 rows, "5 bytes"`.
  std::string Open(const std::filesystem::path& path);
  // The same, waiting for the file to be opened but not for a long read:
  // `a window of 0 rows, "Reading… 3 %"`.
  std::string StartOpening(const std::filesystem::path& path);
  // The same, waiting for nothing: what the window shows once control is back in the event
  // loop, `a window of 0 rows, "Opening…"` for an opening that takes longer than a blink.
  std::string AskToOpen(const std::filesystem::path& path);
  // The details of the message boxes the last Open showed, joined by "; ".
  std::string Details() const;
  // The window the last successful Open made.
  ContentWindow& Front() const;
  // Closes every window, as File > Close on each would.
  void CloseAll();

 private:
  static std::vector<ContentWindow*> ContentWindows();
  enum class Waiting { kForNothing, kForTheOpening, kForTheRead };
  std::string Opened(const std::filesystem::path& path, Waiting waiting);

  App app_;
  std::vector<std::string> messages_;
  std::vector<std::string> details_;
  DesktopWindow::MessageBoxPresenter previous_;
};

// The title the window system was given for `window`, which can differ from Title().
std::string ShownTitle(const DesktopWindow& window);

}  // namespace quillet::testing
