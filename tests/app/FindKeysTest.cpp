#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <fstream>
#include <functional>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "platform/controls/DesktopListPicker.h"
#include "tests/support/TempFiles.h"
#include "window/ContentWindow.h"

namespace quillet {
namespace {

// The window as the user works it: keys pressed on the focused widget of the active window,
// shortcuts of the menu bar included.
class FindKeysTest : public ::testing::Test {
 protected:
  FindKeysTest() {
    app_.SetVersionData(App::kVersion);
    app_.SetMenuBar(&MainMenuBar::Instance());
    app_.Register();
  }

  ~FindKeysTest() override {
    for (DesktopWindow* window : DesktopWindow::OpenWindows()) window->Close();
    DesktopWindow::DestroyClosedWindows();
  }

  ContentWindow& Opened(std::string_view bytes) {
    app_.DocumentOpened(FolderItem(folder_.Write("sample.txt", bytes)));
    auto& window = dynamic_cast<ContentWindow&>(*DesktopWindow::FrontWindow());
    WaitForTheRead(window);
    QApplication::setActiveWindow(window.Widget());
    return window;
  }

  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  static void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }

  // The file is opened and read, or read again, on threads of their own: on a busy machine even a
  // small file can take longer than the window waits for in a blink.
  static void WaitForTheRead(const ContentWindow& window) {
    for (int waited = 0; (window.IsOpening() || window.IsReading()) && waited < 10'000;
         waited += 5) {
      QTest::qWait(5);
    }
  }

  static void WaitForSearch(const ContentWindow& window) {
    for (int waited = 0; window.IsFinding() && waited < 10'000; waited += 5) QTest::qWait(5);
  }

  App app_;
  testing::TempFolder folder_;
};

// The first cell of each line on the clipboard.
std::vector<std::string> CopiedPositions() {
  std::vector<std::string> positions;
  for (const QString& line : QApplication::clipboard()->text().split('\n')) {
    positions.push_back(line.section('\t', 0, 0).toStdString());
  }
  return positions;
}

// Text with a bad byte every 1,000 bytes from 500 on, and a ZERO WIDTH SPACE at 2,200.
std::string Export() {
  std::string bytes(4000, 'x');
  for (std::size_t at = 500; at < bytes.size(); at += 1000) bytes[at] = '\xFF';
  bytes.replace(2200, 3, "\xE2\x80\x8B");
  return bytes;
}

TEST_F(FindKeysTest, CtrlFTypingEnterF3AndEscFindWithTheKeyboardAlone) {
  ContentWindow& window = Opened(Export());
  DesktopListBox& list = window.ContentList();
  const auto selected = [&] { return std::pair{list.SelectionFirst(), list.SelectionLast()}; };
  using Run = std::pair<RowIndex, RowIndex>;

  // Find Next before anything was typed asks for it.
  QTest::keySequence(QApplication::focusWidget(),
                     QKeySequence::keyBindings(QKeySequence::FindNext).front());
  ASSERT_TRUE(window.IsFindBarOpen());
  EXPECT_TRUE(window.FindField().HasFocus());
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "Type what to find");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window.IsFindBarOpen());

  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(window.IsFindBarOpen());
  ASSERT_TRUE(window.FindField().HasFocus());
  Key(Qt::Key_Backtab);  // to what to look for
  ASSERT_TRUE(window.FindChoicePopupMenu().HasFocus());
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(window.FindChoicePopupMenu().SelectedRowText().Bytes(), "Invalid");
  Key(Qt::Key_Return);
  WaitForSearch(window);
  EXPECT_EQ(selected(), (Run{500, 500}));

