#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QThread>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "content/search/FindJob.h"
#include "platform/controls/AccessibleEvents.h"
#include "platform/controls/DesktopListPicker.h"
#include "platform/drawing/FontCoverage.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/support/TempFiles.h"
#include "window/ContentWindow.h"
#include "window/ContentWindowDesign.h"

namespace quillet {
namespace {

using testing::TempFolder;

// Waits, as the event loop does, for what the window does in the background.
void WaitUntil(const std::function<bool()>& done) {
  for (int waited = 0; !done() && waited < 10'000; ++waited) {
    QApplication::processEvents();
    QThread::msleep(1);
  }
}

// Waits for the file to be opened and read, or read again: both happen on threads of their own,
// and on a busy machine even a small file can take longer than the window waits for in a blink.
void WaitForTheRead(const ContentWindow& window) {
  WaitUntil([&] { return !window.IsOpening() && !window.IsReading(); });
}

// Windows built by the tests are held by the framework as the program's are, and every one
// is closed and destroyed when the test ends.
class ContentWindowTest : public ::testing::Test {
 protected:
  ContentWindowTest() {
    previous_ =
        DesktopWindow::SetMessageBoxPresenter([this](const Text& message, const Text& detail) {
          messages_.emplace_back(message.Bytes());
          details_.emplace_back(detail.Bytes());
        });
  }
  ~ContentWindowTest() override {
    for (DesktopWindow* window : DesktopWindow::OpenWindows()) window->Close();
    DesktopWindow::DestroyClosedWindows();
    DesktopWindow::SetMessageBoxPresenter(previous_);
  }

  ContentWindow& NewWindow() { return DesktopWindow::Hold(std::make_unique<ContentWindow>()); }

  // The file is opened and read on threads of their own: the tests look at the window once it
  // shows the whole file, however busy the machine.
  ContentWindow& Loaded(std::string_view bytes) {
    ContentWindow& window = NewWindow();
    window.Initialize(FolderItem(folder_.Write("sample.txt", bytes)));
    WaitForTheRead(window);
    return window;
  }

  TempFolder folder_;
  std::vector<std::string> messages_;
  std::vector<std::string> details_;
  DesktopWindow::MessageBoxPresenter previous_;
};

struct Rect {
  int left, top, width, height;
  friend bool operator==(const Rect&, const Rect&) = default;
};

Rect RectOf(const DesktopControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

TEST_F(ContentWindowTest, ControlsFollowTheirEdgesAtEverySize) {
  ContentWindow& window = NewWindow();
  for (const auto& [width, height] : {std::pair{534, 570}, {360, 200}, {1600, 1100}, {534, 570}}) {
    window.Resize(width, height);
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    ASSERT_EQ(window.Width(), width);
    ASSERT_EQ(window.Height(), height);
    EXPECT_EQ(RectOf(window.TextEncodingLabel()), (Rect{20, 15, width - 177, 20}));
    EXPECT_EQ(RectOf(window.TextEncodingPopupMenu()), (Rect{width - 145, 15, 125, 20}));
    EXPECT_EQ(RectOf(window.ContentList()), (Rect{0, 52, width, height - 72}));
    // The size as wide as its text, the counts beside it up to the right margin.
    const Rect size = RectOf(window.SizeLabel());
    EXPECT_EQ(size, (Rect{20, height - 21, size.width, 20}));
    EXPECT_GE(size.width, window.SizeLabel().TextWidth());
    const Rect counts = RectOf(window.CountsLabel());
    EXPECT_GT(counts.left, size.left + size.width);
    EXPECT_EQ(counts.left + counts.width, width - 20);
    EXPECT_GE(counts.top, height - 21);
    EXPECT_LE(counts.top + counts.height, height - 1);
  }
  window.Resize(100, 100);
  EXPECT_EQ(window.Width(), 360);
  EXPECT_EQ(window.Height(), 200);
}

// However large the scaling makes the design size, a new window opens whole on its screen, with
// room for a title bar, and its controls follow it.
TEST_F(ContentWindowTest, ANewWindowFitsItsScreen) {
  ContentWindow& window = Loaded("abc");
  const QRect screen = window.Widget()->screen()->availableGeometry();
  EXPECT_LE(window.Widget()->width(), screen.width());
  EXPECT_LE(window.Widget()->height() + 32, screen.height());
  EXPECT_LE(window.CountsLabel().Top() + window.CountsLabel().Height(), window.Height());
  EXPECT_EQ(window.SizeLabel().Top(), window.Height() - 21);
  EXPECT_EQ(window.ContentList().Top() + window.ContentList().Height(), window.Height() - 20);
}

TEST_F(ContentWindowTest, ANewWindowShowsItsDesignAndNoRows) {
  ContentWindow& window = NewWindow();
  EXPECT_EQ(window.Title().Bytes(), "Untitled");
  EXPECT_EQ(window.SizeLabel().GetText().Bytes(), "24 bytes");
  EXPECT_EQ(window.TextEncodingLabel().GetText().Bytes(), "Character Set:");
  EXPECT_EQ(window.TextEncodingLabel().TextColor(), Color::FromRGB(0));
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "UTF-8");
  EXPECT_EQ(window.ContentList().RowCount(), 0);
  // The popup's first selection runs no handler, so the columns are not set up yet.
  EXPECT_EQ(window.ContentList().ColumnAlignment(0), DesktopListBox::Alignment::Default);
  EXPECT_TRUE(window.IsVisible());

  const char* entries[] = {"IS0 Latin 1", "MacRoman", "UTF-8", "UTF-16", "Windows Latin 1"};
  ASSERT_EQ(window.TextEncodingPopupMenu().RowCount(), 5);
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(window.TextEncodingPopupMenu().RowTextAt(row).Bytes(), entries[row]);
  }
  const char* headings[] = {"Position", "Decimal", "Hex", "Character", "Codepoint (hex)"};
  ASSERT_EQ(window.ContentList().ColumnCount(), 5);
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(window.ContentList().HeadingAt(column).Bytes(), headings[column]);
  }
  EXPECT_TRUE(window.IsEventImplemented("AddMenuHandlers"));
  EXPECT_TRUE(window.IsEventImplemented("Layout"));
  EXPECT_TRUE(window.IsEventImplemented("CreateControls"));
  EXPECT_FALSE(window.IsEventImplemented("Closing"));
  EXPECT_FALSE(window.IsEventImplemented("Paint"));
}

TEST_F(ContentWindowTest, LoadingFillsTheWindow) {
  ContentWindow& window =
      Loaded(std::string_view("\xFF\xFE"
                              "a\0\x09\0",
                              6));
  EXPECT_EQ(window.Title().Bytes(), "sample.txt");
  EXPECT_EQ(window.SizeLabel().GetText().Bytes(), "6 bytes");
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "UTF-16");
  DesktopListBox& list = window.ContentList();
  ASSERT_EQ(list.RowCount(), 6);
  EXPECT_EQ(list.CellTextAt(0, 3).Bytes(), "UTF-16LE BOM");
  EXPECT_EQ(list.CellTextAt(4, 3).Bytes(), "(tab)");
  EXPECT_TRUE(list.RowTagAt(5));
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(list.ColumnAlignment(column), DesktopListBox::Alignment::Right);
    EXPECT_EQ(list.ColumnAlignmentOffset(column), -20);
  }
  EXPECT_EQ(list.ColumnAlignment(3), DesktopListBox::Alignment::Center);
  EXPECT_EQ(list.ColumnAlignment(4), DesktopListBox::Alignment::Center);
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(list.ColumnSortType(column), DesktopListBox::SortType::NotSortable);
  }
}

TEST_F(ContentWindowTest, PickingACharacterSetRereadsTheSameBytes) {
  const auto path = folder_.Write("latin.txt", "\xCA\x80");
  ContentWindow& window = NewWindow();
  window.Initialize(FolderItem(path));
  WaitForTheRead(window);
  std::filesystem::resize_file(path, 0);  // the file is never read again

  const auto pick = [&](const char* entry) {
    window.TextEncodingPopupMenu().SelectRowWithText(entry);
    return std::string(window.ContentList().CellTextAt(0, 3).Bytes()) + " " +
           std::string(window.ContentList().CellTextAt(1, 3).Bytes());
  };
  EXPECT_EQ(pick("MacRoman"), "(non-breaking space) Ä");
  EXPECT_EQ(pick("IS0 Latin 1"), "Ê (PAD)");  // U+0080, a control, by its short name
  EXPECT_EQ(pick("Windows Latin 1"), "Ê €");
  EXPECT_EQ(window.ContentList().CellTextAt(1, 2).Bytes(), "80");
  EXPECT_EQ(window.SizeLabel().GetText().Bytes(), "2 bytes");
}

// Only the message shows: the window is off the screen before it, and closed after it.
TEST_F(ContentWindowTest, AFileThatCannotBeReadClosesItsWindow) {
  std::filesystem::create_directory(folder_.Path() / "a folder");
  std::vector<bool> windowShown;
  const auto recording =
      DesktopWindow::SetMessageBoxPresenter([&](const Text& message, const Text& detail) {
        messages_.emplace_back(message.Bytes());
        details_.emplace_back(detail.Bytes());
        for (DesktopWindow* window : DesktopWindow::OpenWindows()) {
          windowShown.push_back(window->IsVisible());
        }
      });
  for (const char* name : {"a folder", "missing.txt"}) {
    ContentWindow& window = NewWindow();
    window.Initialize(FolderItem(folder_.Path() / name));
    WaitUntil([&] { return !window.IsOpening(); });
    EXPECT_TRUE(window.IsClosed());
    EXPECT_TRUE(window.data.IsEmpty());
    DesktopWindow::DestroyClosedWindows();
    EXPECT_TRUE(DesktopWindow::OpenWindows().empty());
  }
  DesktopWindow::SetMessageBoxPresenter(recording);
  EXPECT_EQ(messages_, std::vector<std::string>(2, "Error accessing file."));
  EXPECT_EQ(details_, (std::vector<std::string>{"a folder — Is a directory",
                                                "missing.txt — No such file or directory"}));
  EXPECT_EQ(windowShown, std::vector<bool>(2, false));
}

TEST_F(ContentWindowTest, ClosingOneWindowLeavesTheOtherIntact) {
  ContentWindow& first = Loaded("first");
  ContentWindow& second = Loaded("second");
  EXPECT_TRUE(first.HandleMenuCommand("FileClose"));
  DesktopWindow::DestroyClosedWindows();
  ASSERT_EQ(DesktopWindow::OpenWindows(), std::vector<DesktopWindow*>{&second});
  EXPECT_EQ(second.ContentList().RowCount(), 6);
  EXPECT_EQ(second.ContentList().CellTextAt(5, 3).Bytes(), "d");
}

// A key pressed as the user presses it: delivered to whatever has the window's focus.
void Press(ContentWindow& window, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(window.Widget()->focusWidget(), &press);
}

void Type(ContentWindow& window, const QString& digits) {
  for (const QChar digit : digits) Press(window, Qt::Key_0 + digit.digitValue(), digit);
}

// A text file of `lines` lines of 10 bytes, "line 0001\n" and on.
std::string NumberedLines(int lines) {
  std::string text;
  for (int line = 0; line < lines; ++line) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "line %04d\n", line);
    text += buffer;
  }
  return text;
}

TEST_F(ContentWindowTest, KeysGoToTheListAndNeverChangeTheCharacterSet) {
  ContentWindow& window = Loaded(NumberedLines(400));
  DesktopListBox& list = window.ContentList();
  EXPECT_TRUE(list.HasFocus());
  EXPECT_FALSE(window.TextEncodingPopupMenu().HasFocus());

  Press(window, Qt::Key_PageDown);
  Press(window, Qt::Key_PageDown);
  EXPECT_GT(list.TopRow(), 0);
  EXPECT_GT(list.SelectedRowIndex(), list.TopRow());
  for (const int key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}) {
    Press(window, key);
  }
  EXPECT_EQ(list.SelectedRowIndex(), 3999);
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "UTF-8");
  EXPECT_TRUE(list.HasFocus());

  // The popup takes the keys only when the user tabs to it.
  Press(window, Qt::Key_Tab);
  EXPECT_TRUE(window.TextEncodingPopupMenu().HasFocus());
  Press(window, Qt::Key_Backtab);
  EXPECT_TRUE(list.HasFocus());
}

