// Start-up as the program's main runs it, with file names given on the command line the way a
// shell passes them: as bytes, which need not be UTF-8, and after "--" also names that begin
// with a dash. Qt's own options count only before "--".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "platform/app/CommandLine.h"
#include "tests/support/TempFiles.h"
#include "window/ContentWindow.h"

namespace quillet {
namespace {

using testing::TempFolder;

// argv as main receives it, pointing into `arguments`.
std::vector<char*> Argv(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The closing null makes argv[argc] null, as main receives it; the pointers stay valid only
  // while `arguments` is neither destroyed nor resized.
  argv.push_back(nullptr);
  return argv;
}

TEST(CommandLine, HelpAndVersionAreAskedOnlyAmongTheOptions) {
  using enum CommandLineRequest;
  // Help and version count after a document name too, as long as they come before "--"; a lone "-"
  // is not an option, and with both --version and --help given the request is kVersion.
  const struct {
    std::vector<std::string> arguments;
    CommandLineRequest request;
  } cases[] = {
      {{"quillet", "--help"}, kHelp},
      {{"quillet", "-h"}, kHelp},
      {{"quillet", "--version"}, kVersion},
      {{"quillet", "-platform", "offscreen", "a.txt", "--help"}, kHelp},
      {{"quillet", "--version", "--help"}, kVersion},
      {{"quillet", "a.txt", "--", "--help", "--version"}, kRun},
      {{"quillet", "--", "-h"}, kRun},
      {{"quillet", "a.txt", "-"}, kRun},
  };
  // The cases are copied out of the const table so that Argv can take each argument vector by
  // non-const reference; argc leaves out the trailing null, and the last argument is streamed to
  // tell a failing case apart.
  for (auto [arguments, request] : cases) {
    std::vector<char*> argv = Argv(arguments);
    EXPECT_EQ(RequestOfCommandLine(static_cast<int>(arguments.size()), argv.data()), request)
        << arguments.back();
  }
}

TEST(CommandLine, QtTakesItsOptionsBeforeTheEndOfOptionsOnly) {
  // Each case lists the expected document names and the one option Qt did not know, if any; "--"
  // ends the options once, so a second "--" becomes a document name.
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> documents;
    std::optional<std::string> unknownOption;
    Qt::LayoutDirection direction;
  } cases[] = {
      {{"quillet", "-platform", "offscreen", "--", "-reverse", "--", "-platform", "x"},
       {"-reverse", "--", "-platform", "x"},
       std::nullopt,
       Qt::LeftToRight},
      {{"quillet", "-platform", "offscreen", "-", "-x", "--", "-y"},
       {"-", "-y"},
       "-x",
       Qt::LeftToRight},
      // Last: Qt keeps -reverse for the rest of the process.
      {{"quillet", "-platform", "offscreen", "-reverse", "a", "--", "b"},
       {"a", "b"},
       std::nullopt,
       Qt::RightToLeft},
  };
  for (auto [arguments, documents, unknownOption, direction] : cases) {
    std::vector<char*> argv = Argv(arguments);
    // A framework is built for each case in turn, so the order of the cases matters: -reverse
    // stays in effect after its case, which is why that case comes last.
    DesktopFramework framework(static_cast<int>(arguments.size()), argv.data(), "Quillet");
    std::vector<std::string> named;
    for (const FolderItem& document : framework.DocumentArguments()) {
      // The native path is compared byte for byte with the argument as given.
      named.push_back(document.Path().native());
    }
    EXPECT_EQ(named, documents);
    EXPECT_EQ(framework.UnknownOption(), unknownOption);
    EXPECT_EQ(QGuiApplication::layoutDirection(), direction);
  }
}

// What the message boxes and the windows showed, each list in the order it was seen.
struct Shown {
  std::vector<std::string> messages;
  std::vector<std::string> titles;
  std::vector<std::string> sizes;
};

// Starts the application on `arguments` as main does; notes what each window shows once it has
// been filled, and closes it, which ends the loop once all are closed.
Shown Launch(std::vector<std::string> arguments) {
  std::vector<char*> argv = Argv(arguments);
  DesktopFramework framework(static_cast<int>(arguments.size()), argv.data(), "Quillet");
  App app;
  app.SetVersionData(App::kVersion);
  app.SetMenuBar(&MainMenuBar::Instance());
  app.Register();
  Shown shown;
  DesktopWindow::SetMessageBoxPresenter([&](const Text& message, const Text& detail) {
    shown.messages.push_back(message.ToUTF8() + " " + detail.ToUTF8());
  });
  QTimer look;
  // Polling every 10 ms, a window still opening or reading is skipped until a later tick; the cast
  // to a reference throws if any open window is not a ContentWindow.
  QObject::connect(&look, &QTimer::timeout, [&] {
    for (DesktopWindow* window : DesktopWindow::OpenWindows()) {
      auto& content = dynamic_cast<ContentWindow&>(*window);
      if (content.IsOpening() || content.IsReading()) continue;
      shown.titles.push_back(content.Title().ToUTF8());
      shown.sizes.push_back(content.SizeLabel().GetText().ToUTF8());
      // Closing the last open window ends the loop that Run is in.
      content.Close();
    }
  });
  look.start(10);
  // Quitting with 1 after 30 seconds makes Run return 1, so a stuck start fails the check below
  // instead of hanging.
  QTimer::singleShot(std::chrono::seconds(30), [] { QCoreApplication::exit(1); });  // never hang
  EXPECT_EQ(app.Run(framework.DocumentArguments()), 0);
  return shown;
}

TEST(CommandLine, OpensAFileWhoseNameIsNoUTF8) {
  TempFolder folder;
  // The name holds bytes 0xE9 and 0x01, so it is not UTF-8; the title is expected to show them
  // escaped.
  const std::string path = folder.Write("caf\xE9 \x01.txt", "abcd").string();
  const Shown shown = Launch({"quillet", "-platform", "offscreen", path});
  EXPECT_EQ(shown.messages, std::vector<std::string>{});
  EXPECT_EQ(shown.titles, std::vector<std::string>{"caf\\xE9 \\x01.txt"});
  EXPECT_EQ(shown.sizes, std::vector<std::string>{"4 bytes"});
}

TEST(CommandLine, OpensAFileWhoseNameBeginsWithADashAfterTheEndOfOptions) {
  TempFolder folder;
  folder.Write("-x", "abc");
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder becomes the temporary one so that the relative name "-x" finds the file; it
  // is set back before the checks.
  std::filesystem::current_path(folder.Path());
  const Shown shown = Launch({"quillet", "-platform", "offscreen", "--", "-x"});
  std::filesystem::current_path(before);
  EXPECT_EQ(shown.messages, std::vector<std::string>{});
  EXPECT_EQ(shown.titles, std::vector<std::string>{"-x"});
  EXPECT_EQ(shown.sizes, std::vector<std::string>{"3 bytes"});
}

}  // namespace
}  // namespace quillet
