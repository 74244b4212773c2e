/*
 * Starts Qt on the arguments before "--" and keeps the rest for document opening and option
 * checks. A DesktopApplication becomes reachable through a file-scope pointer once registered; the
 * static command routing and document opening go through it and do nothing while it is null. Run
 * installs a file-open filter, delivers the launch's documents from inside the event loop, and
 * closes and destroys the remaining windows once the loop returns. The open-file dialog goes
 * through a function-local static presenter that tests can swap.
 */
#include "platform/app/DesktopApplication.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QTimer>
#include <algorithm>

#include "platform/app/CommandLine.h"
#include "platform/app/Failures.h"
#include "platform/app/Localization.h"
#include "platform/controls/DesktopWindow.h"
#include "platform/files/QtPath.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// Set by Register. The destructor clears it only when it still points at that object, so
// destroying some other application leaves it alone.
DesktopApplication* registered = nullptr;

std::optional<FolderItem> PresentOpenFileDialog(const Text& filter) {
  const QString path = QFileDialog::getOpenFileName(nullptr, QString(), QString(), ToQString(filter));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return std::nullopt;
  return FolderItem(NativePath(path));
}

DesktopApplication::OpenFileDialogPresenter& DialogPresenter() {
  // A function-local static is initialised on first use, and SetOpenFileDialogPresenter replaces
  // it in place.
  static DesktopApplication::OpenFileDialogPresenter presenter = PresentOpenFileDialog;
  return presenter;
}

// macOS hands documents to a running application as file-open events.
class FileOpenEvents : public QObject {
 public:
  explicit FileOpenEvents(DesktopApplication& application) : application_(application) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Other events keep their default handling. A file-open event is consumed by returning true.
    if (event->type() != QEvent::FileOpen) return QObject::eventFilter(watched, event);
    const QString file = static_cast<QFileOpenEvent*>(event)->file();
    // The open runs through Guarded, as the other calls made from the loop do.
    Guarded([&] { application_.DocumentOpened(FolderItem(NativePath(file))); });
    return true;
  }

 private:
  DesktopApplication& application_;
};

// "-" alone names a file, as it does for most programs.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// On macOS the loop keeps running without windows; elsewhere it ends when none is open.
void QuitWithoutWindows() {
#ifndef Q_OS_MACOS
  if (DesktopWindow::OpenWindows().empty()) QCoreApplication::quit();
#endif
}

}  // namespace

DesktopFramework::DesktopFramework(int argc, char** argv, const std::string& applicationName)
    : qtArgumentCount_(EndOfOptions(argc, argv)) {
  // QApplication takes the count by reference and lowers it as it removes its own options, so the
  // original index of "--" is kept apart. Example: "prog -style fusion a.txt -- -b.txt" gives 4
  // here and a count of 2 afterwards.
  const int endOfOptions = qtArgumentCount_;
  // High-resolution support: exact scale factors instead of rounded ones. Qt 6 draws at the
  // display's resolution already; dark mode follows the system's theme on Linux and macOS.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  // Qt gets only the count up to "--", so it never sees or rearranges the arguments after it.
  application_ = std::make_unique<QApplication>(qtArgumentCount_, argv);
  // Qt has taken its own options out of those before "--"; the rest keep their bytes, which
  // name files that QCoreApplication::arguments() would decode, and lose when they are no UTF-8.
  optionArguments_.assign(argv + 1, argv + qtArgumentCount_);
  // Starts past "--" itself and takes every remaining argument, so in the example this gives
  // {"-b.txt"}.
  if (endOfOptions < argc) fileArguments_.assign(argv + endOfOptions + 1, argv + argc);
  QCoreApplication::setApplicationName(QString::fromStdString(applicationName));
  const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
  std::string fileName = applicationName;
  // The lower-case name names both the translation files and the share folder.
  std::transform(fileName.begin(), fileName.end(), fileName.begin(), ::tolower);
  AddLocalizationFolder(programFolder / "translations", fileName);
  AddLocalizationFolder(programFolder / ".." / "share" / fileName / "translations", fileName);
}

DesktopFramework::~DesktopFramework() = default;