TEST_F(ContentWindowTest, AnotherCharacterSetKeepsTheRowsInSightAndTheSelection) {
  ContentWindow& window = Loaded(NumberedLines(400));
  DesktopListBox& list = window.ContentList();
  list.SetSelectedRowIndex(2535);
  list.ScrollToRow(2500);  // the selection need not be in sight
  for (const char* entry : {"MacRoman", "UTF-16", "UTF-8"}) {
    window.TextEncodingPopupMenu().SelectRowWithText(entry);
    EXPECT_EQ(list.TopRow(), 2500) << entry;
    EXPECT_EQ(list.SelectedRowIndex(), 2535) << entry;
  }
}

TEST_F(ContentWindowTest, CopyPutsTheSelectedRowOnTheClipboardWithItsControlsEscaped) {
  ContentWindow& window = Loaded("\\\x01\xC3\xA9\t");
  EXPECT_FALSE(window.CanPerformEdit("EditCopy"));  // no row selected
  struct Case {
    const char* entry;
    RowIndex row;
    const char* line;
  };
  const Case cases[] = {
      {"UTF-8", 0, "0\t92\t5C\t\\\\\t5C"},    {"UTF-8", 1, "1\t1\t01\t(SOH)\t01"},
      {"UTF-8", 2, "2\t195\tC3\té\tE9"},      {"UTF-8", 3, "3\t169\tA9\t\t⦙⦙"},
      {"UTF-8", 4, "4\t9\t09\t(tab)\t09"},    {"IS0 Latin 1", 3, "3\t169\tA9\t©\tA9"},
      {"MacRoman", 2, "2\t195\tC3\t√\t221A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.entry << " row " << c.row);
    window.TextEncodingPopupMenu().SelectRowWithText(c.entry);
    window.ContentList().SetSelectedRowIndex(c.row);
    EXPECT_TRUE(window.CanPerformEdit("EditCopy"));
    EXPECT_TRUE(window.PerformEdit("EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), std::string(c.line) + "\n");
  }
  for (const char* other : {"EditUndo", "EditCut", "EditPaste", "EditClear"}) {
    EXPECT_FALSE(window.CanPerformEdit(other)) << other;
  }
}

TEST_F(ContentWindowTest, C1ControlsAreNamedOnTheClipboardToo) {
  ContentWindow& window = Loaded("\x85");
  window.TextEncodingPopupMenu().SelectRowWithText("IS0 Latin 1");
  window.ContentList().SetSelectedRowIndex(0);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "0\t133\t85\t(NEL)\t85\n");
}

TEST_F(ContentWindowTest, TypingAPositionSelectsItsRow) {
  ContentWindow& window = Loaded(NumberedLines(400));
  DesktopListBox& list = window.ContentList();
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(200);

  Type(window, "2535");
  EXPECT_EQ(list.SelectedRowIndex(), 2535);
  EXPECT_LE(list.TopRow(), 2535);
  EXPECT_GT(list.TopRow() + list.RowCount(), 2535);
  EXPECT_FALSE(list.CellBounds(2535, 0).height == 0);  // in sight

  EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "Go to 2535");

  // Past the last row: nothing is selected, rather than the row of the digits before.
  Type(window, "9");
  EXPECT_EQ(list.SelectedRowIndex(), -1);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(),
            "Go to 25359: past the end, the file has 4,000 bytes");
  QThread::msleep(300);  // a pause starts a new search
  Type(window, "12");
  EXPECT_EQ(list.SelectedRowIndex(), 12);
  QThread::msleep(300);
  Type(window, "0");
  EXPECT_EQ(list.SelectedRowIndex(), 0);
  Type(window, "7");  // no position is written 07
  EXPECT_EQ(list.SelectedRowIndex(), -1);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "Go to 07: no such position");
  // Hex and grouped digits too, as the window writes them; no verdict while digits may come.
  for (const auto& [typed, row] : {std::pair{"0x7d0", 2000}, {"3,001", 3001}}) {
    QThread::msleep(300);
    for (const QChar c : QString(typed)) {
      Press(window, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, c);
      if (c == 'x' || c == ',') {
        EXPECT_EQ(window.CountsLabel().GetText().Bytes().find(':'), std::string::npos);
      }
    }
    EXPECT_EQ(list.SelectedRowIndex(), row) << typed;
    EXPECT_EQ(window.CountsLabel().GetText().Bytes(), std::string("Go to ") + typed);
  }
  QApplication::setKeyboardInputInterval(interval);
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "UTF-8");
}

constexpr const char* kNoTooltip = "(none)";

// What the list's tooltip says over a cell, asked as the pointer resting there asks it. A tip
// that is hidden fades for a while, still holding its text, so each ask starts from a tip that
// says kNoTooltip: a cell without a tooltip leaves it as it is.
std::string TooltipOver(DesktopListBox& list, RowIndex row, int column) {
  QWidget& viewport = *static_cast<QAbstractScrollArea*>(list.Widget())->viewport();
  const DesktopListBox::Bounds cell = list.CellBounds(row, column);
  const QPoint at = QPoint(cell.left + cell.width / 2, cell.top + cell.height / 2) - viewport.pos();
  QToolTip::showText(viewport.mapToGlobal(at), kNoTooltip, &viewport);
  QHelpEvent event(QEvent::ToolTip, at, viewport.mapToGlobal(at));
  QApplication::sendEvent(&viewport, &event);
  return QToolTip::text().toStdString();
}

// A character no font on the system has a glyph for is painted as an empty box: its tooltip says
// so after what it is. Yi is a script of no character set, whose fonts tools/setup leaves out.
TEST_F(ContentWindowTest, ATooltipSaysWhenNoFontDrawsTheCharacter) {
  if (CodePointsNoFontDraws(Text("\uA000")).empty()) GTEST_SKIP() << "a font here draws Yi";
  ContentWindow& window = Loaded("\xEA\x80\x80z");  // U+A000 YI SYLLABLE IT
  const std::string yi = TooltipOver(window.ContentList(), 0, 3);
  EXPECT_EQ(yi.substr(0, 21), "U+A000 YI SYLLABLE IT");
  EXPECT_TRUE(yi.ends_with(" · EA 80 80\nno font on this system draws U+A000")) << yi;
  EXPECT_EQ(TooltipOver(window.ContentList(), 3, 3),
            "U+007A LATIN SMALL LETTER Z · lowercase letter · 7A");
}

TEST_F(ContentWindowTest, ATooltipTellsWhatACharacterIs) {
  ContentWindow& window = Loaded("\xE2\x80\x8B\xC3\xA9\x80\xEF\xBB\xBF");
  struct Case {
    const char* entry;
    RowIndex row;
    int column;
    const char* tooltip;
  };
  const Case cases[] = {
      {"UTF-8", 0, 3, "U+200B ZERO WIDTH SPACE · format character · E2 80 8B"},
      {"UTF-8", 0, 4, "U+200B ZERO WIDTH SPACE · format character · E2 80 8B"},
      {"UTF-8", 2, 4, "U+200B ZERO WIDTH SPACE · format character · E2 80 8B"},  // continues
      {"UTF-8", 3, 3, "U+00E9 LATIN SMALL LETTER E WITH ACUTE · lowercase letter · C3 A9"},
      {"UTF-8", 5, 3, "invalid UTF-8 sequence: 80 (a continuation byte without a lead byte)"},
      {"UTF-8", 6, 4, "U+FEFF ZERO WIDTH NO-BREAK SPACE · format character · EF BB BF"},
      {"UTF-8", 3, 0, "line 1, column 2"},  // the position's: where the row lies
      {"UTF-8", 3, 2, kNoTooltip},
      {"MacRoman", 3, 3, "U+221A SQUARE ROOT · math symbol · C3"},
      {"UTF-16", 8, 3, "invalid UTF-16 sequence: BF (a lone final byte)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.entry << " row " << c.row << " column " << c.column);
    window.TextEncodingPopupMenu().SelectRowWithText(c.entry);
    EXPECT_EQ(TooltipOver(window.ContentList(), c.row, c.column), c.tooltip);
  }
}

// The darkest neutral (r = g = b) pixel of a cell in a grab of the list. Grey text on any
// background leaves no neutral pixel darker than its own grey, while black text, antialiased,
// leaves darker ones.
int DarkestNeutral(const QImage& image, const DesktopListBox::Bounds& cell) {
  int darkest = 255;
  for (int y = cell.top; y < cell.top + cell.height; ++y) {
    for (int x = cell.left; x < cell.left + cell.width; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) {
        darkest = std::min(darkest, qRed(pixel));
      }
    }
  }
  return darkest;
}

bool Holds(const QImage& image, const DesktopListBox::Bounds& cell, QRgb colour) {
  for (int y = cell.top; y < cell.top + cell.height; ++y) {
    for (int x = cell.left; x < cell.left + cell.width; ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    }
  }
  return false;
}

