#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QThread>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "content/search/FindJob.h"
#include "platform/controls/AccessibleEvents.h"
#include "tests/support/TempFiles.h"
#include "window/ContentWindow.h"
#include "window/ContentWindowDesign.h"

namespace quillet {
namespace {

using testing::TempFolder;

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

  ContentWindow& Loaded(std::string_view bytes) {
    ContentWindow& window = NewWindow();
    window.Initialize(FolderItem(folder_.Write("sample.txt", bytes)));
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
    EXPECT_EQ(RectOf(window.SizeLabel()), (Rect{20, height - 21, 130, 20}));
    EXPECT_EQ(RectOf(window.CountsLabel()), (Rect{156, height - 21, width - 176, 20}));
  }
  window.Resize(100, 100);
  EXPECT_EQ(window.Width(), 360);
  EXPECT_EQ(window.Height(), 200);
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
  ContentWindow& window = Loaded(std::string_view("\xFF\xFE" "a\0\x09\0", 6));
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

TEST_F(ContentWindowTest, AFileThatCannotBeReadClosesItsWindow) {
  std::filesystem::create_directory(folder_.Path() / "a folder");
  ContentWindow& window = NewWindow();
  window.Initialize(FolderItem(folder_.Path() / "a folder"));
  EXPECT_EQ(messages_, std::vector<std::string>{"Error accessing file."});
  EXPECT_EQ(details_, std::vector<std::string>{"a folder — Is a directory"});
  EXPECT_TRUE(window.IsClosed());
  EXPECT_TRUE(window.data.IsEmpty());
  DesktopWindow::DestroyClosedWindows();
  EXPECT_TRUE(DesktopWindow::OpenWindows().empty());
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
      {"UTF-8", 0, "0\t92\t5C\t\\\\\t5C"},
      {"UTF-8", 1, "1\t1\t01\t(SOH)\t01"},
      {"UTF-8", 2, "2\t195\tC3\té\tE9"},
      {"UTF-8", 3, "3\t169\tA9\t\t⦙⦙"},
      {"UTF-8", 4, "4\t9\t09\t(tab)\t09"},
      {"IS0 Latin 1", 3, "3\t169\tA9\t©\tA9"},
      {"MacRoman", 2, "2\t195\tC3\t√\t221A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.entry << " row " << c.row);
    window.TextEncodingPopupMenu().SelectRowWithText(c.entry);
    window.ContentList().SetSelectedRowIndex(c.row);
    EXPECT_TRUE(window.CanPerformEdit("EditCopy"));
    EXPECT_TRUE(window.PerformEdit("EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.line);
  }
  for (const char* other : {"EditUndo", "EditCut", "EditPaste", "EditClear", "EditSelectAll"}) {
    EXPECT_FALSE(window.CanPerformEdit(other)) << other;
  }
}

TEST_F(ContentWindowTest, C1ControlsAreNamedOnTheClipboardToo) {
  ContentWindow& window = Loaded("\x85");
  window.TextEncodingPopupMenu().SelectRowWithText("IS0 Latin 1");
  window.ContentList().SetSelectedRowIndex(0);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "0\t133\t85\t(NEL)\t85");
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
      {"UTF-8", 3, 0, kNoTooltip},  // only the character and code-point cells have one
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

TEST_F(ContentWindowTest, CodePointsOfContinuationRowsAreGrey) {
  ContentWindow& window = Loaded("a\xC3\xA9 \xF0\x9F\x98\x80.");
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
        EXPECT_EQ(DarkestNeutral(image, list.CellBounds(row, column)) == 0x99, grey)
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
  EXPECT_EQ(changed,
            (std::vector<std::string>{"√", "code point 2 2 1 A", "©", "code point A 9"}));
  EXPECT_EQ(described.size(), 4u);
  EXPECT_EQ(described.front(), "U+221A SQUARE ROOT, math symbol, C3");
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

// Rows past 2^31: the selected row and the rows in sight read as the list shows them.
TEST_F(ContentWindowTest, AScreenReaderReadsTheRowsOfAFilePastTwoGibibytes) {
  const auto path = folder_.Path() / "sparse";
  const std::int64_t size = (std::int64_t{1} << 31) + 3;
  const int descriptor = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(descriptor, 0);
  const bool made = ::ftruncate(descriptor, size - 1) == 0 &&
                    ::pwrite(descriptor, "\xC3", 1, size - 1) == 1;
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

// Waits, as the event loop does, for what the window does in the background.
void WaitUntil(const std::function<bool()>& done) {
  for (int waited = 0; !done() && waited < 10'000; ++waited) {
    QApplication::processEvents();
    QThread::msleep(1);
  }
}

void WaitForCounts(ContentWindow& window) {
  WaitUntil([&] { return !window.IsCounting(); });
}

void PressWith(ContentWindow& window, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(window.Widget()->focusWidget(), &press);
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
  for (DesktopControl* control :
       std::initializer_list<DesktopControl*>{&window.FindChoicePopupMenu(), &window.FindField(),
                                              &window.FindPreviousButton(),
                                              &window.FindNextButton(), &window.FindStatusLabel(),
                                              &window.FindCloseButton(), &window.CountsLabel()}) {
    EXPECT_TRUE(control->Widget()->isVisible());
    EXPECT_FALSE(control->AccessibleName().IsEmpty());
  }
  window.FindCloseButton().SetFocus();
  PressWith(window, Qt::Key_Return, Qt::NoModifier);  // Enter presses the button it is on
  EXPECT_FALSE(window.IsFindBarOpen());
  EXPECT_EQ(RectOf(window.ContentList()), (Rect{0, 52, 534, 498}));
  EXPECT_TRUE(window.ContentList().HasFocus());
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
    const char* status;
  };
  const Step steps[] = {
      {Qt::NoModifier, 1000, 1000, "Found at 1,000"},
      {Qt::NoModifier, 3000, 3000, "Found at 3,000"},
      {Qt::NoModifier, 1000, 1000, "Found at 1,000, wrapped to the start"},
      {Qt::ShiftModifier, 3000, 3000, "Found at 3,000, wrapped to the end"},
      {Qt::ShiftModifier, 1000, 1000, "Found at 1,000"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "to " << step.first);
    PressWith(window, Qt::Key_Return, step.modifiers);
    WaitUntil([&] { return !window.IsFinding(); });
    EXPECT_EQ(list.SelectionFirst(), step.first);
    EXPECT_EQ(list.SelectionLast(), step.last);
    EXPECT_EQ(window.FindStatusLabel().GetText().Bytes(), step.status);
    EXPECT_EQ(notified.Take(), std::vector<std::string>{step.status});
    const RowIndex middle = list.TopRow() + (list.Height() / list.CellBounds(list.TopRow(), 0).height) / 2;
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
      {"UTF-8", "Text", "é", 1, 2, "Found at 1"},
      {"Windows Latin 1", "Text", "é", 4, 4, "Found at 4"},
      {"MacRoman", "Text", "é", -1, -1, "Not found"},
      {"IS0 Latin 1", "Text", "€", -1, -1, "Not all in IS0 Latin 1"},
      {"UTF-8", "Hex bytes", "ef bb bf", 6, 8, "Found at 6"},
      {"UTF-8", "Hex bytes", "EF BG", -1, -1, "Not hex bytes"},
      {"UTF-8", "Code point", "U+FEFF", 6, 8, "Found at 6"},
      {"UTF-8", "Code point", "200B", -1, -1, "Not a code point"},
      {"UTF-8", "Text", "", -1, -1, "Type what to find"},
      {"UTF-8", "Byte-order mark", "", 6, 8, "Found at 6"},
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
      {"0x10", 16, "Moved to 16"},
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

// The rows go out as quillet-dump prints them, one a line; a selection past the limit is refused
// with a message, and the clipboard keeps what it had.
TEST_F(ContentWindowTest, CopyTakesTheSelectedRowsUpToALimit) {
  std::string bytes(std::size_t{1} << 20, 'a');
  bytes.replace(0, 4, "\t\xC3\xA9\x80");
  ContentWindow& window = Loaded(bytes);
  DesktopListBox& list = window.ContentList();
  list.SetSelectedRowIndex(0);
  for (int i = 0; i < 4; ++i) PressWith(window, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "0\t9\t09\t(tab)\t09\n"
            "1\t195\tC3\té\tE9\n"
            "2\t169\tA9\t\t⦙⦙\n"
            "3\t128\t80\t�\tFFFD\n"
            "4\t97\t61\ta\t61");

  list.SelectRange(0, (RowIndex{1} << 20) - 1);
  EXPECT_TRUE(window.PerformEdit("EditCopy"));
  const QString all = QApplication::clipboard()->text();
  EXPECT_EQ(all.count('\n'), 1'048'575);
  EXPECT_TRUE(all.endsWith("\n1048575\t97\t61\ta\t61"));
  EXPECT_TRUE(messages_.empty());

  ContentWindow& larger = Loaded(bytes + "b");
  larger.ContentList().SelectRange(0, 1 << 20);
  QApplication::clipboard()->setText("before");
  EXPECT_TRUE(larger.PerformEdit("EditCopy"));
  EXPECT_EQ(messages_, std::vector<std::string>{"The selection is too large to copy."});
  EXPECT_EQ(details_, std::vector<std::string>{
                          "It holds 1,048,577 bytes; at most 1,048,576 bytes can be copied at once."});
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
}

// Counted in the background in the character set the window reads with, and again when it
// changes; a count leads to the first character of its kind.
TEST_F(ContentWindowTest, CountsFollowTheCharacterSetAndLeadToTheFirstOfTheirKind) {
  ContentWindow& window = Loaded("ab\x80\xE2\x80\x8B\x01\xC3\xA9\n");
  WaitForCounts(window);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(),
            "1 invalid · 2 invisible · 2 controls · 3 non-ASCII");
  window.TextEncodingPopupMenu().SelectRowWithText("Windows Latin 1");
  WaitForCounts(window);
  EXPECT_EQ(window.CountsLabel().GetText().Bytes(),
            "0 invalid · 1 invisible · 2 controls · 6 non-ASCII");

  window.TextEncodingPopupMenu().SelectRowWithText("UTF-8");
  WaitForCounts(window);
  window.ContentList().SetSelectedRowIndex(8);
  window.CountsLabel().ClickLink("5");  // invisible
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
      {"2 controls", Qt::Key_Return, "Control", 6},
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
            "1 invalid · 2 invisible · 2 controls · 3 non-ASCII");
  Press(window, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), counts);
  EXPECT_EQ(AccessibleOf(window.CountsLabel()).focusChild(), nullptr);
  EXPECT_EQ(AccessibleOf(window.CountsLabel()).text(QAccessible::Name).toStdString(),
            "Characters of each kind");
}

bool Overlap(const DesktopControl& a, const DesktopControl& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
         a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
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

}  // namespace
}  // namespace quillet
