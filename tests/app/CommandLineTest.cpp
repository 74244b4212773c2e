// Start-up as the program's main runs it, with file names given on the command line the way a
// shell passes them: as bytes, which need not be UTF-8.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "tests/support/TempFiles.h"
#include "window/ContentWindow.h"

namespace quillet {
namespace {

using testing::TempFolder;

TEST(CommandLine, OpensAFileWhoseNameIsNoUTF8) {
  TempFolder folder;
  const std::string path = folder.Write("caf\xE9 \x01.txt", "abcd").string();
  // Qt takes its own options out of the arguments; the name must come through untouched.
  std::vector<std::string> arguments{"quillet", "-platform", "offscreen", path};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(arguments.size());

  DesktopFramework framework(argc, argv.data(), "Quillet");
  ASSERT_EQ(framework.DocumentArguments().size(), 1u);
  EXPECT_EQ(framework.DocumentArguments().front().Path().native(), path);
  App app;
  app.SetVersionData(App::kVersion);
  app.SetMenuBar(&MainMenuBar::Instance());
  app.Register();
  std::vector<std::string> messages;
  DesktopWindow::SetMessageBoxPresenter([&](const Text& message, const Text& detail) {
    messages.push_back(message.ToUTF8() + " " + detail.ToUTF8());
  });
  std::string title;
  std::string size;
  // Once the window has been filled, note what it shows and close it, which ends the loop.
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    const std::vector<DesktopWindow*> windows = DesktopWindow::OpenWindows();
    if (windows.empty()) return;
    auto& window = dynamic_cast<ContentWindow&>(*windows.front());
    title = window.Title().ToUTF8();
    size = window.SizeLabel().GetText().ToUTF8();
    window.Close();
  });
  look.start(10);
  QTimer::singleShot(std::chrono::seconds(30), [] { QCoreApplication::exit(1); });  // never hang
  EXPECT_EQ(app.Run(framework.DocumentArguments()), 0);

  EXPECT_EQ(messages, std::vector<std::string>{});
  EXPECT_EQ(title, "caf\\xE9 \\x01.txt");
  EXPECT_EQ(size, "4 bytes");
}

}  // namespace
}  // namespace quillet