// WCAG's contrast ratio of two colours, from their relative luminance.
double Contrast(QRgb a, QRgb b) {
  const auto luminance = [](QRgb rgb) {
    const auto linear = [](int channel) {
      const double c = channel / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The grey mark of a continuation row is edged so that it stands out of its row, selected or
// not, at the list's own size and a large one: the painted colours have at least 3:1 against
// the row's background, and the grey at least 3:1 against its edge.
TEST_F(ContentWindowTest, TheContinuationMarkStandsOutOfItsRow) {
  ContentWindow& window = Loaded("a\xC3\xA9\xC3\xA9");
  window.Resize(1000, 570);  // wide enough for the large font's columns, none scrolled away
  DesktopListBox& list = window.ContentList();
  list.SetFocus();
  list.SetSelectedRowIndex(2);  // highlighted; row 4 is not
  for (const int pixels : {0, 36}) {
    if (pixels > 0) {
      QFont large = list.Widget()->font();
      large.setPixelSize(pixels);
      list.Widget()->setFont(large);
    }
    const QImage image = list.Widget()->grab().toImage();
    for (const RowIndex row : {2, 4}) {
      SCOPED_TRACE(::testing::Message() << "row " << row << " at " << pixels << " px");
      const DesktopListBox::Bounds cell = list.CellBounds(row, 4);
      const QRgb background = image.pixel(cell.left + 2, cell.top + 2);
      double most = 1;
      for (int y = cell.top; y < cell.top + cell.height - 1; ++y) {
        for (int x = cell.left; x < cell.left + cell.width - 1; ++x) {
          most = std::max(most, Contrast(image.pixel(x, y), background));
        }
      }
      EXPECT_GE(most, 3.0);
      if (pixels > 0) {
        EXPECT_TRUE(Holds(image, cell, 0x999999));
        EXPECT_TRUE(Holds(image, cell, 0x333333));
      }
    }
  }
  EXPECT_GE(Contrast(0x999999, 0x333333), 3.0);
}

TEST_F(ContentWindowTest, CodePointsOfContinuationRowsAreGrey) {
  ContentWindow& window = Loaded("a\xC3\xA9 \xF0\x9F\x98\x80.");
  window.Resize(1000, 570);  // wide enough for the large font's columns, none scrolled away
  DesktopListBox& list = window.ContentList();
  list.SetSelectedRowIndex(2);  // a selected continuation row stays grey
  // Large enough that the dots of "⦙⦙" cover whole pixels.
  QFont large = list.Widget()->font();
  large.setPixelSize(36);
  list.Widget()->setFont(large);
  for (const char* entry : {"UTF-8", "MacRoman"}) {
    window.TextEncodingPopupMenu().SelectRowWithText(entry);
    const QImage image = list.Widget()->grab().toImage();
    for (RowIndex row = 0; row < list.RowCount(); ++row) {
      SCOPED_TRACE(std::string(entry) + " row " + std::to_string(row));
      for (int column = 0; column < 5; ++column) {
        const bool grey = column == 4 && list.RowTagAt(row);
        const DesktopListBox::Bounds cell = list.CellBounds(row, column);
        EXPECT_EQ(DarkestNeutral(image, cell) == 0x33 && Holds(image, cell, 0x999999), grey)
            << "column " << column;
      }
    }
  }
}

// Whatever fails while the rows are built, the window is not left half built with its
// placeholder size: it says so and closes, as for a file it cannot read.
TEST_F(ContentWindowTest, AFailureWhileTheRowsAreBuiltClosesTheWindow) {
  ContentWindow& window = NewWindow();
  DesktopPopupMenu::PopupDesign design = design::TextEncodingPopupMenu();
  design.InitialValue = "Klingon";
  design.SelectedRowIndex = 0;
  window.TextEncodingPopupMenu().ApplyDesign(design);
  window.Initialize(FolderItem(folder_.Write("sample.txt", "abc")));
  WaitUntil([&] { return !window.IsOpening(); });
  EXPECT_EQ(messages_, std::vector<std::string>{"Error accessing file."});
  EXPECT_EQ(details_, std::vector<std::string>{"sample.txt — Value not found"});
  EXPECT_TRUE(window.IsClosed());
  EXPECT_TRUE(window.data.IsEmpty());
}

// ---- As a screen reader reads the window ----

QAccessibleInterface& AccessibleOf(const DesktopControl& control) {
  return *QAccessible::queryAccessibleInterface(control.Widget());
}

std::vector<std::string> RowAsRead(QAccessibleTableInterface& table, int row) {
  std::vector<std::string> cells;
  for (int column = 0; column < table.columnCount(); ++column) {
    cells.push_back(table.cellAt(row, column)->text(QAccessible::Name).toStdString());
  }
  return cells;
}

// What the list tells assistive technology, as (event, cell name, cell description).
class AnnouncedEvents {
 public:
  struct Event {
    QAccessible::Event type;
    std::string name;
    std::string description;
  };
  AnnouncedEvents()
      : previous_(SetAccessibleEventSink([this](QAccessibleEvent& event) {
          QAccessibleInterface* target = event.accessibleInterface();
          events_.push_back({event.type(), target->text(QAccessible::Name).toStdString(),
                             target->text(QAccessible::Description).toStdString()});
        })) {}
  ~AnnouncedEvents() { SetAccessibleEventSink(previous_); }
  std::vector<Event> Take() {
    QApplication::processEvents();
    return std::exchange(events_, {});
  }

 private:
  std::vector<Event> events_;
  AccessibleEventSink previous_;
};

TEST_F(ContentWindowTest, AScreenReaderReadsTheCharacterOfTheSelectedRow) {
  AnnouncedEvents announced;
  ContentWindow& window = Loaded("abcdef\xC3\xA9\n");
  QAccessibleInterface& list = AccessibleOf(window.ContentList());
  QAccessibleTableInterface& table = *list.tableInterface();
  EXPECT_EQ(list.role(), QAccessible::Table);
  EXPECT_EQ(list.text(QAccessible::Name), "sample.txt");
  EXPECT_EQ(list.text(QAccessible::Description), "9 bytes");  // what the size label says
  EXPECT_EQ(table.rowCount(), 9);
  ASSERT_EQ(table.columnCount(), 5);
  EXPECT_EQ(table.columnDescription(4), "Codepoint (hex)");
  announced.Take();

  for (int row = 0; row <= 6; ++row) Press(window, Qt::Key_Down);
  const auto events = announced.Take();  // of the row the keys led to, not the ones passed
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].type, QAccessible::Selection);
  EXPECT_EQ(events[0].type, QAccessible::Focus);
  EXPECT_EQ(events[0].name, "é");
  EXPECT_EQ(events[0].description,
            "U+00E9 LATIN SMALL LETTER E WITH ACUTE, lowercase letter, C3 A9");
  EXPECT_EQ(RowAsRead(table, 6),
            (std::vector<std::string>{"6", "195", "hex C 3", "é", "code point E 9"}));
  EXPECT_EQ(table.cellAt(7, 4)->text(QAccessible::Description).toStdString(),
            "U+00E9 LATIN SMALL LETTER E WITH ACUTE, lowercase letter, C3 A9");  // continues it

  // Another character set tells of the cells in sight that read otherwise, and of no other.
  window.TextEncodingPopupMenu().SelectRowWithText("MacRoman");
  std::vector<std::string> changed;
  std::vector<std::string> described;
  for (const auto& event : announced.Take()) {
    if (event.type == QAccessible::NameChanged) changed.push_back(event.name);
    if (event.type == QAccessible::DescriptionChanged) described.push_back(event.description);
  }
  EXPECT_EQ(changed, (std::vector<std::string>{"√", "code point 2 2 1 A", "©", "code point A 9"}));
  // and the columns of the byte é ended with and of the line feed after it, now a character on
  // their own
  EXPECT_EQ(described.size(), 6u);
  EXPECT_EQ(described.front(), "U+221A SQUARE ROOT, math symbol, C3");
  EXPECT_NE(std::find(described.begin(), described.end(), "line 1, column 8"), described.end());
  EXPECT_EQ(described.back(), "line 1, column 9");
  EXPECT_EQ(RowAsRead(table, 6),
            (std::vector<std::string>{"6", "195", "hex C 3", "√", "code point 2 2 1 A"}));
}

// A screen reader looks for a closed popup's value in its text; each new choice made by the keys
// moves the focus to the chosen row, which it then reads, and then hears what changed in view.
TEST_F(ContentWindowTest, ThePopupsSayTheirNamesAndTheirChoices) {
  ContentWindow& window = Loaded("abc");
  QAccessibleInterface& popup = AccessibleOf(window.TextEncodingPopupMenu());
  bool labelled = false;
  for (const auto& [other, relation] : popup.relations(QAccessible::Label)) {
    labelled = labelled || other->text(QAccessible::Name) == "Character Set:";
  }
  EXPECT_TRUE(labelled);
  EXPECT_EQ(popup.text(QAccessible::Name), "Character Set:");
  EXPECT_EQ(popup.text(QAccessible::Value), "UTF-8");
  ASSERT_NE(popup.textInterface(), nullptr);
  EXPECT_EQ(popup.textInterface()->text(0, popup.textInterface()->characterCount()), "UTF-8");
  EXPECT_EQ(AccessibleOf(window.FindChoicePopupMenu()).text(QAccessible::Name), "Find what");

  AnnouncedEvents announced;
  Press(window, Qt::Key_Tab);
  ASSERT_TRUE(window.TextEncodingPopupMenu().HasFocus());
  announced.Take();
  Press(window, Qt::Key_Down);
  const auto events = announced.Take();
  const auto told = [&events](QAccessible::Event type, const std::string& text) {
    return std::any_of(events.begin(), events.end(), [&](const auto& event) {
      return event.type == type && (event.name == text || event.description == text);
    });
  };
  EXPECT_TRUE(told(QAccessible::Focus, "UTF-16"));
  // "ab" reads as one character in UTF-16, and "c" as a lone byte.
  EXPECT_TRUE(told(QAccessible::ObjectShow, "3 rows in view changed"));
  EXPECT_EQ(popup.text(QAccessible::Value), "UTF-16");
  // A choice the program makes while the keys are elsewhere moves no focus.
  window.ContentList().SetFocus();
  announced.Take();
  window.TextEncodingPopupMenu().SelectRowWithText("MacRoman");
  for (const auto& event : announced.Take()) EXPECT_NE(event.type, QAccessible::Focus);
}

bool Overlap(const DesktopControl& a, const DesktopControl& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
         a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

std::int64_t RunningThreads() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

void WaitForCounts(ContentWindow& window) {
  WaitUntil([&] { return !window.IsCounting(); });
}

void PressWith(ContentWindow& window, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(window.Widget()->focusWidget(), &press);
}

// A sparse file of `size` bytes, read where it is needed; false when the disk refuses one.
bool MadeSparse(const std::filesystem::path& path, std::int64_t size) {
  const int descriptor = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
  const bool made = descriptor >= 0 && ::ftruncate(descriptor, size) == 0;
  if (descriptor >= 0) ::close(descriptor);
  return made;
}

// How wide the dark pixels of a cell's text spread.
int InkWidth(const QImage& image, const DesktopListBox::Bounds& cell) {
  int left = cell.left + cell.width, right = cell.left - 1;
  for (int y = cell.top; y < cell.top + cell.height - 1; ++y) {
    for (int x = cell.left; x < cell.left + cell.width - 1; ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return right - left + 1;
}

// The last positions of a 64 GiB file show all their digits (as painted, not cut to "…"), at the
// design size and the smallest; the list scrolls sideways rather than cut them.
TEST_F(ContentWindowTest, APositionShowsAllItsDigitsAtEverySize) {
  const auto path = folder_.Path() / "disk.img";
  const std::int64_t size = std::int64_t{64} << 30;
  if (!MadeSparse(path, size)) GTEST_SKIP() << "the disk refused a sparse file of 64 GiB";
  ContentWindow& window = NewWindow();
  window.Initialize(FolderItem(path));
  WaitUntil([&] { return !window.IsReading(); });
  DesktopListBox& list = window.ContentList();
  list.SetFocus();
  for (const auto& [width, height] : {std::pair{534, 570}, {360, 200}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    window.Resize(width, height);
    Press(window, Qt::Key_End);
    const RowIndex shown = size - 2;  // unselected, black on white
    ASSERT_EQ(list.CellTextAt(shown, 0).Bytes(), "68719476734");
    const QFontMetrics metrics(list.Widget()->font());
    const QImage image = list.Widget()->grab().toImage();
    EXPECT_GE(InkWidth(image, list.CellBounds(shown, 0)),
              metrics.horizontalAdvance("68719476734") - 3);
  }
}

// Where the dark pixels of a stretch of the grab lie, left to right; {right, -1} where there are
// none.
std::pair<int, int> InkSpan(const QImage& image, int top, int bottom, int left, int right) {
  std::pair<int, int> span{right, -1};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (qGray(image.pixel(x, y)) < 128)
        span = {std::min(span.first, x), std::max(span.second, x)};
    }
  }
  return span;
}

// The columns are as wide as their widest values and, while there is room, their headings need,
// the rest left at the end: a row reads across to the same pixel in a window of 1920 pixels as in
// one of 400, where every heading is still painted whole.
TEST_F(ContentWindowTest, ARowReadsAsNarrowAtAnyWidthAndEveryHeadingIsWhole) {
  ContentWindow& window = Loaded("caf\xC3\xA9\t\xE2\x80\x8B!\xDD\xDD");
  DesktopListBox& list = window.ContentList();
  const QFontMetrics metrics(list.Widget()->font());
  int rowEnd = -1;
  for (const int width : {1920, 400}) {
    SCOPED_TRACE(std::to_string(width) + " pixels");
    window.Resize(width, 300);
    const QImage image = list.Widget()->grab().toImage();
    int end = -1;
    for (RowIndex row = 0; row < list.RowCount(); ++row) {
      const DesktopListBox::Bounds first = list.CellBounds(row, 0), last = list.CellBounds(row, 4);
      if (first.height == 0) continue;  // out of sight
      end = std::max(
          end, InkSpan(image, first.top, first.top + first.height - 1, 0, last.left + last.width)
                   .second);
    }
    ASSERT_GT(end, 0);
    EXPECT_LT(end, 400 - 20);  // in reach of the narrow window, scrollbar and all
    for (RowIndex row = 0; row < list.RowCount(); ++row) {  // each hex value whole
      const DesktopListBox::Bounds cell = list.CellBounds(row, 2);
      if (cell.height == 0) continue;
      const auto [left, right] = InkSpan(image, cell.top, cell.top + cell.height - 1, cell.left,
                                         cell.left + cell.width - 1);
      const QString hex = QString::fromStdString(std::string(list.CellTextAt(row, 2).Bytes()));
      EXPECT_GE(right - left + 1, metrics.horizontalAdvance(hex) - 3) << hex.toStdString();
    }
    if (rowEnd >= 0) {
      EXPECT_EQ(end, rowEnd);
    }
    rowEnd = end;
    const char* headings[] = {"Position", "Decimal", "Hex", "Character", "Codepoint (hex)"};
    const int headingBottom = list.CellBounds(0, 0).top;
    for (int column = 0; column < 5; ++column) {
      const DesktopListBox::Bounds cell = list.CellBounds(0, column);
      const auto [left, right] =
          InkSpan(image, 0, headingBottom, cell.left + 1, cell.left + cell.width - 1);
      EXPECT_GE(right - left + 1, metrics.horizontalAdvance(headings[column]) - 3)
          << headings[column];
    }
  }
}

// When the counts end and take more lines, the list grows shorter: the last row, selected by End,
// stays in sight; a selection the user scrolled away from stays where it is.
TEST_F(ContentWindowTest, ASelectedRowStaysInSightWhenTheCountsTakeMoreLines) {
  ContentWindow& window = Loaded(std::string(5000, 'a'));
  WaitForCounts(window);
  window.Resize(534, 570);
  DesktopListBox& list = window.ContentList();
  list.SetFocus();
  const auto takeLines = [&window](int lines) {
    std::vector<DesktopLinkLabel::Piece> counts;
    for (int i = 0; i < 4 * lines; ++i) counts.push_back({Text("5,000 non-ASCII"), "4"});
    window.CountsLabel().SetPieces(counts, Text(" · "));
    window.ArrangeStatusLine();
  };
  Press(window, Qt::Key_End);
  ASSERT_TRUE(list.IsRowWhollyInSight(4999));
  const int height = list.Height();
  takeLines(3);
  ASSERT_LT(list.Height(), height);
  EXPECT_TRUE(list.IsRowWhollyInSight(4999));
  const DesktopListBox::Bounds cell = list.CellBounds(4999, 0);
  EXPECT_LE(cell.top + cell.height, list.Height());

  takeLines(1);
  list.ScrollToRow(100);
  takeLines(3);
  EXPECT_EQ(list.TopRow(), 100);
}

// The size and every count of a 64 GiB file read as needed are read in full under the list at
// the design size; where the window is narrower, what does not fit is in the tooltip.
TEST_F(ContentWindowTest, TheLineUnderTheListIsReadInFullOrInItsTooltip) {
  const auto path = folder_.Path() / "disk.img";
  const std::int64_t size = std::int64_t{64} << 30;
  if (!MadeSparse(path, size)) GTEST_SKIP() << "the disk refused a sparse file of 64 GiB";
  ContentWindow& window = NewWindow();
  window.Initialize(FolderItem(path));
  WaitUntil([&] { return !window.IsReading(); });
  ASSERT_EQ(window.SizeLabel().GetText().Bytes(), "68,719,476,736 bytes");
  std::vector<DesktopLinkLabel::Piece> counts = {{Text("Read as needed"), {}}};
  for (const char* kind : {"invalid", "invisible", "controls", "non-ASCII", "byte-order marks"}) {
    counts.push_back({Text("68,719,476,736 ") + Text(kind), "4"});
  }
  window.CountsLabel().SetPieces(counts, Text(" · "));
  window.ArrangeStatusLine();
  const auto tooltipOf = [](const DesktopControl& control) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control.Widget()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control.Widget(), &help);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
  };
  for (const auto& [width, height] : {std::pair{534, 570}, {360, 200}, {800, 600}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    window.Resize(width, height);
    const bool designSize = width == 534;
    EXPECT_FALSE(window.SizeLabel().IsTextCut());
    if (designSize || width == 800) EXPECT_FALSE(window.CountsLabel().IsTextCut());
    if (window.CountsLabel().IsTextCut()) {
      EXPECT_EQ(tooltipOf(window.CountsLabel()), window.CountsLabel().GetText().Bytes());
    }
    EXPECT_FALSE(Overlap(window.ContentList(), window.CountsLabel()));
    EXPECT_FALSE(Overlap(window.SizeLabel(), window.CountsLabel()));
    EXPECT_LE(window.CountsLabel().Top() + window.CountsLabel().Height(), height);
    EXPECT_GT(window.ContentList().Height(), 60);
  }
  // A status cut short by a narrow find bar is whole in its tooltip.
  window.Resize(400, 300);
  window.OpenFindBar();
  window.FindChoicePopupMenu().SelectRowWithText("Position");
  window.FindField().SetText("99999999999999");
  window.Find(FindDirection::kForward);
  ASSERT_TRUE(window.FindStatusLabel().IsTextCut());
  EXPECT_EQ(tooltipOf(window.FindStatusLabel()), "The file has 68,719,476,736 bytes");
}

// End then Copy on a file read where it is needed: the last row goes on the clipboard at once
// or once its block is in, the line under the list saying so meanwhile; never nothing.
TEST_F(ContentWindowTest, CopyOfRowsNotReadYetCopiesThemOnceRead) {
  const auto path = folder_.Path() / "disk.img";
  const std::int64_t size = std::int64_t{64} << 30;
  if (!MadeSparse(path, size)) GTEST_SKIP() << "the disk refused a sparse file of 64 GiB";
  ContentWindow& window = NewWindow();
  window.Initialize(FolderItem(path));
  WaitUntil([&] { return !window.IsReading(); });
  window.ContentList().SetFocus();
  for (int key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End}) {
    QApplication::clipboard()->setText("before");
    Press(window, key);
    const RowIndex row = key == Qt::Key_End ? size - 1 : 0;
    ASSERT_TRUE(window.CanPerformEdit("EditCopy"));
    ASSERT_TRUE(window.PerformEdit("EditCopy"));
    const std::string expected = std::to_string(row) + "\t0\t00\t(null)\t00\n";
    if (QApplication::clipboard()->text().toStdString() != expected) {
      EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "Copying once the rows are read…");
      WaitUntil([&] { return QApplication::clipboard()->text().toStdString() == expected; });
      EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "Copied");
    }
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
  }
}

