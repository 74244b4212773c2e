#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/App.h"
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

  // Opens `file` as the desktop asks, and waits for it to be opened and read: the files are
  // small, but on a busy machine even they can take longer than the window waits in a blink.
  void Open(const FolderItem& file) {
    app_.DocumentOpened(file);
    WaitForTheReads();
  }

  static void WaitForTheReads() {
    const auto reading = [] {
      for (ContentWindow* window : ContentWindows()) {
        if (window->IsReading()) return true;
      }
      return false;
    };
    for (int waited = 0; reading() && waited < 10'000; waited += 5) QTest::qWait(5);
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
  Open(file);
  Open(file);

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
  Open(FolderItem(folder_.Path() / "missing"));
  EXPECT_EQ(messages_, std::vector<std::string>{"Error accessing file."});
  EXPECT_TRUE(ContentWindows().empty());
}

TEST_F(AppTest, TheOpenDialogAcceptsEveryFileAndCancellingOpensNothing) {
  EXPECT_TRUE(app_.HandleMenuCommand("FileOpen"));
  app_.DocumentCreated();
  EXPECT_EQ(filters_, (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(ContentWindows().empty());

  chosen_ = FolderItem(folder_.Write("chosen.bin",
                                     "\xFF\xFE"
                                     "a"));
  EXPECT_TRUE(app_.HandleMenuCommand("FileOpen"));
  WaitForTheReads();
  ASSERT_EQ(ContentWindows().size(), 1u);
  EXPECT_EQ(ContentWindows()[0]->TextEncodingPopupMenu().SelectedRowText().Bytes(), "UTF-16");
}

TEST_F(AppTest, AboutShowsTheNameAndVersion) {
  EXPECT_TRUE(app_.HandleMenuCommand("AppleAbout"));
  EXPECT_EQ(messages_, std::vector<std::string>{"Quillet " QUILLET_VERSION});
}

TEST_F(AppTest, EveryWindowShowsTheMenuBarAndItsCommandsReachTheirHandlers) {
  Open(FolderItem(folder_.Write("a.txt", "a")));
  ContentWindow& window = *ContentWindows().at(0);
  QMenuBar* menuBar = window.Widget()->menuBar();
  ASSERT_NE(menuBar, nullptr);
  const auto action = [&](const char* name) { return menuBar->findChild<QAction*>(name); };

  ASSERT_NE(action("FileOpen"), nullptr);
  EXPECT_EQ(action("FileOpen")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(action("EditClear")->shortcut(), QKeySequence(Qt::Key_Delete));
  // Finding takes the platform's keys: F3 and Shift+F3 here, Cmd+G and Shift+Cmd+G on a Mac.
  EXPECT_EQ(action("EditFind")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Find));
  EXPECT_EQ(action("EditFindNext")->shortcuts(), QKeySequence::keyBindings(QKeySequence::FindNext));
  EXPECT_EQ(action("EditFindPrevious")->shortcuts(),
            QKeySequence::keyBindings(QKeySequence::FindPrevious));
  EXPECT_EQ(action("EditGoToPosition")->shortcut(), QKeySequence("Ctrl+L"));
  EXPECT_EQ(action("FileQuit")->menuRole(), QAction::QuitRole);
  EXPECT_EQ(action("AppleAbout")->menuRole(), QAction::AboutRole);
  EXPECT_TRUE(action("FileOpen")->isEnabled());
  EXPECT_TRUE(action("FileClose")->isEnabled());
  EXPECT_FALSE(action("EditCopy")->isEnabled());  // no row is selected

  action("AppleAbout")->trigger();
  EXPECT_EQ(messages_.size(), 1u);
  action("FileClose")->trigger();
  EXPECT_TRUE(ContentWindows().empty());
}

TEST_F(AppTest, EditCopyIsEnabledWhileTheListHasARowSelected) {
  Open(FolderItem(folder_.Write("a.txt", "caf\xC3\xA9")));
  ContentWindow& window = *ContentWindows().at(0);
  const auto action = [&](const char* name) {
    return window.Widget()->menuBar()->findChild<QAction*>(name);
  };
  window.ContentList().SetSelectedRowIndex(3);
  ASSERT_TRUE(action("EditCopy")->isEnabled());
  action("EditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "3\t195\tC3\té\tE9\n");
  for (const char* other : {"EditUndo", "EditCut", "EditPaste", "EditClear"}) {
    EXPECT_FALSE(action(other)->isEnabled()) << other;
  }
  EXPECT_TRUE(action("EditSelectAll")->isEnabled());  // the list's own
  window.ContentList().SetSelectedRowIndex(-1);
  EXPECT_FALSE(action("EditCopy")->isEnabled());
  window.ContentList().SetSelectedRowIndex(0);
  window.TextEncodingPopupMenu().SetFocus();  // Copy belongs to the focused control
  EXPECT_FALSE(action("EditCopy")->isEnabled());
}

// Working the menus from the keyboard gives the menu bar the focus for a while; Copy still
// copies the row of the list that had it.
TEST_F(AppTest, EditCopyFromTheKeyboardCopiesFromTheListThatHadTheFocus) {
  Open(FolderItem(folder_.Write("a.txt", "ab")));
  ContentWindow& window = *ContentWindows().at(0);
  QApplication::setActiveWindow(window.Widget());
  ASSERT_TRUE(window.ContentList().Widget()->hasFocus());
  window.ContentList().SetSelectedRowIndex(1);
  QMenuBar& menuBar = *window.Widget()->menuBar();
  menuBar.setFocus(Qt::MenuBarFocusReason);
  ASSERT_TRUE(menuBar.hasFocus());
  QAction& copy = *menuBar.findChild<QAction*>("EditCopy");
  EXPECT_TRUE(copy.isEnabled());
  copy.trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1\t98\t62\tb\t62\n");
}

// With a screen reader, Qt replays each key once the screen reader has seen it, often after Alt
// pressed alone has been released and has taken the menu bar to the keys: the replay, which Qt
// sends as the program's own and not the desktop's, leaves the menu bar with the keys.
TEST_F(AppTest, AltAloneKeepsTheMenuBarWhenAScreenReaderReplaysIt) {
  Open(FolderItem(folder_.Write("a.txt", "ab")));
  ContentWindow& window = *ContentWindows().at(0);
  QApplication::setActiveWindow(window.Widget());
  ASSERT_TRUE(window.ContentList().Widget()->hasFocus());
  QMenuBar& menuBar = *window.Widget()->menuBar();
  QWindow* desktopWindow = window.Widget()->windowHandle();
  QTest::keyClick(window.ContentList().Widget(), Qt::Key_Alt);
  ASSERT_TRUE(menuBar.hasFocus());
  ASSERT_NE(menuBar.activeAction(), nullptr);

  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(desktopWindow, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(desktopWindow, &release);
  EXPECT_TRUE(menuBar.hasFocus());
  EXPECT_NE(menuBar.activeAction(), nullptr);

  QTest::keyClick(&menuBar, Qt::Key_Alt);  // Alt again leaves the menu bar
  EXPECT_TRUE(window.ContentList().Widget()->hasFocus());
}

// Alt+E opens the Edit menu at once, and Qt replays the press of Alt only once the screen reader
// has answered for it: the replay leaves the menu open. Alt pressed in the open menu closes it.
TEST_F(AppTest, AltAndAMenuLetterKeepTheMenuOpenWhenAScreenReaderReplaysAlt) {
  Open(FolderItem(folder_.Write("a.txt", "ab")));
  ContentWindow& window = *ContentWindows().at(0);
  QApplication::setActiveWindow(window.Widget());
  QMenu& edit = *window.Widget()->menuBar()->findChild<QMenu*>("EditMenu");
  QTest::keyClick(window.ContentList().Widget(), Qt::Key_E, Qt::AltModifier);
  ASSERT_TRUE(edit.isVisible());

  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(window.Widget()->windowHandle(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(window.Widget()->windowHandle(), &release);
  EXPECT_TRUE(edit.isVisible());

  QTest::keyClick(&edit, Qt::Key_Alt);
  EXPECT_FALSE(edit.isVisible());
}

// A drop is delivered as the desktop delivers it: an event on the window's frame.
TEST_F(AppTest, DroppedFilesOpenEachInAWindowOfItsOwn) {
  Open(FolderItem(folder_.Write("target.txt", "t")));
  ContentWindow& target = *ContentWindows().at(0);
  QMimeData dragged;
  dragged.setUrls({QUrl::fromLocalFile(QString::fromStdString(folder_.Write("one.txt", "1"))),
                   QUrl("https://example.org/not-a-file"),
                   QUrl::fromLocalFile(QString::fromStdString(folder_.Write("two words", "22")))});
  const QPointF at(200, 200);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target.Widget(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target.Widget(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  QApplication::processEvents();
  WaitForTheReads();

  std::vector<std::string> titles;
  for (ContentWindow* window : ContentWindows()) titles.emplace_back(window->Title().Bytes());
  EXPECT_EQ(titles, (std::vector<std::string>{"two words", "one.txt", "target.txt"}));
  EXPECT_EQ(ContentWindows().at(0)->ContentList().RowCount(), 2);

  QMimeData text;
  text.setText("not a file");
  QDragEnterEvent refused(at.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target.Widget(), &refused);
  EXPECT_FALSE(refused.isAccepted());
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
