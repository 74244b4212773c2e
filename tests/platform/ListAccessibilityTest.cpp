#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/controls/AccessibleEvents.h"
#include "platform/controls/AccessibleRowWindow.h"
#include "platform/controls/DesktopListBox.h"

namespace quillet {
namespace {

constexpr RowCount kThreeBillion = 3'000'000'000;
// The rows of a five-column table whose cells all have an int index.
constexpr RowCount kFiveColumnCapacity = INT_MAX / 5;

// ---- The window of rows an int addresses ----

TEST(AccessibleRowWindowTest, HoldsTheRowsInSightAndTheSelectedRow) {
  constexpr RowCount cap = kFiveColumnCapacity;
  constexpr RowIndex last = kThreeBillion - 1;
  constexpr RowIndex centredOnTwoBillion = 2'000'000'000 - (cap - 10) / 2;
  struct Case {
    const char* what;
    RowCount rows;
    RowIndex topBefore;  // where the list was before, -1 for nowhere
    RowIndex top;
    RowIndex selected;
    RowIndex first;
    int size;
  };
  const Case cases[] = {
      {"all rows fit", 1000, -1, 990, 3, 0, 1000},
      {"no rows", 0, -1, 0, -1, 0, 0},
      {"the first rows", kThreeBillion, -1, 0, 5, 0, int(cap)},
      {"centred on the rows in sight", kThreeBillion, -1, 2'000'000'000, -1, centredOnTwoBillion,
       int(cap)},
      {"stays while it holds both", kThreeBillion, 2'000'000'000, 2'000'100'000, 1'999'000'000,
       centredOnTwoBillion, int(cap)},
      {"centred on sight and selection", kThreeBillion, -1, 2'000'000'000, 1'999'999'000,
       1'999'999'000 - (cap - 1010) / 2, int(cap)},
      {"the last rows", kThreeBillion, -1, last - 9, last, kThreeBillion - cap, int(cap)},
      {"sight wins when both do not fit", kThreeBillion, -1, last - 9, 0, kThreeBillion - cap,
       int(cap)},
      {"follows back to the start", kThreeBillion, last - 9, 0, -1, 0, int(cap)},
      {"shrinks with the rows", 1000, last - 9, 990, -1, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AccessibleRowWindow window;
    if (c.topBefore >= 0) window.Follow(kThreeBillion, 5, c.topBefore, 10, -1);
    window.Follow(c.rows, 5, c.top, 10, c.selected);
    EXPECT_EQ(window.First(), c.first);
    EXPECT_EQ(window.Size(), c.size);
    for (RowIndex row = c.top; row < std::min(c.top + 10, c.rows); ++row) {
      EXPECT_EQ(window.RowAt(window.IndexOf(row)), row);
    }
    if (c.selected >= 0 && std::abs(c.selected - c.top) < cap) {
      EXPECT_EQ(window.RowAt(window.IndexOf(c.selected)), c.selected);
    }
  }
}

TEST(AccessibleRowWindowTest, IndicesOutsideTheWindowNameNoRow) {
  AccessibleRowWindow window;
  window.Follow(kThreeBillion, 5, kThreeBillion - 10, 10, -1);
  EXPECT_EQ(window.IndexOf(0), -1);
  EXPECT_EQ(window.IndexOf(kThreeBillion), -1);
  EXPECT_EQ(window.IndexOf(kThreeBillion - 1), window.Size() - 1);
  EXPECT_EQ(window.RowAt(-1), -1);
  EXPECT_EQ(window.RowAt(window.Size()), -1);
  EXPECT_EQ(AccessibleRowWindow::Capacity(0), INT_MAX);
  EXPECT_EQ(AccessibleRowWindow::Capacity(1), INT_MAX);
}

// ---- The list as assistive technology sees it ----

// Cells computed from the row number; the second column has a tooltip.
class CountingRows final : public ListRows {
 public:
  CountingRows(RowCount count, std::string suffix = "") : count_(count), suffix_(suffix) {}
  RowCount Count() const override { return count_; }
  Text CellText(RowIndex row, int column, std::size_t) const override {
    return column == 0 ? Str(row) : Text("#" + std::to_string(row % 7) + suffix_);
  }
  bool Tag(RowIndex) const override { return false; }
  Text CellTooltip(RowIndex row, int column) const override {
    return column == 1 ? Text("seven " + std::to_string(row % 7)) : Text();
  }

 private:
  RowCount count_;
  std::string suffix_;
};

struct Recorded {
  QAccessible::Event type;
  std::string name;  // of the cell the event is about; empty for the table
  bool operator==(const Recorded&) const = default;
};

void PrintTo(const Recorded& r, std::ostream* out) {
  *out << "{" << int(r.type) << ", \"" << r.name << "\"}";
}

class ListAccessibilityTest : public testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = SetAccessibleEventSink([this](QAccessibleEvent& event) {
      QAccessibleInterface* target = event.accessibleInterface();
      const bool cell = target != nullptr && target->role() == QAccessible::Cell;
      events_.push_back({event.type(), cell ? target->text(QAccessible::Name).toStdString() : ""});
    });
    list_.SetInitialValue("Row\tSevens");
    list_.SetRows(std::make_shared<CountingRows>(kThreeBillion));
    list_.Widget()->setWindowTitle("numbers.bin");
    list_.Widget()->resize(320, 240);
    list_.Widget()->show();
    list_.SetFocus();
    Settle();
  }
  void TearDown() override { SetAccessibleEventSink(previousSink_); }

  // Lets the list announce what changed, and forgets it.
  void Settle() {
    QApplication::processEvents();
    events_.clear();
  }
  std::vector<Recorded> Announced() {
    QApplication::processEvents();
    return std::exchange(events_, {});
  }

  QAccessibleInterface& Table() const {
    return *QAccessible::queryAccessibleInterface(list_.Widget());
  }
  QAccessibleTableInterface& Cells() const { return *Table().tableInterface(); }
  // The list's row at the window's index 0, as the first cell of that row tells it.
  RowIndex WindowFirst() const { return std::stoll(NameAt(0, 0)); }
  std::string NameAt(int row, int column) const {
    return Cells().cellAt(row, column)->text(QAccessible::Name).toStdString();
  }

  void Press(int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(list_.Widget(), &event);
  }

  DesktopListBox list_;
  std::vector<Recorded> events_;
  AccessibleEventSink previousSink_;
};

TEST_F(ListAccessibilityTest, ReadsAsATableNamedAfterItsWindow) {
  EXPECT_EQ(Table().role(), QAccessible::Table);
  EXPECT_EQ(Table().text(QAccessible::Name), "numbers.bin");
  EXPECT_EQ(Cells().columnCount(), 2);
  EXPECT_EQ(Cells().columnDescription(0), "Row");
  EXPECT_EQ(Cells().columnDescription(1), "Sevens");
  // Three billion rows of two cells: as many rows as give every cell an int index.
  EXPECT_EQ(Cells().rowCount(), INT_MAX / 2);
  EXPECT_EQ(Table().childCount(), INT_MAX / 2 * 2);

  list_.SetRows(std::make_shared<CountingRows>(20));
  EXPECT_EQ(Cells().rowCount(), 20);
  EXPECT_EQ(Table().childCount(), 40);
  QAccessibleInterface* child = Table().child(7);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->text(QAccessible::Name), "#3");
  EXPECT_EQ(Table().indexOfChild(child), 7);
  EXPECT_EQ(child->parent(), &Table());
  EXPECT_EQ(Table().child(40), nullptr);
  const QRect cell = child->rect();
  EXPECT_EQ(Table().childAt(cell.center().x(), cell.center().y()), child);
}

TEST_F(ListAccessibilityTest, ACellReadsItsTextAndItsTooltip) {
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    QAccessibleInterface* sevens = Cells().cellAt(row, 1);
    EXPECT_EQ(sevens->role(), QAccessible::Cell);
    EXPECT_EQ(sevens->text(QAccessible::Name).toStdString(), "#" + std::to_string(row % 7));
    EXPECT_EQ(sevens->text(QAccessible::Description).toStdString(),
              "seven " + std::to_string(row % 7));
    EXPECT_EQ(NameAt(row, 0), std::to_string(row));
    EXPECT_EQ(Cells().cellAt(row, 0)->text(QAccessible::Description), "");
    EXPECT_FALSE(sevens->rect().isEmpty());
    EXPECT_FALSE(sevens->state().invisible);
  }
  QAccessibleTableCellInterface& cell = *Cells().cellAt(4, 1)->tableCellInterface();
  EXPECT_EQ(cell.rowIndex(), 4);
  EXPECT_EQ(cell.columnIndex(), 1);
  ASSERT_EQ(cell.columnHeaderCells().size(), 1);
  EXPECT_EQ(cell.columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(cell.columnHeaderCells()[0]->text(QAccessible::Name), "Sevens");
  // Out of sight: there, but not showing.
  EXPECT_TRUE(Cells().cellAt(5000, 0)->state().invisible);
  EXPECT_TRUE(Cells().cellAt(5000, 0)->rect().isEmpty());
  EXPECT_EQ(Cells().cellAt(0, 2), nullptr);
  EXPECT_EQ(Cells().cellAt(-1, 0), nullptr);
}

// Beyond the rows an int counts, the table's rows are a window that follows the list.
TEST_F(ListAccessibilityTest, TheRowsInSightAndTheSelectedRowAreExposedPastTwoToTheThirtyOne) {
  const RowIndex last = kThreeBillion - 1;
  list_.SetSelectedRowIndex(last);
  ASSERT_EQ(Cells().selectedRows().size(), 1);
  const int selected = Cells().selectedRows()[0];
  EXPECT_EQ(NameAt(selected, 0), "2999999999");
  EXPECT_TRUE(Cells().isRowSelected(selected));
  EXPECT_TRUE(Cells().cellAt(selected, 1)->state().selected);
  for (RowIndex row = list_.TopRow(); row <= last; ++row) {
    EXPECT_EQ(NameAt(static_cast<int>(row - WindowFirst()), 0), std::to_string(row));
  }

  // The rows in sight and the selected row three billion rows apart: the window holds the rows
  // in sight, and the selected row is still told by its cells.
  list_.ScrollToRow(0);
  EXPECT_EQ(WindowFirst(), 0);
  EXPECT_EQ(NameAt(3, 0), "3");
  EXPECT_TRUE(Cells().selectedRows().isEmpty());
  const QList<QAccessibleInterface*> cells = Cells().selectedCells();
  ASSERT_EQ(cells.size(), 2);
  EXPECT_EQ(cells[0]->text(QAccessible::Name), "2999999999");
  EXPECT_EQ(cells[1]->text(QAccessible::Name), "#3");
  EXPECT_EQ(cells[0]->tableCellInterface()->rowIndex(), -1);
  EXPECT_TRUE(cells[0]->tableCellInterface()->isSelected());

  // Assistive technology selects rows too.
  list_.ScrollToRow(2'500'000'000);
  const RowIndex first = WindowFirst();
  EXPECT_TRUE(Cells().selectRow(9));
  EXPECT_EQ(list_.SelectedRowIndex(), first + 9);
  EXPECT_TRUE(Cells().unselectRow(9));
  EXPECT_EQ(list_.SelectedRowIndex(), -1);
  EXPECT_FALSE(Cells().selectRow(-1));
}

TEST_F(ListAccessibilityTest, MovingTheSelectionFocusesTheNewRowsCell) {
  list_.SetFocusedCellColumn(1);
  Press(Qt::Key_Down);
  EXPECT_EQ(Announced(),
            (std::vector<Recorded>{{QAccessible::Focus, "#0"}, {QAccessible::Selection, "#0"}}));
  Press(Qt::Key_PageDown);
  const RowIndex row = list_.SelectedRowIndex();
  const std::string name = "#" + std::to_string(row % 7);
  EXPECT_EQ(Announced(), (std::vector<Recorded>{{QAccessible::SelectionRemove, "#0"},
                                                {QAccessible::Focus, name},
                                                {QAccessible::Selection, name}}));
  const int index = static_cast<int>(row - WindowFirst());
  EXPECT_TRUE(Cells().cellAt(index, 1)->state().focused);
  EXPECT_FALSE(Cells().cellAt(index, 0)->state().focused);
  // Several moves before control is back in the event loop tell of the last only.
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  const std::string two = "#" + std::to_string((row + 2) % 7);
  EXPECT_EQ(Announced(), (std::vector<Recorded>{{QAccessible::SelectionRemove, name},
                                                {QAccessible::Focus, two},
                                                {QAccessible::Selection, two}}));

  // Without the keyboard focus the selection moves, and the focus stays where it is.
  list_.Widget()->clearFocus();
  Settle();
  list_.SetSelectedRowIndex(0);
  EXPECT_EQ(Announced(), (std::vector<Recorded>{{QAccessible::SelectionRemove, two},
                                                {QAccessible::Selection, "#0"}}));
  // Coming back to the list, the focus goes to the selected row's cell.
  list_.SetFocus();
  const std::vector<Recorded> back = Announced();
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.front(), (Recorded{QAccessible::Focus, "#0"}));
}

// Left and Right move the focus among the selected row's cells, the whole row staying selected;
// rows selected at once (a match) give the focus to their first, which a screen reader reads.
TEST_F(ListAccessibilityTest, TheFocusMovesAmongTheCellsAndToTheFirstRowOfAMatch) {
  list_.SetFocusedCellColumn(1);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Settle();
  const std::vector<Recorded> first{{QAccessible::Focus, "1"}, {QAccessible::Selection, "1"}};
  const std::vector<Recorded> second{{QAccessible::Focus, "#1"}, {QAccessible::Selection, "#1"}};
  for (const auto& [key, told] : {std::pair{Qt::Key_Left, first},
                                  {Qt::Key_Left, first},
                                  {Qt::Key_Right, second},
                                  {Qt::Key_Right, second}}) {
    Press(key);
    EXPECT_EQ(Announced(), told);
    EXPECT_EQ(list_.SelectedRowIndex(), 1);
  }

  list_.SelectRange(20, 22);
  EXPECT_EQ(Announced(), (std::vector<Recorded>{{QAccessible::SelectionRemove, "#1"},
                                                {QAccessible::Focus, "#6"},
                                                {QAccessible::Selection, "#6"}}));
  EXPECT_TRUE(Cells().cellAt(static_cast<int>(20 - WindowFirst()), 1)->state().focused);
}

// As a window reads its bytes again: the rows removed, others given, the selection put back.
TEST_F(ListAccessibilityTest, RowsReadOtherwiseAnnounceTheCellsInSightThatChanged) {
  list_.SetSelectedRowIndex(2);
  Settle();
  list_.RemoveAllRows();
  list_.SetRows(std::make_shared<CountingRows>(kThreeBillion, "x"));
  list_.SetSelectedRowIndex(2);
  list_.ScrollToRow(0);
  const std::vector<Recorded> events = Announced();
  std::vector<Recorded> expected;  // the first seven rows in sight, one cell each
  for (int row = 0; row < 7; ++row) {
    expected.push_back({QAccessible::NameChanged, "#" + std::to_string(row) + "x"});
  }
  ASSERT_GE(events.size(), expected.size());
  EXPECT_EQ(std::vector<Recorded>(events.begin(), events.begin() + 7), expected);
  for (const Recorded& event : events) {
    EXPECT_EQ(event.type, QAccessible::NameChanged);  // no selection, no descriptions
    EXPECT_EQ(event.name.back(), 'x');                // only the cells that read otherwise
  }

  list_.SetRows(std::make_shared<CountingRows>(kThreeBillion, "x"));
  EXPECT_EQ(Announced(), std::vector<Recorded>{});  // the same texts: nothing to tell

  list_.SetRows(std::make_shared<CountingRows>(20));
  EXPECT_EQ(Announced(), (std::vector<Recorded>{{QAccessible::TableModelChanged, ""}}));
  EXPECT_EQ(Cells().rowCount(), 20);
}

// A table of billions of rows keeps the cells it was last asked for, a few screenfuls at most.
TEST_F(ListAccessibilityTest, CellsAreMadeOnRequestAndDropped) {
  QAccessibleInterface* inSight = Cells().cellAt(1, 1);
  EXPECT_EQ(Cells().cellAt(1, 1), inSight);
  const QAccessible::Id far = QAccessible::uniqueId(Cells().cellAt(100'000, 0));
  for (int row = 200'000; row < 205'000; ++row) Cells().cellAt(row, 0);
  EXPECT_EQ(QAccessible::accessibleInterface(far), nullptr);
  EXPECT_EQ(Cells().cellAt(1, 1), inSight);
}

}  // namespace
}  // namespace quillet