// Select All selects every row, leaving the rows in sight; what is selected is told under the
// list, in bytes and characters; Copy's limit holds for a selection made so.
TEST_F(ContentWindowTest, SelectAllAndTheSizeOfTheSelection) {
  ContentWindow& window = Loaded("a\xC3\xA9\xE2\x82\xAC\x80z");
  WaitForCounts(window);
  DesktopListBox& list = window.ContentList();
  list.SetFocus();
  const auto said = [&] { return std::string(window.CountsLabel().GetText().Bytes()); };
  const std::string counts = said();
  Press(window, Qt::Key_Home);
  EXPECT_EQ(said(), counts + " · line 1, column 1");  // one row: where it lies alone
  PressWith(window, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(said(), counts + " · 2 bytes, 2 characters selected · line 1, column 1");
  PressWith(window, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(said(), counts + " · 3 bytes, 2 characters selected · line 1, column 1");
  ASSERT_TRUE(window.PerformEdit("EditSelectAll"));
  EXPECT_EQ(list.SelectionFirst(), 0);
  EXPECT_EQ(list.SelectionLast(), 7);
  EXPECT_EQ(said(), counts + " · 8 bytes, 5 characters selected · line 1, column 1");
  window.TextEncodingPopupMenu().SelectRowWithText("Windows Latin 1");
  WaitForCounts(window);
  EXPECT_NE(said().find(" · 8 bytes, 8 characters selected"), std::string::npos) << said();
  Press(window, Qt::Key_Up);
  EXPECT_EQ(said().find("selected"), std::string::npos);

  ContentWindow& large = Loaded(std::string((std::size_t{1} << 20) + 1, 'a'));
  large.ContentList().SetFocus();
  ASSERT_TRUE(large.PerformEdit("EditSelectAll"));
  EXPECT_EQ(large.ContentList().TopRow(), 0);
  EXPECT_NE(large.CountsLabel().GetText().Bytes().find("1,048,577 bytes selected"),
            std::string::npos);
  EXPECT_TRUE(large.PerformEdit("EditCopy"));
  EXPECT_EQ(messages_, std::vector<std::string>{"The selection is too large to copy."});
}

// Rows past 2^31: the selected row and the rows in sight read as the list shows them.
TEST_F(ContentWindowTest, AScreenReaderReadsTheRowsOfAFilePastTwoGibibytes) {
  const auto path = folder_.Path() / "sparse";
  const std::int64_t size = (std::int64_t{1} << 31) + 3;
  const int descriptor = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(descriptor, 0);
  const bool made =
      ::ftruncate(descriptor, size - 1) == 0 && ::pwrite(descriptor, "\xC3", 1, size - 1) == 1;
  ::close(descriptor);
  if (!made) GTEST_SKIP() << "the disk refused a sparse file of " << size << " bytes";

  ContentWindow& window = NewWindow();
  window.Initialize(FolderItem(path));
  while (window.IsReading()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(window.ContentList().RowCount(), size);
  QAccessibleTableInterface& table = *AccessibleOf(window.ContentList()).tableInterface();
  EXPECT_EQ(table.rowCount(), INT_MAX / 5);

  window.ContentList().SetSelectedRowIndex(size - 1);
  ASSERT_EQ(table.selectedRows().size(), 1);
  const int selected = table.selectedRows()[0];
  EXPECT_EQ(RowAsRead(table, selected),
            (std::vector<std::string>{"2147483650", "195", "hex C 3", "�", "code point F F F D"}));
  EXPECT_EQ(table.cellAt(selected, 3)
                ->text(QAccessible::Description)
                .toStdString()
                .rfind("invalid UTF-8 sequence: C3", 0),
            0u);
  const RowIndex top = window.ContentList().TopRow();
  EXPECT_EQ(
      RowAsRead(table, selected - static_cast<int>(size - 1 - top)),
      (std::vector<std::string>{std::to_string(top), "0", "hex 0 0", "(null)", "code point 0 0"}));

  window.ContentList().ScrollToRow(0);
  EXPECT_EQ(RowAsRead(table, 0)[0], "0");
  const QList<QAccessibleInterface*> cells = table.selectedCells();
  ASSERT_EQ(cells.size(), 5);
  EXPECT_EQ(cells[0]->text(QAccessible::Name), "2147483650");
}

// The notifications shown to assistive technology while this lives: the description of each,
// as a screen reader speaks it.
class Notifications {
 public:
  Notifications()
      : previous_(SetAccessibleEventSink([this](QAccessibleEvent& event) {
          QAccessibleInterface* target = event.accessibleInterface();
          if (event.type() == QAccessible::ObjectShow &&
              target->role() == QAccessible::Notification) {
            told_.push_back(target->text(QAccessible::Description).toStdString());
          }
        })) {}
  ~Notifications() { SetAccessibleEventSink(previous_); }
  std::vector<std::string> Take() { return std::exchange(told_, {}); }

 private:
  std::vector<std::string> told_;
  AccessibleEventSink previous_;
};

// Open, the find bar takes its room from the bottom of the list, at every size; closed, the list
// has it back.
TEST_F(ContentWindowTest, TheFindBarTakesItsRoomFromTheList) {
  ContentWindow& window = Loaded("abc");
  window.Resize(800, 600);
  ASSERT_FALSE(window.IsFindBarOpen());
  EXPECT_FALSE(window.FindField().Widget()->isVisible());
  window.OpenFindBar();
  for (const auto& [width, height] : {std::pair{800, 600}, {360, 200}, {534, 570}}) {
    window.Resize(width, height);
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    EXPECT_EQ(RectOf(window.ContentList()), (Rect{0, 52, width, height - 104}));
    // The popup, the field and its buttons keep their size; the status gives way, down to
    // nothing at the narrowest window.
    EXPECT_EQ(RectOf(window.FindChoicePopupMenu()), (Rect{10, height - 49, 128, 24}));
    EXPECT_EQ(RectOf(window.FindField()), (Rect{144, height - 49, 120, 24}));
    EXPECT_EQ(RectOf(window.FindStatusLabel()),
              (Rect{326, height - 49, std::max(width - 366, 0), 24}));
    EXPECT_EQ(RectOf(window.FindCloseButton()), (Rect{width - 34, height - 49, 24, 24}));
  }
  for (DesktopControl* control : std::initializer_list<DesktopControl*>{
           &window.FindChoicePopupMenu(), &window.FindField(), &window.FindPreviousButton(),
           &window.FindNextButton(), &window.FindStatusLabel(), &window.FindCloseButton(),
           &window.CountsLabel()}) {
    EXPECT_TRUE(control->Widget()->isVisible());
    EXPECT_FALSE(control->AccessibleName().IsEmpty());
  }
  window.FindCloseButton().SetFocus();
  PressWith(window, Qt::Key_Return, Qt::NoModifier);  // Enter presses the button it is on
  EXPECT_FALSE(window.IsFindBarOpen());
  EXPECT_EQ(RectOf(window.ContentList()), (Rect{0, 52, 534, 498}));
  EXPECT_TRUE(window.ContentList().HasFocus());
}

// "line L:C" (line and column) of byte `position` of UTF-8 `bytes` whose lines end with LF, counted
// here.
std::string PlaceIn(const std::string& bytes, std::size_t position) {
  const std::size_t lineStart = bytes.rfind('\n', position - 1) + 1;  // npos + 1 is 0
  std::size_t column = 1;
  for (std::size_t i = lineStart; i < position; ++i) column += (bytes[i] & 0xC0) != 0x80;
  return "line " + std::to_string(1 + std::count(bytes.begin(), bytes.begin() + position, '\n')) +
         ":" + std::to_string(column);
}

// Through the keys of the bar: Enter and Shift+Enter find, Esc closes and gives the list the
// keys back. Each found character is selected whole, in the middle of the list.
TEST_F(ContentWindowTest, EnterInTheFindBarFindsTheNextAndShiftEnterThePrevious) {
  Notifications notified;
  std::string bytes = NumberedLines(400);
  bytes.replace(1000, 1, "\x80");
  bytes.replace(2000, 3, "\xE2\x80\x8B");  // ZERO WIDTH SPACE
  bytes.replace(3000, 2, "\xC3\x28");      // a lead byte cut short, then "("
  ContentWindow& window = Loaded(bytes);
  DesktopListBox& list = window.ContentList();
  window.EditFind_Action();
  ASSERT_TRUE(window.FindField().HasFocus());
  window.FindChoicePopupMenu().SelectRowWithText("Invalid");
  EXPECT_TRUE(window.FindField().ReadOnly());
  EXPECT_EQ(window.FindField().Hint().Bytes(), "Any invalid");

  struct Step {
    Qt::KeyboardModifiers modifiers;
    RowIndex first, last;
    std::string status;
  };
  const Step steps[] = {
      {Qt::NoModifier, 1000, 1000, "Found at 1,000, " + PlaceIn(bytes, 1000)},
      {Qt::NoModifier, 3000, 3000, "Found at 3,000, " + PlaceIn(bytes, 3000)},
      {Qt::NoModifier, 1000, 1000,
       "Found at 1,000, " + PlaceIn(bytes, 1000) + ", wrapped to the start"},
      {Qt::ShiftModifier, 3000, 3000,
       "Found at 3,000, " + PlaceIn(bytes, 3000) + ", wrapped to the end"},
      {Qt::ShiftModifier, 1000, 1000, "Found at 1,000, " + PlaceIn(bytes, 1000)},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "to " << step.first);
    PressWith(window, Qt::Key_Return, step.modifiers);
    WaitUntil([&] { return !window.IsFinding(); });
    EXPECT_EQ(list.SelectionFirst(), step.first);
    EXPECT_EQ(list.SelectionLast(), step.last);
    EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), step.status);
    // A search that takes a while (the first builds its tables; a loaded machine) says how far
    // it got before what it found.
    std::vector<std::string> said = notified.Take();
    std::erase_if(said, [](const std::string& text) { return text.starts_with("Searching…"); });
    EXPECT_EQ(said, std::vector<std::string>{step.status});
    const RowIndex middle =
        list.TopRow() + (list.Height() / list.CellBounds(list.TopRow(), 0).height) / 2;
    EXPECT_NEAR(static_cast<double>(step.first), static_cast<double>(middle), 2);
  }

  // The bar opening again tells nothing until a search has something to tell: not the last
  // status, nor an empty notification.
  window.CloseFindBar();
  window.EditFind_Action();
  EXPECT_NE(AccessibleOf(window.FindStatusLabel()).role(), QAccessible::Notification);
  EXPECT_EQ(notified.Take(), std::vector<std::string>{});

  window.FindChoicePopupMenu().SelectRowWithText("Code point");
  EXPECT_FALSE(window.FindField().ReadOnly());
  window.FindField().SetText("U+200B");
  PressWith(window, Qt::Key_Enter, Qt::NoModifier);
  WaitUntil([&] { return !window.IsFinding(); });
  EXPECT_EQ(list.SelectionFirst(), 2000);
  EXPECT_EQ(list.SelectionLast(), 2002);

  PressWith(window, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_FALSE(window.IsFindBarOpen());
  EXPECT_TRUE(list.HasFocus());
  EXPECT_EQ(list.SelectionFirst(), 2000);  // the found character stays selected
}

// Text is looked for as its bytes in the character set the window reads with; what the field
// names no target of is said in the bar, as nothing found is.
TEST_F(ContentWindowTest, TheFieldIsReadAsTheChoiceSays) {
  ContentWindow& window = Loaded("x\xC3\xA9 \xE9 \xEF\xBB\xBF");
  window.OpenFindBar();
  struct Case {
    const char* encoding;
    const char* choice;
    const char* typed;
    RowIndex first, last;
    const char* status;
  };
  const Case cases[] = {
      {"UTF-8", "Text", "é", 1, 2, "Found at 1, line 1:2"},
      {"Windows Latin 1", "Text", "é", 4, 4, "Found at 4, line 1:5"},
      {"MacRoman", "Text", "é", -1, -1, "Not found"},
      {"IS0 Latin 1", "Text", "€", -1, -1, "Not all in IS0 Latin 1"},
      {"UTF-8", "Hex bytes", "ef bb bf", 6, 8, "Found at 6, line 1:6"},
      {"UTF-8", "Hex bytes", "EF BG", -1, -1, "Not hex bytes"},
      {"UTF-8", "Code point", "U+FEFF", 6, 8, "Found at 6, line 1:6"},
      {"UTF-8", "Code point", "FEFF", 6, 8, "Found at 6, line 1:6"},
      {"UTF-8", "Code point", "0xfeff", 6, 8, "Found at 6, line 1:6"},
      {"UTF-8", "Code point", "\\uFEFF", 6, 8, "Found at 6, line 1:6"},
      {"UTF-8", "Code point", "U+0000FEFF", 6, 8, "Found at 6, line 1:6"},
      {"UTF-8", "Code point", "U+FEFF0000", -1, -1, "Not a code point"},
      {"UTF-8", "Text", "", -1, -1, "Type what to find"},
      {"UTF-8", "Byte-order mark", "", 6, 8, "Found at 6, line 1:6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.choice << " " << c.typed << " in " << c.encoding);
    window.TextEncodingPopupMenu().SelectRowWithText(c.encoding);
    window.FindChoicePopupMenu().SelectRowWithText(c.choice);
    window.FindField().SetText(c.typed);
    window.ContentList().SetSelectedRowIndex(-1);
    window.Find(FindDirection::kForward);
    WaitUntil([&] { return !window.IsFinding(); });
    EXPECT_EQ(window.ContentList().SelectionFirst(), c.first);
    EXPECT_EQ(window.ContentList().SelectionLast(), c.last);
    EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), c.status);
  }
  window.TextEncodingPopupMenu().SelectRowWithText("UTF-16");
  window.FindChoicePopupMenu().SelectRowWithText("Text");
  EXPECT_EQ(window.FindField().Hint().Bytes(), "Text in UTF-16");
  window.FindChoicePopupMenu().SelectRowWithText("Code point");
  EXPECT_EQ(window.FindField().Hint().Bytes(), "U+200B, 200B or \\u200B");
  window.FindChoicePopupMenu().SelectRowWithText("Position");
  EXPECT_EQ(window.FindField().Hint().Bytes(), "2535 or line 12");
}

