#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/FolderItem.h"
#include "platform/menus/DesktopMenuBar.h"
#include "platform/text/Text.h"

class QApplication;

namespace quillet {

class DesktopWindow;

// The framework's side of start-up: the Qt application with high-resolution and dark-mode
// support on and no document types of its own. It must exist before any window. Localizations
// are looked up beside the program, in translations/ and in ../share/<name>/translations/.
// Qt reads its own options from the command line before "--" only (platform/app/CommandLine.h).
class DesktopFramework {
 public:
  DesktopFramework(int argc, char** argv, const std::string& applicationName);
  ~DesktopFramework();
  DesktopFramework(const DesktopFramework&) = delete;
  DesktopFramework& operator=(const DesktopFramework&) = delete;

  // The files named on the command line, the way the desktop passes documents on Linux, with
  // the bytes they were given in: the arguments before "--" that are no option, and all after.
  std::vector<FolderItem> DocumentArguments() const;
  // The first argument before "--" that looks like an option but is neither Qt's nor a file
  // name ("-" alone names a file); nullopt when there is none.
  std::optional<std::string> UnknownOption() const;

 private:
  // Qt keeps a reference to its argument count for as long as the application lives.
  int qtArgumentCount_;
  std::unique_ptr<QApplication> application_;
  std::vector<std::string> optionArguments_;
  std::vector<std::string> fileArguments_;
};

// The application object. Document requests and menu commands reach it through the event
// loop; it keeps no windows: the framework holds them.
class DesktopApplication {
 public:
  struct VersionData {
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int StageCode = 0;
    int NonReleaseVersion = 0;
    Text Version;      // the short version text
    Text PackageInfo;
  };
  using MenuHandler = std::function<bool()>;

  DesktopApplication();
  virtual ~DesktopApplication();
  DesktopApplication(const DesktopApplication&) = delete;
  DesktopApplication& operator=(const DesktopApplication&) = delete;

  // The registered application, or nullptr before Register.
  static DesktopApplication* Current();

  void SetVersionData(const VersionData& version);
  const VersionData& Version() const { return version_; }
  // Installs the menu bar: every window shows it from then on. The bar must outlive the loop.
  void SetMenuBar(const DesktopMenuBar* bar) { menuBar_ = bar; }
  const DesktopMenuBar* MenuBar() const { return menuBar_; }
  // Makes this the running application.
  void Register();

  void AddMenuHandler(const std::string& name, MenuHandler handler);
  bool HasMenuHandler(const std::string& name) const;
  // Runs the handler bound to `name`; false when there is none or it failed.
  bool HandleMenuCommand(const std::string& name);

  // A menu command from a window's menu bar: the window's handler first, then the application's,
  // then the standard editing behaviour of the window's focused control.
  static bool CanHandleCommand(const DesktopWindow* window, const std::string& name);
  static bool HandleCommand(DesktopWindow* window, const std::string& name);

  // Asks the registered application to open each document (DocumentOpened), as the launch does
  // for the files it is given.
  static void OpenDocuments(const std::vector<FolderItem>& documents);

  virtual void DocumentOpened(const FolderItem&) {}
  virtual void DocumentCreated() {}
  virtual bool IsEventImplemented(const std::string&) const { return false; }

  // Delivers the launch's document requests (one DocumentOpened per file, or DocumentCreated
  // when there are none) from the event loop and runs the loop until the application quits.
  // Without a window there is no menu bar on Linux, so the loop ends when the launch leaves no
  // window open or the last window closes.
  int Run(const std::vector<FolderItem>& documents);

  // The open-file dialog; `filter` empty accepts every file. nullopt when cancelled.
  static std::optional<FolderItem> ShowOpenFileDialog(const Text& filter);
  using OpenFileDialogPresenter = std::function<std::optional<FolderItem>(const Text& filter)>;
  // Replaces the dialog (tests answer it); returns the one it replaces.
  static OpenFileDialogPresenter SetOpenFileDialogPresenter(OpenFileDialogPresenter presenter);

 private:
  VersionData version_;
  const DesktopMenuBar* menuBar_ = nullptr;
  std::map<std::string, MenuHandler> menuHandlers_;
};

}  // namespace quillet
