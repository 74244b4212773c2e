/*
 * Drives the application the way the desktop does when it asks it to open a file, and reports what
 * the user would see as one line of text. The constructor registers the app and puts in a message
 * box presenter that records each message and detail. The destructor closes every window and then
 * puts the previous presenter back. Open, StartOpening and AskToOpen all go through Opened, and
 * differ only in how long it runs the event loop.
 */
#include "tests/hardening/OpeningSession.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QWindow>

#include "app/MainMenuBar.h"

namespace quillet::testing {

OpeningSession::OpeningSession() {
  app_.SetVersionData(App::kVersion);
  app_.SetMenuBar(&MainMenuBar::Instance());
  app_.Register();
  previous_ =
      DesktopWindow::SetMessageBoxPresenter([this](const Text& message, const Text& detail) {
        messages_.emplace_back(message.Bytes());
        details_.emplace_back(detail.Bytes());
      });
}

OpeningSession::~OpeningSession() {
  CloseAll();
  DesktopWindow::SetMessageBoxPresenter(previous_);
}

std::string OpeningSession::Open(const std::filesystem::path& path) {
  return Opened(path, Waiting::kForTheRead);
}

std::string OpeningSession::StartOpening(const std::filesystem::path& path) {
  return Opened(path, Waiting::kForTheOpening);
}

std::string OpeningSession::AskToOpen(const std::filesystem::path& path) {
  return Opened(path, Waiting::kForNothing);
}

std::string OpeningSession::Opened(const std::filesystem::path& path, Waiting waiting) {
  messages_.clear();
  details_.clear();
  // Counting the windows first means that an opening which adds no window ends the wait at once
  // and reads as no window.
  const std::size_t before = ContentWindows().size();
  app_.DocumentOpened(FolderItem(path));
  // What the framework does once control is back in the event loop, until the wait ends. On a
  // loaded machine even a local file can take longer than a blink to open.
  QCoreApplication::processEvents();
  DesktopWindow::DestroyClosedWindows();
  const auto waited = [&] {
    if (ContentWindows().size() <= before) return true;
    switch (waiting) {
      case Waiting::kForNothing:
        return true;
      case Waiting::kForTheOpening:
        return !Front().IsOpening();
      case Waiting::kForTheRead:
        return !Front().IsReading();
    }
    return true;
  };
  // WaitForMoreEvents blocks until an event arrives, so the loop does not spin while it waits.
  // Each pass also destroys the windows that were closed in the meantime.
  while (!waited()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    DesktopWindow::DestroyClosedWindows();
  }
  std::string outcome = "no window";
  if (ContentWindows().size() > before) {
    const ContentWindow& window = Front();
    outcome = "a window of " + std::to_string(window.ContentList().RowCount()) + " rows, \"" +
              std::string(window.SizeLabel().GetText().Bytes()) + "\"";
  }
  // Recorded messages are appended in order, so a window with one message reads as a window of 1
  // rows, "1 bytes", said "…".
  for (const std::string& message : messages_) outcome += ", said \"" + message + "\"";
  return outcome;
}

std::string OpeningSession::Details() const {
  std::string joined;
  for (const std::string& detail : details_) joined += (joined.empty() ? "" : "; ") + detail;
  return joined;
}

ContentWindow& OpeningSession::Front() const {
  const std::vector<ContentWindow*> windows = ContentWindows();
  if (windows.empty()) throw NilObjectException("No window is open.");
  return *windows.front();
}

void OpeningSession::CloseAll() {
  // The loop goes over a list taken before any window is closed. After that, the windows that the
  // closes left behind are destroyed.
  for (ContentWindow* window : ContentWindows()) window->HandleMenuCommand("FileClose");
  DesktopWindow::DestroyClosedWindows();
}

std::vector<ContentWindow*> OpeningSession::ContentWindows() {
  std::vector<ContentWindow*> windows;
  for (DesktopWindow* window : DesktopWindow::OpenWindows()) {
    if (auto* content = dynamic_cast<ContentWindow*>(window)) windows.push_back(content);
  }
  return windows;
}

std::string ShownTitle(const DesktopWindow& window) {
  // A widget that has not been shown natively can have no window handle, which is why the null
  // check is needed.
  const QWindow* shown = window.Widget()->windowHandle();
  return shown == nullptr ? "(no window handle)" : shown->title().toStdString();
}

}  // namespace quillet::testing