// Text is found whatever its case unless Match Case is chosen, in each character set, by Unicode's
// case folding: beyond ASCII ("É", final "ς", the Kelvin sign) as in it.
TEST_F(ContentWindowTest, TextIsFoundWhateverItsCaseUnlessMatchCaseIsChosen) {
  struct Set {
    const char* entry;
    std::string file;  // "x José y" in that set
    RowIndex at;       // of the "J"
    RowCount length;   // of "José"
    RowCount jos;      // of "Jos"
  };
  const Set sets[] = {
      {"UTF-8", "x Jos\xC3\xA9 y", 2, 5, 3},
      {"Windows Latin 1", "x Jos\xE9 y", 2, 4, 3},
      {"IS0 Latin 1", "x Jos\xE9 y", 2, 4, 3},
      {"MacRoman", "x Jos\x8E y", 2, 4, 3},
      {"UTF-16", std::string("\xFE\xFF\0x\0 \0J\0o\0s\0\xE9\0 \0y", 16), 6, 8, 6},
  };
  struct Case {
    const char* choice;
    const char* typed;
    bool found;
  };
  const Case cases[] = {
      {"Text", "JOSÉ", true},
      {"Text", "jos", true},
      {"Text", "josé", true},
      {"Text, match case", "JOSÉ", false},
      {"Text, match case", "José", true},
      {"Text, match case", "jos", false},
  };
  for (const Set& set : sets) {
    ContentWindow& window = Loaded(set.file);
    window.TextEncodingPopupMenu().SelectRowWithText(set.entry);
    window.OpenFindBar();
    EXPECT_EQ(window.FindChoicePopupMenu().SelectedRowText().Bytes(), "Text");  // by default
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.choice << " " << c.typed << " in " << set.entry);
      window.FindChoicePopupMenu().SelectRowWithText(c.choice);
      window.FindField().SetText(c.typed);
      window.ContentList().SetSelectedRowIndex(-1);
      window.Find(FindDirection::kForward);
      WaitUntil([&] { return !window.IsFinding(); });
      const RowCount length = std::string_view(c.typed) == "jos" ? set.jos : set.length;
      EXPECT_EQ(window.ContentList().SelectionFirst(), c.found ? set.at : -1);
      if (c.found) EXPECT_EQ(window.ContentList().SelectionLast(), set.at + length - 1);
    }
  }
  // Beyond Latin: final and capital sigma fold alike, and so do "k" and the Kelvin sign.
  ContentWindow& greek = Loaded("\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91 \xE2\x84\xAA");
  greek.OpenFindBar();
  for (const auto& [typed, at] : {std::pair{"σοφιας", -1}, {"σοφια", 0}, {"ςοφια", 0}, {"k", 11}}) {
    SCOPED_TRACE(typed);
    greek.FindField().SetText(typed);
    for (const FindDirection direction : {FindDirection::kForward, FindDirection::kBackward}) {
      greek.ContentList().SetSelectedRowIndex(-1);
      greek.Find(direction);
      WaitUntil([&] { return !greek.IsFinding(); });
      EXPECT_EQ(greek.ContentList().SelectionFirst(), at);
    }
  }
}

// Decimal or hex; a position past the end is refused in place, with the file's size.
TEST_F(ContentWindowTest, GoToPositionTakesDecimalOrHexAndRefusesPastTheEnd) {
  ContentWindow& window = Loaded(NumberedLines(400));
  DesktopListBox& list = window.ContentList();
  window.EditGoToPosition_Action();
  EXPECT_EQ(window.FindChoicePopupMenu().SelectedRowText().Bytes(), "Position");
  EXPECT_TRUE(window.FindField().HasFocus());
  struct Case {
    const char* typed;
    RowIndex selected;
    const char* status;
  };
  const Case cases[] = {
      {"2535", 2535, "Moved to 2,535"},
      {"2,535", 2535, "Moved to 2,535"},  // as "Found at 2,535" shows it
      {"0x10", 16, "Moved to 16"},
      {"25,35", 16, "Not a position"},
      {"2,5350", 16, "Not a position"},
      {" 0X9e7 ", 2535, "Moved to 2,535"},
      {"3999", 3999, "Moved to 3,999"},
      {"4000", 3999, "The file has 4,000 bytes"},
      {"99999999999999999999", 3999, "Not a position"},
      {"-1", 3999, "Not a position"},
      {"0", 0, "Moved to 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    window.FindField().SetText(c.typed);
    PressWith(window, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(list.SelectionFirst(), c.selected);
    EXPECT_EQ(list.SelectionLast(), c.selected);
    EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), c.status);
  }
}

