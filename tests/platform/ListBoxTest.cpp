/*
 * Tests the list control for billions of rows at two levels. The first tests drive the scroll and
 * column-width arithmetic (ListScroller, ColumnWidthsFor, FittedColumnWidthsFor) with no widget.
 * The rest show a DesktopListBox and send it key, wheel and mouse events, then inspect its header,
 * scroll bars, grabbed pixels and the cell requests that a row source logs. NumberedRows records
 * every CellText call, so a test can check which rows a paint asked for. TypedRows answers
 * type-to-find and copy. Each fixture sets the headings before the rows, shows the widget at
 * 320x240 and runs the event loop once, so layout is settled before a test begins.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>
#include <climits>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/app/Failures.h"
#include "platform/controls/DesktopListBox.h"
#include "platform/controls/ListColumnWidths.h"
#include "platform/controls/ListScroller.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// Larger than INT_MAX (2,147,483,647), so a list this long cannot give each row its own scrollbar
// value and must take the scaled path.
constexpr RowCount kThreeBillion = 3'000'000'000;

// ---- Geometry without a widget ----

ListScroller Scroller(RowCount rows, int rowHeight, int viewportHeight) {
  // The three setters are all the state that the page and scroll arithmetic reads, so geometry can
  // be tested without a widget.
  ListScroller scroller;
  scroller.SetRowCount(rows);
  scroller.SetRowHeight(rowHeight);
  scroller.SetViewportHeight(viewportHeight);
  return scroller;
}

TEST(ListScrollerTest, MapsScrollbarValuesToTopRows) {
  // With a 95-pixel viewport and 10-pixel rows, the largest top row is rows - 9. For 100 rows that
  // is 91, and the maximum equals it. Three billion rows give 2,999,999,991 top rows, so the
  // maximum is capped at INT_MAX. Value INT_MAX/2 then lands on 1,499,999,994, just under half of
  // them.
  struct Case {
    RowCount rows;
    int value;
    int maximum;
    RowIndex top;
  };
  // Rows 10 pixels high in a viewport of 95: 9 rows make a page.
  const Case cases[] = {
      {100, 0, 91, 0},
      {100, 50, 91, 50},
      {100, 91, 91, 91},
      {5, 0, 0, 0},
      {INT_MAX + RowCount{9}, INT_MAX, INT_MAX, INT_MAX},  // the last unscaled range
      {kThreeBillion, 0, INT_MAX, 0},
      {kThreeBillion, INT_MAX / 2, INT_MAX, 1'499'999'994},
      {kThreeBillion, INT_MAX, INT_MAX, kThreeBillion - 9},
      {RowCount{1} << 40, INT_MAX, INT_MAX, (RowCount{1} << 40) - 9},
  };
  // ScrollValue must read back exactly the value that was set, scaled or not, or the bar would
  // jump after the list reported its top row.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, value " << c.value);
    ListScroller scroller = Scroller(c.rows, 10, 95);
    EXPECT_EQ(scroller.ScrollMaximum(), c.maximum);
    scroller.SetScrollValue(c.value);
    EXPECT_EQ(scroller.TopRow(), c.top);
    EXPECT_EQ(scroller.ScrollValue(), c.value);
  }
}

// A scaled value covers a span of top rows; the value of a top row selects the start of its span
// and keeps its value, so the list and its scrollbar never pull each other away.
TEST(ListScrollerTest, TopRowsAndScrollbarValuesAgree) {
  for (const RowCount rows : {RowCount{1000}, kThreeBillion, RowCount{1} << 40}) {
    ListScroller scroller = Scroller(rows, 10, 95);
    // The ceiling of top rows per scrollbar unit. For 1000 rows, 991 top rows fit unscaled and the
    // span is 1. For three billion rows, 2,999,999,991 / 2,147,483,647 rounds up to 2. For 2^40
    // rows, 2^40 - 9 is 512 units plus 503 rows, so the span is 513.
    const RowCount span = (scroller.MaxTopRow() + INT_MAX - 1) / INT_MAX;
    for (const RowIndex top : {RowIndex{0}, RowIndex{1}, rows / 3, rows - 10, rows - 9}) {
      SCOPED_TRACE(testing::Message() << rows << " rows, top " << top);
      // Round trip: the value a top row reports must lead back to a top row at or after it, less
      // than one span away, which then reports the same value.
      scroller.SetTopRow(top);
      const int value = scroller.ScrollValue();
      scroller.SetScrollValue(value);
      EXPECT_GE(scroller.TopRow(), top);
      EXPECT_LT(scroller.TopRow() - top, span);
      EXPECT_EQ(scroller.ScrollValue(), value);
    }
    // A top row past the end is clamped to the start of the last full page, and the bar sits at
    // its maximum.
    scroller.SetTopRow(rows);
    EXPECT_EQ(scroller.TopRow(), rows - 9);
    EXPECT_EQ(scroller.ScrollValue(), scroller.ScrollMaximum());
  }
}

TEST(ListScrollerTest, FindsTheRowsInSight) {
  ListScroller scroller = Scroller(100, 10, 95);
  // 95 / 10 gives 9 whole rows to page by, and a tenth row that is painted in part.
  EXPECT_EQ(scroller.PageRows(), 9);
  EXPECT_EQ(scroller.PaintedRows(), 10);  // the tenth row shows in part
  scroller.SetTopRow(40);
  EXPECT_EQ(scroller.RowY(42), 20);
  EXPECT_EQ(scroller.RowAtY(0), 40);
  EXPECT_EQ(scroller.RowAtY(94), 49);
  EXPECT_EQ(scroller.RowAtY(-1), -1);
  // Clamped to 91, the last full page, where only rows 91 to 99 remain, so 9 rows are painted.
  scroller.SetTopRow(500);
  EXPECT_EQ(scroller.TopRow(), 91);
  EXPECT_EQ(scroller.PaintedRows(), 9);

  // Three rows fill y 0 to 29, so y 30 lies below the last row and names none.
  ListScroller few = Scroller(3, 10, 95);
  EXPECT_EQ(few.PaintedRows(), 3);
  EXPECT_EQ(few.RowAtY(29), 2);
  EXPECT_EQ(few.RowAtY(30), -1);
  // A viewport lower than a row still pages by one row.
  EXPECT_EQ(Scroller(100, 10, 4).PageRows(), 1);
}

TEST(ListScrollerTest, StepsTheSelection) {
  struct Case {
    RowIndex selected;
    ListStep step;
    RowIndex expected;
  };
  const RowIndex last = kThreeBillion - 1;
  // From no selection (-1), a line step either way lands on row 0. PageDown from 7 adds the 9-row
  // page to reach 16. PageUp from 7 stops at 0. Line and page steps past the last row stop on it.
  const Case cases[] = {
      {-1, ListStep::LineDown, 0},        {-1, ListStep::LineUp, 0},
      {0, ListStep::LineUp, 0},           {7, ListStep::LineDown, 8},
      {7, ListStep::PageDown, 16},        {7, ListStep::PageUp, 0},
      {last, ListStep::LineDown, last},   {last - 3, ListStep::PageDown, last},
      {2'500'000'000, ListStep::Home, 0}, {5, ListStep::End, last},
  };
  const ListScroller scroller = Scroller(kThreeBillion, 10, 95);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.selected << " step " << int(c.step));
    EXPECT_EQ(scroller.StepSelection(c.selected, c.step), c.expected);
  }
  // An empty list has no row to step to, even for End.
  EXPECT_EQ(Scroller(0, 10, 95).StepSelection(-1, ListStep::End), -1);
}

TEST(ListScrollerTest, ShowingARowMovesTheTopRowTheLeast) {
  ListScroller scroller = Scroller(kThreeBillion, 10, 95);
  // Rows 2,000,000,000 to 2,000,000,008 are the 9 in sight, so row ...008 does not move the top.
  scroller.SetTopRow(2'000'000'000);
  scroller.ShowRow(2'000'000'008);  // already in sight
  EXPECT_EQ(scroller.TopRow(), 2'000'000'000);
  // A row below the page becomes the last whole row: 2,000,000,020 - 8 gives top 2,000,000,012. A
  // row above becomes the top row.
  scroller.ShowRow(2'000'000'020);
  EXPECT_EQ(scroller.TopRow(), 2'000'000'012);
  scroller.ShowRow(5);
  EXPECT_EQ(scroller.TopRow(), 5);
  scroller.ShowRow(kThreeBillion - 1);
  EXPECT_EQ(scroller.TopRow(), kThreeBillion - 9);
}

// A page of 9 rows: a found run is shown in its middle, as far as the ends of the rows allow.
TEST(ListScrollerTest, CenteringPutsRowsInTheMiddleOfThePage) {
  struct Case {
    RowIndex first;
    RowCount count;
    RowIndex top;
  };
  // The top is first - (9 - count) / 2: one row gives first - 4, three rows give first - 3, and
  // nine rows start at first. A run longer than the page starts at its first row. Row 2 would need
  // top -2, which is clamped to 0. The last row is clamped to the last full page.
  const Case cases[] = {
      {2'000'000'000, 1, 2'000'000'000 - 4},
      {2'000'000'000, 3, 2'000'000'000 - 3},
      {2'000'000'000, 9, 2'000'000'000},
      {2'000'000'000, 50, 2'000'000'000},  // more than a page: from its first row on
      {2, 1, 0},
      {kThreeBillion - 1, 1, kThreeBillion - 9},
  };
  ListScroller scroller = Scroller(kThreeBillion, 10, 95);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " rows from " << c.first);
    scroller.CenterRows(c.first, c.count);
    EXPECT_EQ(scroller.TopRow(), c.top);
  }
}

TEST(ListScrollerTest, WheelMovesThreeRowsPerNotchInAScaledRange) {
  ListScroller scroller = Scroller(kThreeBillion, 10, 95);
  scroller.SetTopRow(2'000'000'000);
  // A delta of -120 is one notch and scrolls down three rows. Half notches carry the unmoved
  // remainder: the first 60 moves 1 of its 1.5 rows, and the second brings the total to 3.
  scroller.ScrollByWheel(-120);
  EXPECT_EQ(scroller.TopRow(), 2'000'000'003);
  scroller.ScrollByWheel(60);
  EXPECT_EQ(scroller.TopRow(), 2'000'000'002);  // half a notch: a row and a half so far
  scroller.ScrollByWheel(60);
  EXPECT_EQ(scroller.TopRow(), 2'000'000'000);
  // 1000 notches up move 3000 rows, even though one scaled scrollbar unit spans more than a row.
  scroller.ScrollByWheel(120 * 1000);
  EXPECT_EQ(scroller.TopRow(), 1'999'997'000);
}

TEST(ListColumnWidthsTest, SharesWhatTheNumberedColumnsLeave) {
  struct Case {
    const char* widths;
    int columns;
    int total;
    std::vector<int> expected;
  };
  // Empty widths share the total equally, and the leftover pixel of 100 / 3 goes to the last
  // column. A number fixes a column. An entry that is empty or not a number shares what the fixed
  // columns leave: 200 - 70 = 130, split into 65 each. A fixed width wider than the total leaves 0
  // for the rest. Widths beyond the column count are ignored.
  const Case cases[] = {
      {"", 3, 300, {100, 100, 100}},         {"", 3, 100, {33, 33, 34}},
      {"50, 80", 3, 300, {50, 80, 170}},     {"50,x,20", 3, 200, {50, 130, 20}},
      {"50,,20,", 4, 200, {50, 65, 20, 65}}, {"400", 2, 300, {400, 0}},
      {"10,20,30,40", 2, 100, {10, 20}},     {"", 0, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.widths << "\" over " << c.total);
    EXPECT_EQ(ColumnWidthsFor(c.widths, c.columns, c.total), c.expected);
  }
}

// A column takes the width its widest text needs before the others share what is left; past
// the list's width, the columns scroll sideways rather than cut it.
TEST(ListColumnWidthsTest, AColumnNeverSharesBelowItsMinimum) {
  struct Case {
    const char* widths;
    std::vector<int> minimums;
    int total;
    std::vector<int> expected;
  };
  // A minimum below the equal share changes nothing: 50 < 100. Otherwise a column takes its
  // minimum and the rest share what is left: 300 - 150 = 150, giving 75 each. When the minimums
  // add up to more than the total (410 > 300), each column keeps its minimum. A minimums list
  // shorter than the columns leaves the others free to share: 120 - 90 = 30, giving 15 each.
  const Case cases[] = {
      {"", {50, 0, 0}, 300, {100, 100, 100}},   {"", {150, 0, 0}, 300, {150, 75, 75}},
      {"", {150, 120, 0}, 300, {150, 120, 30}}, {"", {200, 200, 10}, 300, {200, 200, 10}},
      {"50", {0, 200, 0}, 300, {50, 200, 50}},  {"", {90}, 120, {90, 15, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.widths << "\" over " << c.total);
    EXPECT_EQ(ColumnWidthsFor(c.widths, 3, c.total, c.minimums), c.expected);
  }
}

// Columns that fit their text take their minimum, a numbered one its number, then what their
// headings need from the first on while there is room: what is left stays after the last.
TEST(ListColumnWidthsTest, ColumnsThatFitTheirTextLeaveTheRestAtTheEnd) {
  struct Case {
    const char* widths;
    int total;
    std::vector<int> expected;
  };
  // Minimums are {50, 10, 80} and heading needs are {60, 20, 100}. At 1920 or 200 pixels each
  // column takes its heading need, and the surplus is not spread. At 150 pixels the minimums use
  // 140 and the first column takes the 10 spare pixels to reach 60. At 100 pixels the minimums
  // alone exceed the width, so they stand. A numbered column takes its number (30) in place of its
  // heading need.
  const Case cases[] = {
      {"", 1920, {60, 20, 100}}, {"", 200, {60, 20, 100}},     {"", 150, {60, 10, 80}},
      {"", 100, {50, 10, 80}},   {",30", 1920, {60, 30, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.widths << "\" over " << c.total);
    EXPECT_EQ(FittedColumnWidthsFor(c.widths, 3, c.total, {50, 10, 80}, {60, 20, 100}), c.expected);
  }
}

// ---- The list on screen ----

// Cells computed from the row number, and a log of what the list asked for.
class NumberedRows final : public ListRows {
 public:
  // One CellText call, so a test can check which rows and columns painting asked for, and the
  // character limit it gave.
  struct Request {
    RowIndex row;
    int column;
    std::size_t maxCharacters;
  };

  explicit NumberedRows(RowCount count) : count_(count) {}
  RowCount Count() const override { return count_; }
  Text CellText(RowIndex row, int column, std::size_t maxCharacters) const override {
    // mutable because CellText is const; Grab clears the log before each paint.
    requests.push_back({row, column, maxCharacters});
    // Column 0 is the decimal row number and column 1 its hex, so a cell's text shows which row it
    // came from.
    return column == 0 ? Str(row) : ToHex(static_cast<std::uint64_t>(row));
  }
  // Odd rows are tagged, so the last of three billion rows (2,999,999,999) reads as tagged.
  bool Tag(RowIndex row) const override { return row % 2 == 1; }

  mutable std::vector<Request> requests;

 private:
  RowCount count_;
};

// Rows found by typing their number, and copied as "row N".
class TypedRows final : public ListRows {
 public:
  explicit TypedRows(RowCount count) : count_(count) {}
  RowCount Count() const override { return count_; }
  Text CellText(RowIndex row, int, std::size_t) const override { return Str(row); }
  bool Tag(RowIndex) const override { return false; }
  Text CopiedText(RowIndex row) const override { return Text("row ") + Str(row); }
  // The whole typed text must parse as a decimal number. A partial parse or an error gives -1. The
  // result is not checked against Count here.
  RowIndex RowStartingWith(std::string_view typed) const override {
    RowIndex row = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), row);
    return error == std::errc() && end == typed.data() + typed.size() ? row : -1;
  }

 private:
  RowCount count_;
};

// int64 fields match the arguments of the paint handler.
struct PaintedCell {
  RowIndex row;
  std::int64_t column;
  std::int64_t x;
  std::int64_t y;
};

// A pure red of the handler's colour; antialiased edges with mixed channels do not count.
bool IsRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }

// Colours are near when their channel differences add up to under 60, which tolerates antialiasing
// and palette blending.
bool IsNear(QRgb pixel, const QColor& color) {
  return std::abs(qRed(pixel) - color.red()) + std::abs(qGreen(pixel) - color.green()) +
             std::abs(qBlue(pixel) - color.blue()) <
         60;
}

class ListBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    // Tab-separated headings give the list its two columns before it has any rows.
    list_.SetInitialValue("Row\tHex");
    list_.SetRows(rows_);
    list_.Widget()->resize(320, 240);
    list_.Widget()->show();
    // Showing and resizing are settled in the event loop; without this, header sizes and scroll
    // ranges could still be stale.
    QApplication::processEvents();
  }

  // The list's widget is handled as a QAbstractScrollArea, and its viewport, bars and header are
  // reached through it.
  QAbstractScrollArea& Area() const { return *static_cast<QAbstractScrollArea*>(list_.Widget()); }
  QWidget& Viewport() const { return *Area().viewport(); }
  QScrollBar& VerticalBar() const { return *Area().verticalScrollBar(); }
  QHeaderView& Header() const { return *Area().findChild<QHeaderView*>(); }
  // Viewport positions include any horizontal scroll, so they can be compared with painted x
  // positions.
  int ColumnLeft(int column) const { return Header().sectionViewportPosition(column); }
  int ColumnRight(int column) const { return ColumnLeft(column) + Header().sectionSize(column); }

  QImage Grab() {
    // Cleared first, so the log holds only the requests of this paint.
    rows_->requests.clear();
    return Viewport().grab().toImage();
  }

  // Paints with a handler that records where the list would draw each cell's text.
  std::vector<PaintedCell> PaintedCells() {
    // The handler returns false, so the list still draws its own text. It is removed after the
    // grab so later paints are unaffected.
    std::vector<PaintedCell> cells;
    list_.SetPaintCellText([&](DesktopListBox&, Graphics&, RowIndex row, std::int64_t column,
                               std::int64_t x, std::int64_t y) {
      cells.push_back({row, column, x, y});
      return false;
    });
    Grab();
    list_.SetPaintCellText(nullptr);
    return cells;
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // sendEvent delivers synchronously, so the list's state can be checked on the next line.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(list_.Widget(), &event);
  }

  void Wheel(int notches) {
    const QPointF at(10, 10);
    // Each notch is 120 units of vertical angle delta, and positive scrolls up. Wheel(-1)
    // therefore moves the top three rows down.
    QWheelEvent event(at, Viewport().mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Viewport(), &event);
  }

  void Click(int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Only a press is sent; selection must happen on press, not on release.
    const QPointF at(10, y);
    QMouseEvent event(QEvent::MouseButtonPress, at, Viewport().mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QApplication::sendEvent(&Viewport(), &event);
  }

  // Rows wholly in sight, as the End key leaves them.
  RowCount PageRows() {
    // End selects the last row and leaves it as the last whole row in sight, so the rows from the
    // top to the end are exactly one page. This moves the selection and the scroll position, so
    // callers set them again afterwards.
    Press(Qt::Key_End);
    return list_.RowCount() - list_.TopRow();
  }

  // Shared with the list so the fixture can still read the request log.
  std::shared_ptr<NumberedRows> rows_ = std::make_shared<NumberedRows>(kThreeBillion);
  DesktopListBox list_;
};

TEST_F(ListBoxTest, HeadingsComeFromTabsAndOutliveTheRows) {
  list_.SetInitialValue("Position\tHex\tCharacter");
  EXPECT_EQ(list_.ColumnCount(), 3);
  EXPECT_EQ(Header().count(), 3);
  EXPECT_EQ(list_.HeadingAt(0), "Position");
  EXPECT_EQ(list_.HeadingAt(2), "Character");
  // Three headings give indices 0 to 2, so index 3 throws.
  EXPECT_THROW(list_.HeadingAt(3), OutOfBoundsException);

  list_.SetSelectedRowIndex(12);
  // Rows and selection go, but the headings stay. The following paint asks the empty row source
  // for nothing.
  list_.RemoveAllRows();
  EXPECT_EQ(list_.RowCount(), 0);
  EXPECT_EQ(list_.SelectedRowIndex(), -1);
  EXPECT_EQ(list_.HeadingAt(1), "Hex");
  Grab();
  EXPECT_TRUE(rows_->requests.empty());
}

TEST_F(ListBoxTest, ReachesTheLastOfThreeBillionRows) {
  // Three billion rows exceed an int, so the bar's maximum is capped at INT_MAX.
  EXPECT_EQ(VerticalBar().maximum(), INT_MAX);  // scaled: the rows do not fit in an int
  Press(Qt::Key_End);
  const RowIndex lastTop = list_.TopRow();
  EXPECT_EQ(list_.SelectedRowIndex(), kThreeBillion - 1);
  EXPECT_EQ(VerticalBar().value(), VerticalBar().maximum());
  Grab();
  // Requests run in row order, from the top row to the last row, and the last one painted is the
  // last row of the list.
  EXPECT_EQ(rows_->requests.back().row, kThreeBillion - 1);
  EXPECT_EQ(rows_->requests.front().row, lastTop);

  list_.ScrollToRow(0);
  // Dragging the bar to its maximum from the top lands on the same last page that End reaches.
  VerticalBar().setValue(VerticalBar().maximum());
  EXPECT_EQ(list_.TopRow(), lastTop);
  list_.ScrollToRow(0);
  list_.ScrollToRow(kThreeBillion - 1);
  EXPECT_EQ(list_.TopRow(), lastTop);
  EXPECT_EQ(list_.CellTextAt(kThreeBillion - 1, 0), "2999999999");
  EXPECT_TRUE(list_.RowTagAt(kThreeBillion - 1));
  // The first invalid index is the count itself.
  EXPECT_THROW(list_.CellTextAt(kThreeBillion, 0), OutOfBoundsException);
  EXPECT_THROW(list_.SetSelectedRowIndex(kThreeBillion), OutOfBoundsException);
}

TEST_F(ListBoxTest, ColumnsShareTheWidthUntilTheUserDragsABorder) {
  const auto sizes = [&] { return std::pair(Header().sectionSize(0), Header().sectionSize(1)); };
  // Until a user resizes a column, the header fills the viewport exactly and two columns differ by
  // at most a pixel.
  EXPECT_EQ(Header().length(), Viewport().width());
  EXPECT_LE(std::abs(sizes().first - sizes().second), 1);
  list_.Widget()->resize(420, 240);
  EXPECT_EQ(Header().length(), Viewport().width());
  EXPECT_LE(std::abs(sizes().first - sizes().second), 1);

  // A width set by the user survives later resizes of the list.
  Header().resizeSection(0, 70);  // as a drag does
  list_.Widget()->resize(300, 240);
  EXPECT_EQ(sizes().first, 70);

  DesktopListBox::ListDesign design;
  design.ColumnCount = 2;
  // A numbered first column keeps 90 pixels, and the unnumbered second takes the rest of the
  // viewport.
  design.ColumnWidths = "90";
  list_.ApplyDesign(design);
  list_.Widget()->resize(320, 240);
  EXPECT_EQ(sizes(), std::pair(90, Viewport().width() - 90));
}

TEST_F(ListBoxTest, PaintingAsksOnlyForTheCellsInSightAndNoMoreCharactersThanFit) {
  list_.ScrollToRow(1'500'000'000);
  Grab();
  std::set<RowIndex> rows;
  std::map<int, int> cellsPerColumn;
  for (const auto& request : rows_->requests) {
    rows.insert(request.row);
    ++cellsPerColumn[request.column];
    // The character limit the list passes is bounded by the pixel width of column 0.
    EXPECT_LE(request.maxCharacters, static_cast<std::size_t>(Header().sectionSize(0)))
        << "a cell asked for more characters than its width holds";
  }
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(*rows.begin(), 1'500'000'000);
  // The requested rows are contiguous from the top row, and a paint covers at most a page plus the
  // partly shown row.
  EXPECT_EQ(*rows.rbegin() - *rows.begin() + 1, static_cast<RowCount>(rows.size()));
  EXPECT_LE(static_cast<int>(rows.size()), PageRows() + 1);
  EXPECT_EQ(cellsPerColumn[0], static_cast<int>(rows.size()));
  EXPECT_EQ(cellsPerColumn[1], static_cast<int>(rows.size()));
}

TEST_F(ListBoxTest, RaisesTheHandlerOncePerCellAtTheTextPosition) {
  list_.ScrollToRow(2'000'000'000);
  const auto cells = PaintedCells();
  EXPECT_EQ(cells.size(), rows_->requests.size());
  ASSERT_GT(cells.size(), 4u);
  // Two columns per row, so entry 2 is the next row's first cell, and the gap between their y
  // values is the row height.
  const std::int64_t rowHeight = cells[2].y - cells[0].y;
  EXPECT_GT(rowHeight, Viewport().fontMetrics().height());
  std::set<std::pair<RowIndex, std::int64_t>> distinct;
  for (const auto& cell : cells) {
    distinct.insert({cell.row, cell.column});
    // cells[0] and cells[1] are the top row's two cells, so every cell must share the x of its
    // column's top cell.
    EXPECT_EQ(cell.x, cells[cell.column].x);  // one left edge down the column
    EXPECT_EQ(cell.y, cells[0].y + (cell.row - 2'000'000'000) * rowHeight);
    EXPECT_GT(cell.x, ColumnLeft(static_cast<int>(cell.column)));
    EXPECT_LT(cell.x, ColumnRight(static_cast<int>(cell.column)));
  }
  // No cell is raised twice within one paint.
  EXPECT_EQ(distinct.size(), cells.size());
  EXPECT_EQ(cells[0].column, 0);
  EXPECT_EQ(cells[1].column, 1);
}

TEST_F(ListBoxTest, AlignmentAndOffsetPlaceTheText) {
  const auto before = PaintedCells();
  list_.SetColumnAlignmentOffset(0, 15);
  list_.SetColumnAlignment(1, DesktopListBox::Alignment::Right);
  list_.SetColumnAlignmentOffset(1, -20);
  EXPECT_EQ(list_.ColumnAlignment(1), DesktopListBox::Alignment::Right);
  EXPECT_EQ(list_.ColumnAlignmentOffset(1), -20);
  const auto after = PaintedCells();

  // An offset on a left-aligned column moves its text right by that many pixels without changing
  // y.
  EXPECT_EQ(after[0].x, before[0].x + 15);
  EXPECT_EQ(after[0].y, before[0].y);
  const int hexWidth = Viewport().fontMetrics().horizontalAdvance("0");  // row 0 in hex
  // Row 0 in hex is a single "0". Right aligned with offset -20, its right end sits 20 pixels
  // inside the column's right edge.
  EXPECT_EQ(after[1].x + hexWidth, ColumnRight(1) - 20);
}

// Every channel above 150: blank background, with no text drawn on it.
bool IsLight(QRgb pixel) { return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 150; }

// The handler claims every cell of column 1 and draws in red in the selected row only: the
// rest of the column stays blank, and the cells it does not claim keep the list's colours.
TEST_F(ListBoxTest, HandlerTextReplacesTheListsTextInItsCellOnly) {
  const auto cells = PaintedCells();
  // Measured from the painted positions before the handler is set; row 1 then covers y from
  // rowHeight to 2 * rowHeight.
  const auto rowHeight = static_cast<int>(cells[2].y - cells[0].y);
  list_.SetSelectedRowIndex(1);
  list_.SetPaintCellText([](DesktopListBox& list, Graphics& graphics, RowIndex row,
                            std::int64_t column, std::int64_t x, std::int64_t y) {
    if (column != 1) return false;
    graphics.SetForeColor(Color{255, 0, 0});
    // Claims every cell of column 1 but draws only in row 1, so any other drawing in that column
    // would show that the list drew beneath a claimed cell.
    if (row == 1) graphics.DrawString(list.CellTextAt(row, 1) + "FFFF", x, y, 0, false);
    return true;
  });
  const QImage image = Grab();
  const QColor text = Viewport().palette().color(QPalette::Text);
  const QColor highlightedText = Viewport().palette().color(QPalette::HighlightedText);

  bool redInSelectedRow = false;
  bool textBelowSelectedRow = false;
  for (int y = 0; y < image.height(); ++y) {
    const bool inSelectedRow = y >= rowHeight && y < 2 * rowHeight;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const bool inColumn1 = x >= ColumnLeft(1) && x < ColumnRight(1);
      if (IsRed(pixel)) {
        ASSERT_TRUE(inColumn1 && inSelectedRow) << x << "," << y;
        redInSelectedRow = true;
      }
      if (inColumn1 && inSelectedRow) {
        // No pixel in the colour of the list's own selected text, so the list did not draw under
        // the handler's red.
        ASSERT_FALSE(IsNear(pixel, highlightedText)) << x << "," << y;
      } else if (inColumn1) {
        // Claimed but undrawn cells stay blank.
        ASSERT_TRUE(IsLight(pixel)) << x << "," << y;
      } else if (y >= 2 * rowHeight && y < 3 * rowHeight) {
        // The next row's unclaimed column 0 still shows the list's normal text colour.
        textBelowSelectedRow |= IsNear(pixel, text);
      }
    }
  }
  EXPECT_TRUE(redInSelectedRow);
  EXPECT_TRUE(textBelowSelectedRow);
}

TEST_F(ListBoxTest, AFailingHandlerIsReportedAndTheListDrawsTheText) {
  int failures = 0;
  // Collects each exception the handler throws, in place of the application's failure handling.
  // The previous handler is put back right after the paint.
  const FailureHandler previous =
      SetUnhandledFailureHandler([&](std::exception_ptr) { ++failures; });
  list_.SetPaintCellText([](DesktopListBox&, Graphics&, RowIndex, std::int64_t, std::int64_t,
                            std::int64_t) -> bool { throw std::runtime_error("handler failed"); });
  const QImage image = Grab();
  SetUnhandledFailureHandler(previous);

  // One failure per cell painted: a failing handler does not stop the paint, and the list draws
  // the text itself.
  EXPECT_EQ(failures, static_cast<int>(rows_->requests.size()));
  const QColor text = Viewport().palette().color(QPalette::Text);
  int textPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = ColumnLeft(1); x < ColumnRight(1); ++x) {
      textPixels += IsNear(image.pixel(x, y), text);
    }
  }
  EXPECT_GT(textPixels, 0);
}

// 2^40 rows: one scrollbar step spans 512 rows.
TEST_F(ListBoxTest, KeysAndWheelStepByRowsOnAScaledScrollbar) {
  const RowCount count = RowCount{1} << 40;
  list_.SetRows(std::make_shared<NumberedRows>(count));
  // Measured first, because PageRows moves both the selection and the top row.
  const RowCount page = PageRows();
  const RowIndex start = 2'000'000'000;
  list_.ScrollToRow(0);
  list_.SetSelectedRowIndex(start);
  // Selecting a row below the page brings it in as the last whole row.
  EXPECT_EQ(list_.TopRow(), start - page + 1);  // brought into sight from below
  list_.ScrollToRow(start);

  struct Step {
    int key;
    RowIndex selected;
    RowIndex top;
  };
  // Line and page keys move the selection by single rows even though one scaled scrollbar unit
  // spans many rows. The top row moves only when the selection leaves the page: PageDown from
  // start - 1 ends at start - 1 + page, the last whole row, with top start.
  const Step steps[] = {
      {Qt::Key_Down, start + 1, start},       {Qt::Key_Up, start, start},
      {Qt::Key_Up, start - 1, start - 1},     {Qt::Key_PageDown, start - 1 + page, start},
      {Qt::Key_PageUp, start - 1, start - 1}, {Qt::Key_Home, 0, 0},
      {Qt::Key_End, count - 1, count - page},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.key);
    Press(step.key);
    EXPECT_EQ(list_.SelectedRowIndex(), step.selected);
    EXPECT_EQ(list_.TopRow(), step.top);
  }

  list_.ScrollToRow(start);
  // Wheel(-1) moves down three rows and Wheel(2) moves up six, to start - 3.
  Wheel(-1);
  EXPECT_EQ(list_.TopRow(), start + 3);
  Wheel(2);
  EXPECT_EQ(list_.TopRow(), start - 3);
  // A single step of the bar moves one row, not one scaled unit.
  VerticalBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(list_.TopRow(), start - 2);
  VerticalBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(list_.TopRow(), start - 2 + page);
  // The scrollbar follows the rows without moving them back.
  const int value = VerticalBar().value();
  EXPECT_GT(value, 0);
  EXPECT_LT(value, INT_MAX);
  // Setting the bar to follow the new top row must not round the top back to the start of the
  // value's span.
  EXPECT_EQ(list_.TopRow(), start - 2 + page);
}

// A position cut to fit its column reads "…" and its last digits, never a shorter number: the
// cell's pixels are those of that text drawn where the list draws it.
TEST_F(ListBoxTest, ACutNumberShowsAnEllipsisWhereItIsCut) {
  const RowIndex row = 1'073'741'823;
  list_.SetColumnAlignment(0, DesktopListBox::Alignment::Right);
  list_.SetColumnAlignmentOffset(0, -20);
  list_.ScrollToRow(row);
  const auto cellPixels = [&](const QImage& image) {
    // Column 0 of the top row, which is the requested row after ScrollToRow.
    const QRect cell(ColumnLeft(0), 0, Header().sectionSize(0),
                     1 + Viewport().fontMetrics().height());
    return image.copy(cell);
  };
  const auto drawnAs = [&](const QString& text) {
    // Draws the given text where the list would draw row `row`'s first cell, so its pixels can be
    // compared with the list's own drawing.
    list_.SetPaintCellText([&](DesktopListBox&, Graphics& graphics, RowIndex r, std::int64_t column,
                               std::int64_t x, std::int64_t y) {
      if (r != row || column != 0) return false;
      graphics.DrawString(FromQString(text), x, y, 0, false);
      return true;
    });
    const QImage image = cellPixels(Grab());
    list_.SetPaintCellText(nullptr);
    return image;
  };
  const QString number = "1073741823";
  EXPECT_EQ(cellPixels(Grab()), drawnAs(number));  // wide enough: the whole number

  // The 20 pixels cover the alignment offset, so roughly "…8231" fits in what remains.
  Header().resizeSection(0, 20 + Viewport().fontMetrics().horizontalAdvance("…8231"));
  const QImage cut = cellPixels(Grab());
  std::vector<QString> matches;
  // Every suffix of the number is tried, with and without a leading ellipsis. Exactly one must
  // match the cut cell, so the list never shows bare trailing digits that would read as a smaller
  // number.
  for (int digits = 0; digits <= number.size(); ++digits) {
    for (const QString& text : {"…" + number.right(digits), number.right(digits)}) {
      if (drawnAs(text) == cut) matches.push_back(text);
    }
  }
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_TRUE(matches[0].startsWith("…")) << matches[0].toStdString();
  EXPECT_GE(matches[0].size(), 4);
}

// Columns the user widened past the list's width are reached by a horizontal scroll bar, which
// goes when they fit again.
TEST_F(ListBoxTest, ColumnsWiderThanTheListScrollSideways) {
  EXPECT_FALSE(Area().horizontalScrollBar()->isVisible());
  Header().resizeSection(0, 500);  // as a drag does
  QApplication::processEvents();   // the scroll area shows its bars from the event loop
  QScrollBar& bar = *Area().horizontalScrollBar();
  EXPECT_TRUE(bar.isVisible());
  bar.setValue(bar.maximum());
  // Scrolled fully right, the last column ends at the viewport's right edge.
  EXPECT_EQ(Header().sectionViewportPosition(1) + Header().sectionSize(1), Viewport().width());
  Header().resizeSection(0, 50);
  QApplication::processEvents();
  EXPECT_FALSE(bar.isVisible());
  // Once the columns fit again, the bar hides and the header returns to its left edge.
  EXPECT_EQ(Header().sectionViewportPosition(0), 0);
}

TEST_F(ListBoxTest, AClickSelectsTheRowUnderTheMouse) {
  list_.ScrollToRow(100);
  // y 1 lies in the top row, which is row 100 after the scroll.
  Click(1);
  EXPECT_EQ(list_.SelectedRowIndex(), 100);

  list_.SetRows(std::make_shared<NumberedRows>(2));
  // Two rows do not reach the bottom of the viewport. A click below them selects nothing and
  // clears the selection.
  Click(Viewport().height() - 1);
  EXPECT_EQ(list_.SelectedRowIndex(), -1);
}

// Shift extends the selection from the row it started at, either way; a key or a click without
// it starts a new one.
TEST_F(ListBoxTest, ShiftWithKeysOrAClickExtendsTheSelection) {
  const RowCount page = PageRows();
  const RowIndex start = 2'000'000'000;
  list_.SetSelectedRowIndex(start);
  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    RowIndex first, last, selected;
  };
  // The anchor stays at start. Shift with Down, PageDown and Up moves the other end. PageUp brings
  // that end back onto the anchor. Up then puts it above the anchor, giving [start - 1, start].
  // Down without Shift starts a new one-row selection. Shift with End or Home stretches from the
  // anchor to either end of the list.
  const Step steps[] = {
      {Qt::Key_Down, Qt::ShiftModifier, start, start + 1, start + 1},
      {Qt::Key_PageDown, Qt::ShiftModifier, start, start + 1 + page, start + 1 + page},
      {Qt::Key_Up, Qt::ShiftModifier, start, start + page, start + page},
      {Qt::Key_PageUp, Qt::ShiftModifier, start, start, start},
      {Qt::Key_Up, Qt::ShiftModifier, start - 1, start, start - 1},
      {Qt::Key_Down, Qt::NoModifier, start, start, start},
      {Qt::Key_End, Qt::ShiftModifier, start, kThreeBillion - 1, kThreeBillion - 1},
      {Qt::Key_Home, Qt::ShiftModifier, 0, start, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.key);
    Press(step.key, step.modifiers);
    EXPECT_EQ(list_.SelectionFirst(), step.first);
    EXPECT_EQ(list_.SelectionLast(), step.last);
    EXPECT_EQ(list_.SelectedRowIndex(), step.selected);
  }

  list_.ScrollToRow(100);
  // CellBounds are in the widget's coordinates. Subtracting the viewport's y moves them into
  // viewport coordinates, and +1 lands inside the row.
  const auto rowY = [&](RowIndex row) { return list_.CellBounds(row, 0).top - Viewport().y() + 1; };
  Click(rowY(100));
  Click(rowY(104), Qt::ShiftModifier);
  EXPECT_EQ(list_.SelectionFirst(), 100);
  EXPECT_EQ(list_.SelectionLast(), 104);
  Click(rowY(102));
  EXPECT_EQ(list_.SelectionFirst(), 102);
  EXPECT_EQ(list_.SelectionLast(), 102);
}

// Every selected row is highlighted, and only those.
TEST_F(ListBoxTest, ARangeIsSelectedInTheMiddleOfTheListAndHighlighted) {
  list_.SetFocus();
  const RowCount page = PageRows();
  list_.SelectRange(1'000'000, 1'000'002);
  // A run of three rows is centred like CenterRows: first - (page - 3) / 2.
  EXPECT_EQ(list_.TopRow(), 1'000'000 - (page - 3) / 2);
  const QImage image = Grab();
  const QColor highlight = list_.Widget()->palette().color(QPalette::Highlight);
  for (RowIndex row = list_.TopRow(); row < list_.TopRow() + page; ++row) {
    const DesktopListBox::Bounds cell = list_.CellBounds(row, 1);
    // Two pixels inside the cell, away from borders, in viewport coordinates.
    const QPoint inside = QPoint(cell.left + 2, cell.top + 2) - Viewport().pos();
    EXPECT_EQ(IsNear(image.pixel(inside), highlight), row >= 1'000'000 && row <= 1'000'002)
        << "row " << row;
  }
  // A reversed range throws, and so does a last row equal to the count.
  EXPECT_THROW(list_.SelectRange(5, 4), InvalidArgumentException);
  EXPECT_THROW(list_.SelectRange(0, kThreeBillion), OutOfBoundsException);
}

// Typing tells what it leads to; a text that leads to no row selects none.
TEST_F(ListBoxTest, TypingTellsWhereItLedAndSelectsNothingForNoRow) {
  auto rows = std::make_shared<TypedRows>(100);
  list_.SetRows(rows);
  std::vector<std::pair<std::string, RowIndex>> told;
  list_.SetTyped([&](DesktopListBox&, const Text& typed, RowIndex row) {
    told.emplace_back(typed.Bytes(), row);
  });
  for (const char* key : {"4", "2", "7"}) {
    // A key event that carries its text, as typing does, so the list sees "4", then "42", then
    // "427".
    QKeyEvent event(QEvent::KeyPress, Qt::Key_0 + (key[0] - '0'), Qt::NoModifier, key);
    QApplication::sendEvent(list_.Widget(), &event);
  }
  // "427" parses to 427, which is past the 100 rows, so the list reports -1 and clears the
  // selection.
  EXPECT_EQ(told,
            (std::vector<std::pair<std::string, RowIndex>>{{"4", 4}, {"42", 42}, {"427", -1}}));
  EXPECT_EQ(list_.SelectedRowIndex(), -1);
}

TEST_F(ListBoxTest, CopyPutsTheSelectedRowsOnTheClipboardOneALine) {
  list_.SetRows(std::make_shared<TypedRows>(100));
  list_.SetSelectedRowIndex(7);
  // Shift with Down twice extends the selection from row 7 to rows 7 through 9.
  Press(Qt::Key_Down, Qt::ShiftModifier);
  Press(Qt::Key_Down, Qt::ShiftModifier);
  ASSERT_TRUE(list_.CanPerform(StandardEdit::Copy));
  list_.Perform(StandardEdit::Copy);
  // Each row's CopiedText, joined with "\n" and with no newline after the last.
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "row 7\nrow 8\nrow 9");

  std::pair<RowIndex, RowIndex> handed{-1, -1};
  // With a copy handler set, Copy hands it the selected range, first and last inclusive.
  list_.SetCopy([&](RowIndex first, RowIndex last) { handed = {first, last}; });
  list_.Perform(StandardEdit::Copy);
  EXPECT_EQ(handed, (std::pair<RowIndex, RowIndex>{7, 9}));
}

}  // namespace
}  // namespace quillet