  // F3 and Shift+F3 (the platform's Find Next and Previous) work wherever the keys are.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window.IsFindBarOpen());
  EXPECT_TRUE(list.HasFocus());
  const QKeySequence next = QKeySequence::keyBindings(QKeySequence::FindNext).front();
  const QKeySequence previous = QKeySequence::keyBindings(QKeySequence::FindPrevious).front();
  for (const RowIndex expected : {1500, 2500, 3500, 500}) {
    QTest::keySequence(QApplication::focusWidget(), next);
    WaitForSearch(window);
    EXPECT_EQ(selected(), (Run{expected, expected}));
  }
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(),
            "Found at 500, line 1:501, wrapped to the start");
  EXPECT_TRUE(list.HasFocus());
  QTest::keySequence(QApplication::focusWidget(), previous);
  WaitForSearch(window);
  EXPECT_EQ(selected(), (Run{3500, 3500}));
  Key(Qt::Key_Escape);  // from the list too
  EXPECT_FALSE(window.IsFindBarOpen());

  // Typed in the field: Enter finds the next, Shift+Enter the previous.
  Key(Qt::Key_F, Qt::ControlModifier);
  Key(Qt::Key_Backtab);
  Key(Qt::Key_Home);  // Text
  Key(Qt::Key_Down);  // Text, match case
  Key(Qt::Key_Down);  // Hex bytes
  Key(Qt::Key_Tab);
  Type("e2 80 8b");
  Key(Qt::Key_Return);
  WaitForSearch(window);
  EXPECT_EQ(selected(), (Run{2200, 2202}));
  Key(Qt::Key_Return, Qt::ShiftModifier);
  WaitForSearch(window);
  EXPECT_EQ(selected(), (Run{2200, 2202}));
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(),
            "Found at 2,200, line 1:2201, wrapped to the end");
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("ff ff");
  Key(Qt::Key_Return);
  WaitForSearch(window);
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "Not found");
  EXPECT_EQ(selected(), (Run{2200, 2202}));

  Key(Qt::Key_Escape);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(CopiedPositions(), (std::vector<std::string>{"Position", "2200", "2201", "2202", ""}));
}

TEST_F(FindKeysTest, CtrlLGoesToAPositionAndShiftArrowsExtendTheSelection) {
  ContentWindow& window = Opened(Export());
  DesktopListBox& list = window.ContentList();
  Key(Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(window.FindField().HasFocus());
  Type("0x7d0");
  Key(Qt::Key_Return);
  EXPECT_EQ(list.SelectedRowIndex(), 2000);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("4000");
  Key(Qt::Key_Return);
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "The file has 4,000 bytes");
  EXPECT_EQ(list.SelectedRowIndex(), 2000);

  Key(Qt::Key_Escape);
  // One row is one line, ended as every line is, so that two pasted in turn stay two.
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "2000\t120\t78\tx\t78\n");
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n"
            "2000\t120\t78\tx\t78\n2001\t120\t78\tx\t78\n2002\t120\t78\tx\t78\n");
}

// Other Character Set's key opens the dialog over the window, which has the keys until a set is
// picked; the list has them back then.
TEST_F(FindKeysTest, CtrlShiftEPicksAnyCharacterSetAndGivesTheKeysBack) {
  ContentWindow& window = Opened("\xC8\x85\x93\x93\x96");  // "Hello" in EBCDIC
  Key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(window.CharsetPicker().IsOpen());
  QApplication::setActiveWindow(window.CharsetPicker().Widget());  // as a window manager does
  Type("ebcdic-cp-us");
  Key(Qt::Key_Return);
  EXPECT_FALSE(window.CharsetPicker().IsOpen());
  EXPECT_EQ(window.TextEncodingPopupMenu().Placeholder().Bytes(), "IBM037");
  EXPECT_EQ(window.ContentList().CellTextAt(1, 3).Bytes(), "e");
  QApplication::setActiveWindow(window.Widget());
  EXPECT_TRUE(window.ContentList().HasFocus());
}