// Where the selection starts is under the list as a line and a column, and the tooltip of each
// row's position says where the row lies: CRLF is one line end and CR alone one, UTF-16 line
// ends are units, and a byte-order mark that starts the file is no column of its first line.
TEST_F(ContentWindowTest, EachRowsLineAndColumnAreUnderTheListAndInItsTooltip) {
  using namespace std::string_view_literals;
  struct Case {
    const char* entry;
    std::string_view bytes;
    RowIndex row;
    const char* place;
  };
  const std::string_view utf8 =
      "ab\r\ncd\re\n\xC3\xA9"
      "f";
  const std::string_view utf16 =
      "\xFF\xFE"
      "a\0\r\0\n\0b\0\r\0c\0"sv;
  const Case cases[] = {
      {"UTF-8", utf8, 0, "line 1, column 1"},
      {"UTF-8", utf8, 3, "line 1, column 4"},  // the LF of a CRLF ends the line after it
      {"UTF-8", utf8, 4, "line 2, column 1"},
      {"UTF-8", utf8, 7, "line 3, column 1"},  // after a CR alone
      {"UTF-8", utf8, 9, "line 4, column 1"},
      {"UTF-8", utf8, 10, "line 4, column 1"},  // within é: where é is
      {"UTF-8", utf8, 11, "line 4, column 2"},
      {"Windows Latin 1", utf8, 11, "line 4, column 3"},
      {"UTF-16", utf16, 0, "line 1, column 1"},
      {"UTF-16", utf16, 2, "line 1, column 1"},  // after the byte-order mark
      {"UTF-16", utf16, 7, "line 1, column 3"},  // within the LF of a CRLF
      {"UTF-16", utf16, 8, "line 2, column 1"},
      {"UTF-16", utf16, 12, "line 3, column 1"},
      {"Windows Latin 1", utf16, 12, "line 4, column 2"},  // 0D 00 0A: CR alone, NUL, LF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.entry << " row " << c.row);
    ContentWindow& window = Loaded(c.bytes);
    window.TextEncodingPopupMenu().SelectRowWithText(c.entry);
    WaitForCounts(window);
    window.ContentList().SetSelectedRowIndex(c.row);
    EXPECT_TRUE(window.CountsLabel().GetText().Bytes().ends_with(std::string(" · ") + c.place))
        << window.CountsLabel().GetText().Bytes();
    EXPECT_EQ(TooltipOver(window.ContentList(), c.row, 0), c.place);
    window.Close();
  }
}

// The place under the list follows the selection however it moves: keys, a click, a find.
TEST_F(ContentWindowTest, ThePlaceUnderTheListFollowsTheSelection) {
  ContentWindow& window = Loaded("one\ntwo\r\nthree\n");
  WaitForCounts(window);
  DesktopListBox& list = window.ContentList();
  list.SetFocus();
  const auto place = [&] {
    const std::string said(window.CountsLabel().GetText().Bytes());
    return said.substr(said.rfind(" · ") + std::string_view(" · ").size());
  };
  Press(window, Qt::Key_Home);
  EXPECT_EQ(place(), "line 1, column 1");
  for (int down = 0; down < 4; ++down) Press(window, Qt::Key_Down);
  EXPECT_EQ(place(), "line 2, column 1");
  Press(window, Qt::Key_End);
  EXPECT_EQ(place(), "line 3, column 6");

  QWidget& viewport = *static_cast<QAbstractScrollArea*>(list.Widget())->viewport();
  const DesktopListBox::Bounds cell = list.CellBounds(10, 1);
  const QPoint at = QPoint(cell.left + cell.width / 2, cell.top + cell.height / 2) - viewport.pos();
  QMouseEvent click(QEvent::MouseButtonPress, at, viewport.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&viewport, &click);
  ASSERT_EQ(list.SelectionFirst(), 10);
  EXPECT_EQ(place(), "line 3, column 2");

  window.EditFind_Action();
  window.FindField().SetText("wo");
  window.Find(FindDirection::kForward);
  WaitUntil([&] { return !window.IsFinding(); });
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(),
            "Found at 5, line 2:2, wrapped to the start");
  EXPECT_EQ(place(), "line 2, column 2");
}

// "line N" in Go to selects the line's first byte, in the lines the counts found; a line past the
// last is refused with the file's lines, as a position past the end is with its bytes.
TEST_F(ContentWindowTest, GoToTakesALineAndRefusesOnePastTheLast) {
  struct Case {
    const char* typed;
    RowIndex selected;
    const char* status;
    const char* place;  // of the selection, under the list
  };
  const std::pair<std::string, std::vector<Case>> files[] = {
      {NumberedLines(400),
       {
           {"line 254", 2530, "Moved to 2,530", "line 254, column 1"},
           {"Line 1", 0, "Moved to 0", "line 1, column 1"},
           {"  LINE 4,00 ", 0, "Not a position", "line 1, column 1"},
           {"line 400", 3990, "Moved to 3,990", "line 400, column 1"},
           {"line 401", 3990, "The file has 400 lines", "line 400, column 1"},
           {"line 1,000", 3990, "The file has 400 lines", "line 400, column 1"},
           {"line 0", 3990, "Lines are counted from 1", "line 400, column 1"},
           {"lines 3", 3990, "Not a position", "line 400, column 1"},
           {"line", 3990, "Not a position", "line 400, column 1"},
       }},
      {std::string("\xFF\xFE"
                   "a\0\r\0\n\0b\0\r\0c\0",
                   14),
       {
           {"line 2", 8, "Moved to 8", "line 2, column 1"},
           {"line 3", 12, "Moved to 12", "line 3, column 1"},
           {"line 4", 12, "The file has 3 lines", "line 3, column 1"},
       }},
  };
  for (const auto& [bytes, cases] : files) {
    ContentWindow& window = Loaded(bytes);
    WaitForCounts(window);
    window.EditGoToPosition_Action();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      window.FindField().SetText(c.typed);
      PressWith(window, Qt::Key_Return, Qt::NoModifier);
      EXPECT_EQ(window.ContentList().SelectionFirst(), c.selected);
      EXPECT_EQ(window.ContentList().SelectionLast(), c.selected);
      EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), c.status);
      // The line under the list follows.
      EXPECT_TRUE(window.CountsLabel().GetText().Bytes().ends_with(c.place))
          << window.CountsLabel().GetText().Bytes();
    }
    window.Close();
  }
}

// A file read where it is needed is not read through for a line: while its counts go on, the
// place of a row is unknown yet, under the list and in the tooltip, and Go to a line says why.
TEST_F(ContentWindowTest, ALineOfAFileReadAsNeededIsUnknownUntilCounted) {
  const auto path = folder_.Path() / "disk.img";
  if (!MadeSparse(path, std::int64_t{64} << 30)) GTEST_SKIP() << "the disk refused a sparse file";
  ContentWindow& window = NewWindow();
  window.Initialize(FolderItem(path));
  WaitUntil([&] { return !window.IsReading(); });
  window.ContentList().SetFocus();
  for (int key : {Qt::Key_End, Qt::Key_Home}) {
    Press(window, key);
    EXPECT_TRUE(window.CountsLabel().GetText().Bytes().ends_with(" · line unknown yet"))
        << window.CountsLabel().GetText().Bytes();
  }
  EXPECT_EQ(TooltipOver(window.ContentList(), 0, 0), "line unknown yet");
  window.EditGoToPosition_Action();
  window.FindField().SetText("line 2");
  PressWith(window, Qt::Key_Return, Qt::NoModifier);
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "The lines are still being counted");
  EXPECT_EQ(window.ContentList().SelectionFirst(), 0);
}

// The rows go out as quillet-dump prints them, each a line after the heading; a selection past
// the limit is refused with a message, and the clipboard keeps what it had.
TEST_F(ContentWindowTest, CopyTakesTheSelectedRowsUpToALimit) {
  std::string bytes(std::size_t{1} << 20, 'a');
  bytes.replace(0, 4, "\t\xC3\xA9\x80");
  ContentWindow& window = Loaded(bytes);
  DesktopListBox& list = window.ContentList();
  list.SetSelectedRowIndex(0);
  for (int i = 0; i < 4; ++i) PressWith(window, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n"
            "0\t9\t09\t(tab)\t09\n"
            "1\t195\tC3\té\tE9\n"
            "2\t169\tA9\t\t⦙⦙\n"
            "3\t128\t80\t�\tFFFD\n"
            "4\t97\t61\ta\t61\n");

  list.SelectRange(0, (RowIndex{1} << 20) - 1);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  const QString all = QApplication::clipboard()->text();
  EXPECT_EQ(all.count('\n'), 1'048'577);
  EXPECT_TRUE(all.endsWith("\n1048575\t97\t61\ta\t61\n"));
  EXPECT_TRUE(messages_.empty());

  ContentWindow& larger = Loaded(bytes + "b");
  larger.ContentList().SelectRange(0, 1 << 20);
  QApplication::clipboard()->setText("before");
  EXPECT_TRUE(larger.PerformEdit("EditCopy"));
  EXPECT_EQ(messages_, std::vector<std::string>{"The selection is too large to copy."});
  EXPECT_EQ(details_,
            std::vector<std::string>{
                "It holds 1,048,577 bytes; at most 1,048,576 bytes can be copied at once."});
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
}

// Counted in the background in the character set the window reads with, and again when it
// changes; a count leads to the first character of its kind.
TEST_F(ContentWindowTest, CountsFollowTheCharacterSetAndLeadToTheFirstOfTheirKind) {
  ContentWindow& window = Loaded("ab\x80\xE2\x80\x8B\x01\xC3\xA9\n");
  WaitForCounts(window);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(),
            "1 invalid · 2 invisible · 1 control · 3 non-ASCII");
  window.TextEncodingPopupMenu().SelectRowWithText("Windows Latin 1");
  WaitForCounts(window);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(),
            "0 invalid · 1 invisible · 1 control · 6 non-ASCII");

  window.TextEncodingPopupMenu().SelectRowWithText("UTF-8");
  WaitForCounts(window);
  window.ContentList().SetSelectedRowIndex(8);
  window.CountsLabel().ClickLink(std::to_string(RowOfFindChoice(FindChoice::kInvisible)));
  WaitUntil([&] { return !window.IsFinding(); });
  EXPECT_TRUE(window.IsFindBarOpen());
  EXPECT_EQ(window.FindChoicePopupMenu().SelectedRowText().Bytes(), "Invisible");
  EXPECT_EQ(window.ContentList().SelectionFirst(), 3);
  EXPECT_EQ(window.ContentList().SelectionLast(), 5);
}

// As the links of a desktop dialog: Tab goes from the list to each count in turn and on out of
// the line, Enter or Space follows the count that has the focus, whose text names the line for a
// screen reader.
TEST_F(ContentWindowTest, TabReachesEachCountAndEnterOrSpaceFollowsIt) {
  ContentWindow& window = Loaded("ab\x80\xE2\x80\x8B\x01\xC3\xA9\n");
  WaitForCounts(window);
  QWidget* counts = window.CountsLabel().Widget();
  AnnouncedEvents announced;
  struct Step {
    const char* focused;
    int follow;  // the key that follows it, or none
    const char* found;
    RowIndex first;
  };
  const Step steps[] = {
      {"1 invalid", 0, "", -1},
      {"2 invisible", Qt::Key_Space, "Invisible", 3},
      {"1 control", Qt::Key_Return, "Control", 6},
      {"3 non-ASCII", 0, "", -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.focused);
    Press(window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), counts);
    // Each count is an object of its own: a screen reader takes the focus on the same object
    // as already told.
    const auto events = announced.Take();
    const auto focus = std::find_if(events.rbegin(), events.rend(), [](const auto& event) {
      return event.type == QAccessible::Focus;
    });
    ASSERT_NE(focus, events.rend());
    EXPECT_EQ(focus->name, step.focused);
    QAccessibleInterface* link = AccessibleOf(window.CountsLabel()).focusChild();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name).toStdString(), step.focused);
    EXPECT_EQ(AccessibleOf(window.CountsLabel()).indexOfChild(link), &step - steps);
    if (step.follow == 0) continue;
    Press(window, step.follow);
    WaitUntil([&] { return !window.IsFinding(); });
    EXPECT_EQ(window.FindChoicePopupMenu().SelectedRowText().Bytes(), step.found);
    EXPECT_EQ(window.ContentList().SelectionFirst(), step.first);
  }
  EXPECT_EQ(AccessibleOf(window.CountsLabel()).text(QAccessible::Description).toStdString(),
            "1 invalid · 2 invisible · 1 control · 3 non-ASCII · line 1, column 5");
  Press(window, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), counts);
  EXPECT_EQ(AccessibleOf(window.CountsLabel()).focusChild(), nullptr);
  EXPECT_EQ(AccessibleOf(window.CountsLabel()).text(QAccessible::Name).toStdString(),
            "Characters of each kind");
}

