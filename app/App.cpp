#include "app/App.h"

#include "platform/Exceptions.h"
#include "window/ContentWindow.h"

namespace quillet {

const DesktopApplication::VersionData App::kVersion{
    .MajorVersion = 2,
    .MinorVersion = 0,
    .BugVersion = 0,
    .StageCode = 3,
    .NonReleaseVersion = 0,
    .Version = "2.0",
    .PackageInfo = "",
};

App& App::Current() {
  auto* app = dynamic_cast<App*>(DesktopApplication::Current());
  if (app == nullptr) throw NilObjectException("The application is not running.");
  return *app;
}

void App::DocumentOpened(const FolderItem& file) { ShowDocument(file); }

// There is no empty document: a new-document request asks for a file instead.
void App::DocumentCreated() { ShowDocument(ShowOpenFileDialog("")); }

bool App::FileOpen_Action() {
  ShowDocument(ShowOpenFileDialog(""));
  return true;
}

bool App::AppleAbout_Action() {
  const VersionData& version = Version();
  DesktopWindow::MessageBox(Text("Quillet ") + Str(version.MajorVersion) + Text(".") +
                            Str(version.MinorVersion) + Text(".") + Str(version.BugVersion));
  return true;
}

void App::ShowDocument(const std::optional<FolderItem>& file) {
  if (!file) return;
  ContentWindow& window = DesktopWindow::Hold(std::make_unique<ContentWindow>());
  window.Initialize(*file);
}

bool App::IsEventImplemented(const std::string& name) const {
  return name == "DocumentOpened" || name == "DocumentCreated";
}

}  // namespace quillet