// Reload, by either of its keys or from the menu, reads the file again in the same character set
// and place, and leaves the keys in the list; so does Reopen, pressed with Enter as with Space.
TEST_F(FindKeysTest, ReloadKeepsTheSetAndThePlaceAndGivesTheKeysToTheList) {
  const std::filesystem::path path = folder_.Write("sample.txt", Export());
  ContentWindow& window = Opened(Export());
  DesktopListBox& list = window.ContentList();
  window.TextEncodingPopupMenu().SelectRowWithText("Windows Latin 1");
  list.SetSelectedRowIndex(2000);
  const auto reload = [&](const std::function<void()>& press, char written) {
    const RowIndex top = list.TopRow();
    folder_.Write("sample.txt", std::string(4000, written));
    press();
    WaitForTheRead(window);
    EXPECT_EQ(list.CellTextAt(2000, 3).Bytes(), std::string(1, written));
    EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "Windows Latin 1");
    EXPECT_EQ(list.SelectedRowIndex(), 2000);
    EXPECT_EQ(list.TopRow(), top);
    EXPECT_TRUE(list.HasFocus());
  };
  reload([] { Key(Qt::Key_F5); }, 'a');
  Key(Qt::Key_F, Qt::ControlModifier);  // the keys in the find bar go back to the list too
  reload([] { Key(Qt::Key_R, Qt::ControlModifier); }, 'b');
  QAction& menuItem = *window.Widget()->menuBar()->findChild<QAction*>("FileReload");
  EXPECT_TRUE(menuItem.isEnabled());
  reload([&] { menuItem.trigger(); }, 'c');

  for (const Qt::Key press : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(press == Qt::Key_Return ? "Enter" : "Space");
    std::ofstream(path, std::ios::app) << "grown";
    for (int waited = 0; !window.ChangeLabel().IsVisible() && waited < 10'000; waited += 5) {
      QTest::qWait(5);
    }
    ASSERT_TRUE(window.ChangeLabel().IsVisible());
    Key(Qt::Key_Tab);
    ASSERT_TRUE(window.ReopenButton().HasFocus());
    reload([press] { Key(press); }, 'd');
    EXPECT_FALSE(window.ChangeLabel().IsVisible());
    Key(Qt::Key_Down);
    EXPECT_EQ(list.SelectedRowIndex(), 2001);
    list.SetSelectedRowIndex(2000);
  }
}

// Where the lines are known, Reload keeps the selection on its line and column when bytes before
// it were added, once the lines read again are counted, with as many rows in sight above it;
// where they are not, it keeps the position.
TEST_F(FindKeysTest, ReloadKeepsTheLineWhenTheBytesBeforeItChanged) {
  std::string text;
  for (int line = 1; line <= 1000; ++line) {
    text +=
        "line " + std::string(4 - std::to_string(line).size(), '0') + std::to_string(line) + "\n";
  }
  ContentWindow& window = Opened(text);
  DesktopListBox& list = window.ContentList();
  const auto waitForCounts = [&] {
    for (int waited = 0; window.IsCounting() && waited < 10'000; waited += 5) QTest::qWait(5);
  };
  waitForCounts();
  Key(Qt::Key_L, Qt::ControlModifier);
  Type("line 579");
  Key(Qt::Key_Return);
  Key(Qt::Key_Escape);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  ASSERT_EQ(list.SelectedRowIndex(), 5782);  // line 579, column 3
  const RowIndex above = list.SelectedRowIndex() - list.TopRow();

  folder_.Write("sample.txt", std::string(16, '#') + text);
  Key(Qt::Key_F5);
  WaitForTheRead(window);
  waitForCounts();
  EXPECT_EQ(list.SelectedRowIndex(), 5782 + 16);
  EXPECT_EQ(list.SelectedRowIndex() - list.TopRow(), above);
  EXPECT_EQ(list.CellTextAt(list.SelectedRowIndex(), 3).Bytes(), "n");

  // A line added before it: the line number is what is kept, as an editor keeps it.
  folder_.Write("sample.txt", "new first line\n" + text);
  Key(Qt::Key_F5);
  WaitForTheRead(window);
  waitForCounts();
  EXPECT_EQ(list.SelectedRowIndex(), 15 + 5772);  // line 579 is now "line 0578"
}

}  // namespace
}  // namespace quillet
