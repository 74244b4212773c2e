/*
 * Routes every request for a document (a file handed to the application, a new-document request,
 * the Open menu item) into ShowDocument, which gives a new ContentWindow to DesktopWindow::Hold
 * and initializes it with the file. Current recovers this App from the running DesktopApplication,
 * so menu handlers registered as plain lambdas can reach it. The About item builds its message
 * from the version data the application holds.
 */
#include "app/App.h"

#include "platform/Exceptions.h"
#include "window/ContentWindow.h"

namespace quillet {

// The project's version, which the build passes on in parts.
const DesktopApplication::VersionData App::kVersion{
    .MajorVersion = QUILLET_VERSION_MAJOR,
    .MinorVersion = QUILLET_VERSION_MINOR,
    .BugVersion = QUILLET_VERSION_PATCH,
    .StageCode = 3,
    .NonReleaseVersion = 0,
    .Version = QUILLET_VERSION_SHORT,
    .PackageInfo = "",
};

App& App::Current() {
  auto* app = dynamic_cast<App*>(DesktopApplication::Current());
  // Throws both when no application is running and when the running one is not an App.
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
  // Only the three numeric parts are shown, as "Quillet 1.4.2"; StageCode and the other fields are
  // left out.
  DesktopWindow::MessageBox(Text("Quillet ") + Str(version.MajorVersion) + Text(".") +
                            Str(version.MinorVersion) + Text(".") + Str(version.BugVersion));
  return true;
}

void App::ShowDocument(const std::optional<FolderItem>& file) {
  // An empty optional, such as an Open dialog that gave no file, opens no window.
  if (!file) return;
  // Ownership of the new window passes to DesktopWindow::Hold; the reference it returns is what
  // gets initialized.
  ContentWindow& window = DesktopWindow::Hold(std::make_unique<ContentWindow>());
  window.Initialize(*file);
}

bool App::IsEventImplemented(const std::string& name) const {
  // Only these two names count as implemented; any other name gives false.
  return name == "DocumentOpened" || name == "DocumentCreated";
}

}  // namespace quillet