// The list, the change warning, the find bar and the size and counts share the bottom of the
// window without covering one another, whichever of the warning and the bar comes first and at
// every size; once both are gone the list has its room back.
TEST_F(ContentWindowTest, TheChangeWarningAndTheFindBarNeverOverlap) {
  for (const bool barFirst : {true, false}) {
    SCOPED_TRACE(barFirst ? "the find bar first" : "the warning first");
    ContentWindow& window = Loaded("abc");
    if (barFirst) window.OpenFindBar();
    std::ofstream(folder_.Path() / "sample.txt", std::ios::app) << "def";
    WaitUntil([&] { return window.ChangeLabel().IsVisible(); });
    ASSERT_TRUE(window.ChangeLabel().IsVisible());
    if (!barFirst) window.OpenFindBar();
    const std::vector<const DesktopControl*> bottom = {
        &window.ContentList(),         &window.ChangeLabel(),     &window.ReopenButton(),
        &window.FindChoicePopupMenu(), &window.FindField(),       &window.FindPreviousButton(),
        &window.FindNextButton(),      &window.FindStatusLabel(), &window.FindCloseButton(),
        &window.SizeLabel(),           &window.CountsLabel()};
    for (const auto& [width, height] : {std::pair{534, 570}, {800, 600}, {360, 200}}) {
      window.Resize(width, height);
      for (std::size_t i = 0; i < bottom.size(); ++i) {
        for (std::size_t j = i + 1; j < bottom.size(); ++j) {
          EXPECT_FALSE(Overlap(*bottom[i], *bottom[j]))
              << i << " and " << j << " at " << width << " x " << height << ": "
              << ::testing::PrintToString(RectOf(*bottom[i])) << " "
              << ::testing::PrintToString(RectOf(*bottom[j]));
        }
      }
      EXPECT_GT(window.ContentList().Height(), 0);
    }
    window.CloseFindBar();
    EXPECT_FALSE(Overlap(window.ContentList(), window.ChangeLabel()));
    EXPECT_FALSE(Overlap(window.ChangeLabel(), window.SizeLabel()));
    window.Reopen();
    WaitForTheRead(window);
    EXPECT_FALSE(window.ChangeLabel().IsVisible());
    EXPECT_EQ(RectOf(window.ContentList()), (Rect{0, 52, 360, 128}));
  }
}

// The window's searches and counts run on threads of their own: a window closed while they run
// takes them with it, its bytes freed at once.
TEST_F(ContentWindowTest, AWindowClosedMidCountAndMidSearchStopsBoth) {
  ContentWindow& window = Loaded(std::string(std::size_t{8} << 20, '\x80'));
  ASSERT_TRUE(window.IsCounting());
  window.OpenFindBar();
  window.FindChoicePopupMenu().SelectRowWithText("Code point");
  window.FindField().SetText("U+10FFFF");
  window.Find(FindDirection::kForward);
  ASSERT_TRUE(window.IsFinding());
  window.Close();
  DesktopWindow::DestroyClosedWindows();
  EXPECT_TRUE(DesktopWindow::OpenWindows().empty());
}

// A search still running when Esc is pressed stops, and says so; the next Esc closes the bar.
TEST_F(ContentWindowTest, EscStopsASearchThenClosesTheBar) {
  ContentWindow& window = Loaded(std::string(std::size_t{1} << 20, 'a'));
  window.EditFind_Action();
  window.FindField().SetText("b");
  window.Find(FindDirection::kForward);  // its outcome waits for the event loop
  ASSERT_TRUE(window.IsFinding());
  PressWith(window, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_FALSE(window.IsFinding());
  EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), "Stopped");
  EXPECT_TRUE(window.IsFindBarOpen());
  PressWith(window, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_FALSE(window.IsFindBarOpen());
}

// Keys as the user presses them in the Other Character Set dialog: its field has them.
void PressInPicker(DesktopListPicker& picker, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(picker.Widget()->focusWidget(), &press);
}

void TypeInPicker(DesktopListPicker& picker, const QString& text) {
  for (const QChar c : text) PressInPicker(picker, c.unicode(), c);
}

// The set of a row: its name, the text before its languages and " — also".
std::string ListedAt(const DesktopListPicker& picker, RowIndex row) {
  const std::string text(picker.RowTextAt(row).Bytes());
  return text.substr(0, std::min(text.find(" ("), text.find(" — ")));
}

std::string FirstListed(const DesktopListPicker& picker) { return ListedAt(picker, 0); }

// Every set the converters know, picked by the keyboard alone, named in the popup without an
// entry of its own; the popup's own entries work as before.
TEST_F(ContentWindowTest, OtherCharacterSetPicksAnySetByTheKeyboardAlone) {
  // "При" in KOI8-R, "рТЙ" in windows-1251.
  ContentWindow& window = Loaded("\xF0\xD2\xC9");
  DesktopPopupMenu& popup = window.TextEncodingPopupMenu();
  const auto codePoints = [&] {
    DesktopListBox& list = window.ContentList();
    return std::string(list.CellTextAt(0, 4).Bytes()) + " " +
           std::string(list.CellTextAt(1, 4).Bytes()) + " " +
           std::string(list.CellTextAt(2, 4).Bytes());
  };

  ASSERT_TRUE(window.HandleMenuCommand("EditOtherCharacterSet"));
  DesktopListPicker& picker = window.CharsetPicker();
  ASSERT_TRUE(picker.IsOpen());
  EXPECT_EQ(static_cast<std::size_t>(picker.RowCount()), CharsetCatalogue::All().size());
  EXPECT_EQ(picker.SelectedRowIndex(), 0);

  TypeInPicker(picker, "koi8");
  ASSERT_EQ(picker.RowCount(), 2);
  EXPECT_EQ(FirstListed(picker), "KOI8-R");
  EXPECT_EQ(picker.Status().Bytes(), "2 character sets");
  PressInPicker(picker, Qt::Key_Down);
  EXPECT_EQ(picker.SelectedRowIndex(), 1);
  // A screen reader hears the selected row with the field, which keeps the keys.
  EXPECT_EQ(picker.Widget()->focusWidget()->accessibleDescription().toStdString(),
            picker.RowTextAt(1).Bytes());
  PressInPicker(picker, Qt::Key_PageDown);
  EXPECT_EQ(picker.SelectedRowIndex(), 1);
  PressInPicker(picker, Qt::Key_Up);
  EXPECT_EQ(picker.SelectedRowIndex(), 0);
  TypeInPicker(picker, "-r");  // the field kept the keys
  EXPECT_EQ(picker.Filter().Bytes(), "koi8-r");
  ASSERT_EQ(picker.RowCount(), 1);
  PressInPicker(picker, Qt::Key_Return);
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_EQ(codePoints(), "041F 0440 0438");
  EXPECT_EQ(window.EncodingFromWindow(), CharsetCatalogue::Find("KOI8-R"));
  EXPECT_EQ(popup.SelectedRowIndex(), -1);
  EXPECT_EQ(popup.Placeholder().Bytes(), "KOI8-R");
  ASSERT_EQ(popup.RowCount(), 5);
  const auto popupDescription = [&] {
    return QAccessible::queryAccessibleInterface(popup.Widget())
        ->text(QAccessible::Description)
        .toStdString();
  };
  EXPECT_EQ(popupDescription(), "KOI8-R");  // what a screen reader tells of the popup

  // An alias, typed in any case: the row shows it first.
  window.EditOtherCharacterSet_Action();
  EXPECT_EQ(picker.Filter().Bytes(), "");
  EXPECT_EQ(FirstListed(picker), "KOI8-R");  // picked before
  TypeInPicker(picker, "CP1251");
  EXPECT_TRUE(picker.RowTextAt(0).Bytes().starts_with(
      "windows-1251 (Cyrillic: Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian) — "
      "also cp1251"));
  PressInPicker(picker, Qt::Key_Enter);
  EXPECT_EQ(codePoints(), "0440 0422 0419");
  EXPECT_EQ(popup.Placeholder().Bytes(), "windows-1251");

  // The latest first; Esc changes nothing, nor does a name no set has.
  window.EditOtherCharacterSet_Action();
  ASSERT_GE(picker.RowCount(), 2);
  EXPECT_EQ(FirstListed(picker), "windows-1251");
  EXPECT_TRUE(picker.RowTextAt(1).Bytes().starts_with("KOI8-R"));
  TypeInPicker(picker, "klingon");
  EXPECT_EQ(picker.RowCount(), 0);
  EXPECT_EQ(picker.Status().Bytes(), "No character set has a name like “klingon”");
  PressInPicker(picker, Qt::Key_Return);
  EXPECT_TRUE(picker.IsOpen());
  PressInPicker(picker, Qt::Key_Escape);
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_EQ(popup.Placeholder().Bytes(), "windows-1251");
  EXPECT_EQ(codePoints(), "0440 0422 0419");

  // The set stays when the file is read again.
  window.Reopen();
  WaitForTheRead(window);
  EXPECT_EQ(codePoints(), "0440 0422 0419");
  EXPECT_EQ(popup.SelectedRowIndex(), -1);

  // The popup's own entries go back as before; a set of theirs picked in the dialog selects its
  // entry.
  popup.SelectRowWithText("IS0 Latin 1");
  EXPECT_EQ(codePoints(), "F0 D2 C9");
  EXPECT_EQ(window.EncodingFromWindow(), &Encodings::ISOLatin1());
  EXPECT_EQ(popupDescription(), "");
  window.EditOtherCharacterSet_Action();
  TypeInPicker(picker, "utf8");
  PressInPicker(picker, Qt::Key_Return);
  EXPECT_EQ(popup.SelectedRowText().Bytes(), "UTF-8");
  EXPECT_EQ(codePoints(), "FFFD FFFD FFFD");
}

