#include "app/App.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include "app/MainMenuBar.h"
#include "platform/app/Failures.h"
#include "tests/support/TempFiles.h"
#include "window/ContentWindow.h"

namespace quillet {
namespace {

using testing::TempFolder;

// A running application as start-up leaves it, with the dialogs answered by the test.
class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    app_.SetVersionData(App::kVersion);
    app_.SetMenuBar(&MainMenuBar::Instance());
    app_.Register();
    app_.AddMenuHandler("AppleAbout", [] { return App::Current().AppleAbout_Action(); });
    app_.AddMenuHandler("FileOpen", [] { return App::Current().FileOpen_Action(); });
    previousMessages_ = DesktopWindow::SetMessageBoxPresenter(
        [this](const Text& message, const Text&) { messages_.emplace_back(message.Bytes()); });
    previousDialog_ = DesktopApplication::SetOpenFileDialogPresenter([this](const Text& filter) {
      filters_.emplace_back(filter.Bytes());
      return chosen_;
    });
  }

  ~AppTest() override {
    for (DesktopWindow* window : DesktopWindow::OpenWindows()) window->Close();
    DesktopWindow::DestroyClosedWindows();
    DesktopWindow::SetMessageBoxPresenter(previousMessages_);
    DesktopApplication::SetOpenFileDialogPresenter(previousDialog_);
  }

  static std::vector<ContentWindow*> ContentWindows() {
    DesktopWindow::DestroyClosedWindows();
    std::vector<ContentWindow*> windows;
    for (DesktopWindow* window : DesktopWindow::OpenWindows()) {
      if (auto* content = dynamic_cast<ContentWindow*>(window)) windows.push_back(content);
    }
    return windows;
  }

  App app_;
  TempFolder folder_;
  std::vector<std::string> messages_;
  std::vector<std::string> filters_;
  std::optional<FolderItem> chosen_;
  DesktopWindow::MessageBoxPresenter previousMessages_;
  DesktopApplication::OpenFileDialogPresenter previousDialog_;
};

TEST_F(AppTest, AnswersExactlyTheDocumentEvents) {
  EXPECT_TRUE(app_.IsEventImplemented("DocumentOpened"));
  EXPECT_TRUE(app_.IsEventImplemented("DocumentCreated"));
  EXPECT_FALSE(app_.IsEventImplemented("Opening"));
  EXPECT_FALSE(app_.IsEventImplemented("UnhandledException"));
}

TEST_F(AppTest, OpeningOneFileTwiceGivesTwoIndependentWindows) {
  const FolderItem file(folder_.Write("twice.txt", "caf\xC3\xA9"));
  app_.DocumentOpened(file);
  app_.DocumentOpened(file);

  const auto windows = ContentWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_NE(windows[0], windows[1]);
  EXPECT_NE(windows[0]->data.ByteData(), windows[1]->data.ByteData());
  for (ContentWindow* window : windows) {
    EXPECT_EQ(window->Title().Bytes(), "twice.txt");
    EXPECT_EQ(window->ContentList().RowCount(), 5);
  }
  windows[0]->FileClose_Action();
  ASSERT_EQ(ContentWindows().size(), 1u);
  EXPECT_EQ(ContentWindows()[0], windows[1]);
  EXPECT_EQ(windows[1]->ContentList().CellTextAt(3, 3).Bytes(), "é");
}

TEST_F(AppTest, AFileThatCannotBeReadIsReportedOnceAndLeavesNoWindow) {
  app_.DocumentOpened(FolderItem(folder_.Path() / "missing"));
  EXPECT_EQ(messages_, std::vector<std::string>{"Error accessing file."});
  EXPECT_TRUE(ContentWindows().empty());
}

TEST_F(AppTest, TheOpenDialogAcceptsEveryFileAndCancellingOpensNothing) {
  EXPECT_TRUE(app_.HandleMenuCommand("FileOpen"));
  app_.DocumentCreated();
  EXPECT_EQ(filters_, (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(ContentWindows().empty());

  chosen_ = FolderItem(folder_.Write("chosen.bin", "\xFF\xFE" "a"));
  EXPECT_TRUE(app_.HandleMenuCommand("FileOpen"));
  ASSERT_EQ(ContentWindows().size(), 1u);
  EXPECT_EQ(ContentWindows()[0]->TextEncodingPopupMenu().SelectedRowText().Bytes(), "UTF-16");
}

TEST_F(AppTest, AboutShowsTheNameAndVersion) {
  EXPECT_TRUE(app_.HandleMenuCommand("AppleAbout"));
  EXPECT_EQ(messages_, std::vector<std::string>{"Quillet 2.0.0"});
}

TEST_F(AppTest, EveryWindowShowsTheMenuBarAndItsCommandsReachTheirHandlers) {
  app_.DocumentOpened(FolderItem(folder_.Write("a.txt", "a")));
  ContentWindow& window = *ContentWindows().at(0);
  QMenuBar* menuBar = window.Widget()->menuBar();
  ASSERT_NE(menuBar, nullptr);
  const auto action = [&](const char* name) { return menuBar->findChild<QAction*>(name); };

  ASSERT_NE(action("FileOpen"), nullptr);
  EXPECT_EQ(action("FileOpen")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(action("EditClear")->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(action("FileQuit")->menuRole(), QAction::QuitRole);
  EXPECT_EQ(action("AppleAbout")->menuRole(), QAction::AboutRole);
  EXPECT_TRUE(action("FileOpen")->isEnabled());
  EXPECT_TRUE(action("FileClose")->isEnabled());
  EXPECT_FALSE(action("EditCopy")->isEnabled());  // nothing answers the Edit commands

  action("AppleAbout")->trigger();
  EXPECT_EQ(messages_.size(), 1u);
  action("FileClose")->trigger();
  EXPECT_TRUE(ContentWindows().empty());
}

TEST_F(AppTest, AFailingMenuHandlerIsReportedAndCountsAsNotHandled) {
  std::vector<std::string> failures;
  auto previous = SetUnhandledFailureHandler([&](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      failures.emplace_back(e.what());
    }
  });
  app_.AddMenuHandler("Broken", []() -> bool { throw std::runtime_error("broken handler"); });
  EXPECT_FALSE(app_.HandleMenuCommand("Broken"));
  EXPECT_EQ(failures, std::vector<std::string>{"broken handler"});
  SetUnhandledFailureHandler(previous);
}

}  // namespace
}  // namespace quillet