std::vector<FolderItem> DesktopFramework::DocumentArguments() const {
  std::vector<FolderItem> documents;
  for (const std::string& argument : optionArguments_) {
    // Any dash argument left here is an unknown option rather than a document.
    if (!IsOption(argument)) documents.emplace_back(argument);
  }
  for (const std::string& argument : fileArguments_) documents.emplace_back(argument);
  return documents;
}

std::optional<std::string> DesktopFramework::UnknownOption() const {
  // Qt's options are already gone, so the first remaining argument that starts with a dash and is
  // not "-" alone is unknown.
  const auto option = std::find_if(optionArguments_.begin(), optionArguments_.end(), IsOption);
  if (option == optionArguments_.end()) return std::nullopt;
  return *option;
}

DesktopApplication::DesktopApplication() = default;

DesktopApplication::~DesktopApplication() {
  if (registered == this) registered = nullptr;
}

DesktopApplication* DesktopApplication::Current() { return registered; }

void DesktopApplication::SetVersionData(const VersionData& version) {
  version_ = version;
  QCoreApplication::setApplicationVersion(QString("%1.%2.%3")
                                              .arg(version.MajorVersion)
                                              .arg(version.MinorVersion)
                                              .arg(version.BugVersion));
}

void DesktopApplication::Register() { registered = this; }

void DesktopApplication::AddMenuHandler(const std::string& name, MenuHandler handler) {
  menuHandlers_[name] = std::move(handler);
}

bool DesktopApplication::HasMenuHandler(const std::string& name) const {
  return menuHandlers_.count(name) != 0;
}

bool DesktopApplication::HandleMenuCommand(const std::string& name) {
  const auto found = menuHandlers_.find(name);
  if (found == menuHandlers_.end()) return false;
  // A handler that fails counts as not handled.
  return Guarded(found->second, false);
}

bool DesktopApplication::CanHandleCommand(const DesktopWindow* window, const std::string& name) {
  // The window is asked before the application.
  return (window != nullptr && (window->HasMenuHandler(name) || window->CanPerformEdit(name))) ||
         (registered != nullptr && registered->HasMenuHandler(name));
}

// The program's handlers come first; a standard editing command nobody answers goes to the
// window's focused control.
bool DesktopApplication::HandleCommand(DesktopWindow* window, const std::string& name) {
  if (window != nullptr && window->HandleMenuCommand(name)) return true;
  if (registered != nullptr && registered->HandleMenuCommand(name)) return true;
  // The focused control gets the edit only when neither handler took the command.
  return window != nullptr && window->PerformEdit(name);
}

void DesktopApplication::OpenDocuments(const std::vector<FolderItem>& documents) {
  for (const auto& document : documents) {
    // Checked for each document, so nothing opens when no application is registered.
    if (registered != nullptr) Guarded([&] { registered->DocumentOpened(document); });
  }
}

int DesktopApplication::Run(const std::vector<FolderItem>& documents) {
  // The filter lives on the stack for the whole loop, and Qt removes a filter when its object is
  // destroyed.
  FileOpenEvents fileOpenEvents(*this);
  qApp->installEventFilter(&fileOpenEvents);
  // A zero-delay single shot runs once exec has started, so documents open from within the loop;
  // the list is captured by copy.
  QTimer::singleShot(0, [this, documents] {
    // With no documents only DocumentCreated runs, and OpenDocuments then has nothing to do.
    if (documents.empty()) Guarded([this] { DocumentCreated(); });
    OpenDocuments(documents);
    // On Linux and Windows, a launch that left no window open ends the loop at once.
    QuitWithoutWindows();
  });
  const int status = QApplication::exec();
  // The windows still open after the loop are closed first, then every closed window is destroyed.
  for (DesktopWindow* window : DesktopWindow::OpenWindows()) window->Close();
  DesktopWindow::DestroyClosedWindows();
  return status;
}

std::optional<FolderItem> DesktopApplication::ShowOpenFileDialog(const Text& filter) {
  return DialogPresenter()(filter);
}

DesktopApplication::OpenFileDialogPresenter DesktopApplication::SetOpenFileDialogPresenter(
    OpenFileDialogPresenter presenter) {
  // Hands back the previous presenter so that a test can put it back.
  return std::exchange(DialogPresenter(), std::move(presenter));
}

}  // namespace quillet