// Users look for a set by its language or script, and want the common one first: the Windows and
// ISO sets and the national standards before DOS, Mac and EBCDIC sets and their variants.
TEST_F(ContentWindowTest, OtherCharacterSetFindsSetsByLanguageTheCommonFirst) {
  ContentWindow& window = Loaded("\x82\xA0");
  const struct {
    const char* typed;
    std::vector<std::string> first;  // the first rows, in order
    std::vector<std::string> among;  // further rows listed
  } cases[] = {
      {"japanese", {"Shift_JIS", "EUC-JP", "ISO-2022-JP"}, {"cp930"}},
      {"Chinese traditional", {"Big5"}, {"Big5-HKSCS", "cp937"}},
      {"cyrillic", {"ISO-8859-5", "windows-1251", "KOI8-R", "KOI8-U"}, {"IBM866", "cp1025"}},
      {"Russian", {"windows-1251", "KOI8-R"}, {"IBM866", "x-mac-cyrillic"}},
      {"thai", {"windows-874", "x-iso-8859-11"}, {"cp874", "IBM-Thai"}},
      {"Hebrew", {"ISO-8859-8", "windows-1255"}, {"IBM862", "IBM424"}},
      {"ebcdic", {"IBM037", "IBM1047", "IBM500"}, {"IBM1047_LF", "ebcdic-xml-us"}},
      {"2022", {"ISO-2022-JP", "ISO-2022-KR", "ISO-2022-CN"}, {}},
  };
  DesktopListPicker& picker = window.CharsetPicker();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    window.EditOtherCharacterSet_Action();
    TypeInPicker(picker, c.typed);
    std::vector<std::string> listed;
    for (RowIndex row = 0; row < picker.RowCount(); ++row) listed.push_back(ListedAt(picker, row));
    ASSERT_GE(listed.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + c.first.size()), c.first);
    for (const std::string& set : c.among) {
      EXPECT_NE(std::find(listed.begin(), listed.end(), set), listed.end()) << set;
    }
    // The variants that only swap line ends or escape for XML come last.
    if (std::string(c.typed) == "ebcdic")
      EXPECT_TRUE(listed.back().find("xml") != std::string::npos ||
                  listed.back().find("swaplfnl") != std::string::npos ||
                  listed.back().ends_with("_LF"))
          << listed.back();
    PressInPicker(picker, Qt::Key_Escape);
  }
  window.EditOtherCharacterSet_Action();
  TypeInPicker(picker, "japanese");
  EXPECT_TRUE(picker.RowTextAt(0).Bytes().starts_with("Shift_JIS (Japanese) — also "));
  PressInPicker(picker, Qt::Key_Return);
  EXPECT_EQ(window.ContentList().CellTextAt(0, 3).Bytes(), "あ");
}

// As the popup's switch does: the rows in sight and the selection stay, the counts are counted
// again, and text is found as its bytes in the set picked.
TEST_F(ContentWindowTest, AnOtherSetKeepsThePlaceCountsAgainAndFindsInIt) {
  std::string bytes = NumberedLines(400);
  bytes.replace(3000, 4, "\xCF\xF0\xE8\xE2");  // "Прив" in windows-1251
  ContentWindow& window = Loaded(bytes);
  DesktopListBox& list = window.ContentList();
  WaitForCounts(window);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "4 invalid · 4 non-ASCII");
  list.SetSelectedRowIndex(2535);
  list.ScrollToRow(2500);

  window.EditOtherCharacterSet_Action();
  TypeInPicker(window.CharsetPicker(), "windows-1251");
  PressInPicker(window.CharsetPicker(), Qt::Key_Return);
  EXPECT_EQ(list.TopRow(), 2500);
  EXPECT_EQ(list.SelectedRowIndex(), 2535);
  WaitForCounts(window);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(), "0 invalid · 4 non-ASCII · line 254, column 6");

  window.EditFind_Action();
  window.FindChoicePopupMenu().SelectRowWithText("Text");
  EXPECT_EQ(window.FindField().Hint().Bytes(), "Text in windows-1251");
  window.FindField().SetText("рив");
  window.Find(FindDirection::kForward);
  WaitUntil([&] { return !window.IsFinding(); });
  EXPECT_EQ(list.SelectionFirst(), 3001);
  EXPECT_EQ(list.SelectionLast(), 3003);
}

// Once the hint switched sets: no invalid characters, and the way back, which leads to UTF-8.
void ExpectCleanWithTheWayBackToUtf8(ContentWindow& window) {
  EXPECT_TRUE(window.CountsLabel().GetText().Bytes().starts_with("0 invalid"));
  EXPECT_TRUE(window.CountsLabel().GetText().Bytes().ends_with(" · Back to UTF-8"));

  window.CountsLabel().ClickLink("back");
  WaitForCounts(window);
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "UTF-8");
}

// An export written in Windows-1252, opened as UTF-8: the line under the list says what it looks
// like, with the evidence in its tooltip; the keyboard follows the hint, which gives way to the
// way back once the set reads the file cleanly.
TEST_F(ContentWindowTest, ALikelySetIsHintedAndTheKeyboardSwitchesToItAndBack) {
  std::string french;
  for (int i = 0; i < 8; ++i) {
    french +=
        "1;Jos\xE9 Mar\xEDnez;Besan\xE7on;tr\xE8s bien, d\xE9j\xE0 pay\xE9\n"
        "2;H\xE9l\xE8ne Fa\xEFs;cr\xE8me br\xFBl\xE9"
        "e, \x93\xE0 revoir\x94\n";
  }
  ContentWindow& window = Loaded(french);
  WaitForCounts(window);
  const std::string counts(window.CountsLabel().GetText().Bytes());
  EXPECT_NE(counts.find(" · Looks like Windows Latin 1: no invalid characters there"),
            std::string::npos)
      << counts;
  const std::string evidence = window.CountsLabel().Widget()->toolTip().toStdString();
  EXPECT_TRUE(evidence.starts_with("UTF-8: ")) << evidence;
  EXPECT_NE(evidence.find("\nwindows-1252 "), std::string::npos) << evidence;
  EXPECT_NE(evidence.find("no invalid characters; reads \xC3\xA9"), std::string::npos);

  QWidget* line = window.CountsLabel().Widget();
  // Each link of the line is an object of its own, which has the focus.
  const auto focusedLink = [&] {
    QAccessibleInterface* link = AccessibleOf(window.CountsLabel()).focusChild();
    return link != nullptr ? link->text(QAccessible::Name).toStdString() : std::string();
  };
  for (int tab = 0; tab < 4 && focusedLink().find("Looks like") == std::string::npos; ++tab) {
    Press(window, Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), line);
  Press(window, Qt::Key_Return);
  WaitForCounts(window);
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowText().Bytes(), "Windows Latin 1");
  EXPECT_EQ(window.CountsLabel().GetText().Bytes().find("Looks like"), std::string::npos);
  ExpectCleanWithTheWayBackToUtf8(window);
}

// A likely set beyond the popup's entries is hinted by its name, and the hint reads the file in it
// as Other Character Set does.
// UTF-16 without a mark reads as UTF-8 with no invalid byte, a NUL after each letter: its NUL
// bytes tell its byte order, and the hint offers it.
TEST_F(ContentWindowTest, UTF16WithoutAMarkIsHintedInItsByteOrder) {
  const TextEncoding& littleEndian = *CharsetCatalogue::Find("UTF-16LE");
  std::string text;
  for (int i = 0; i < 8; ++i)
    text += littleEndian.EncodeText("Hello, world: caf\u00E9 cr\u00E8me\n");
  ContentWindow& window = Loaded(text);
  WaitForCounts(window);
  const std::string counts(window.CountsLabel().GetText().Bytes());
  EXPECT_NE(counts.find(" · Looks like UTF-16LE: no invalid characters there"), std::string::npos)
      << counts;
  window.CountsLabel().ClickLink("hint");
  WaitForCounts(window);
  EXPECT_EQ(window.EncodingFromWindow(), &littleEndian);
  const std::string read(window.CountsLabel().GetText().Bytes());
  EXPECT_EQ(read.find("Looks like"), std::string::npos) << read;

  // With its mark, the popup's UTF-16 reads it as it is: nothing to hint.
  ContentWindow& marked = Loaded("\xFF\xFE" + text);
  WaitForCounts(marked);
  const std::string markedCounts(marked.CountsLabel().GetText().Bytes());
  EXPECT_EQ(markedCounts.find("Looks like"), std::string::npos) << markedCounts;
}

TEST_F(ContentWindowTest, ALikelySetBeyondThePopupIsHintedAndReadByTheHint) {
  const TextEncoding& shiftJis = *CharsetCatalogue::Find("Shift_JIS");
  std::string japanese;
  for (int i = 0; i < 4; ++i) {
    japanese += shiftJis.EncodeText("これは日本語の文章です。文字はシフトJISで書かれています。\n");
  }
  ContentWindow& window = Loaded(japanese);
  WaitForCounts(window);
  const std::string counts(window.CountsLabel().GetText().Bytes());
  EXPECT_NE(counts.find(" · Looks like Shift_JIS: no invalid characters there"), std::string::npos)
      << counts;

  window.CountsLabel().ClickLink("hint");
  WaitForCounts(window);
  EXPECT_EQ(window.EncodingFromWindow(), &shiftJis);
  EXPECT_EQ(window.TextEncodingPopupMenu().SelectedRowIndex(), -1);
  EXPECT_EQ(window.TextEncodingPopupMenu().Placeholder().Bytes(), "Shift_JIS");
  ExpectCleanWithTheWayBackToUtf8(window);
}

TEST_F(ContentWindowTest, MojibakeIsCountedFoundAndExplained) {
  ContentWindow& window = Loaded(
      "Jos\xC3\x83\xC2\xA9 Mar\xC3\x83\xC2\xAD"
      "a\n");
  WaitForCounts(window);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(),
            "0 invalid · 1 invisible · 4 non-ASCII · 2 mojibake");
  window.CountsLabel().ClickLink(std::to_string(RowOfFindChoice(FindChoice::kMojibake)));
  WaitUntil([&] { return !window.IsFinding(); });
  EXPECT_EQ(window.FindChoicePopupMenu().SelectedRowText().Bytes(), "Mojibake");
  EXPECT_EQ(window.ContentList().SelectionFirst(), 3);
  EXPECT_EQ(window.ContentList().SelectionLast(), 6);
  EXPECT_EQ(TooltipOver(window.ContentList(), 3, 3),
            "U+00C3 LATIN CAPITAL LETTER A WITH TILDE · uppercase letter · C3 83\n"
            "mojibake: é (U+00E9) written as UTF-8 C3 A9, read as Windows-1252 (Ã ©), written "
            "again as UTF-8");
}

// In a set with state a byte's character depends on every byte before it: End in a large file
// answers at once, its rows pending, and they show once the count's read, which keeps places
// to start on its way, passes them. Here only the first bytes set the state of the last rows.
TEST_F(ContentWindowTest, EndInASetWithStateShowsTheLastRowsOnceReadInOrder) {
  std::string bytes = "\x1B$B";  // JIS X 0208 from here on: テスト, over and over
  for (int i = 0; i < (4 << 20); ++i) bytes += "%F%9%H";
  bytes += "\x1B(Babc\n";
  const auto size = static_cast<RowIndex>(bytes.size());
  const auto endOfFile = [&](ContentWindow& window) {
    window.UseCharacterSet(*CharsetCatalogue::Find("ISO-2022-JP"));
    window.ContentList().SetFocus();
    Press(window, Qt::Key_End);
    EXPECT_EQ(window.ContentList().SelectionFirst(), size - 1);
  };
  ContentWindow& window = Loaded(bytes);
  endOfFile(window);
  // The count has hardly started: the last row's character is not known yet.
  const DesktopListBox& list = window.ContentList();
  EXPECT_EQ(list.CellTextAt(size - 9, 0).Bytes(), std::to_string(size - 9));
  EXPECT_EQ(list.CellTextAt(size - 9, 1).Bytes(), "…");
  EXPECT_EQ(list.CellTextAt(size - 9, 3).Bytes(), "");
  EXPECT_FALSE(list.RowTagAt(size - 8));
  for (int waited = 0; list.CellTextAt(size - 9, 1).Bytes() == "…" && waited < 120'000; ++waited) {
    QApplication::processEvents();
    QThread::msleep(1);
  }
  EXPECT_EQ(list.CellTextAt(size - 9, 3).Bytes(), "ト");
  EXPECT_EQ(list.CellTextAt(size - 9, 4).Bytes(), "30C8");
  EXPECT_TRUE(list.RowTagAt(size - 8));
  EXPECT_EQ(list.CellTextAt(size - 2, 3).Bytes(), "c");
  WaitForCounts(window);

  // A window closed while its rows are still read leaves no read behind.
  const std::int64_t threadsBefore = RunningThreads();
  ContentWindow& closed = Loaded(bytes);
  endOfFile(closed);
  EXPECT_EQ(closed.ContentList().CellTextAt(size - 1, 1).Bytes(), "…");
  closed.Close();
  DesktopWindow::DestroyClosedWindows();
  for (int waited = 0; waited < 5'000 && RunningThreads() > threadsBefore; ++waited) {
    QApplication::processEvents();
    QThread::msleep(1);
  }
  EXPECT_LE(RunningThreads(), threadsBefore);
}

}  // namespace
}  // namespace quillet
