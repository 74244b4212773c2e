/*
 * Turns the list's change reports into accessibility events once control is back in the event
 * loop. Each report starts a zero-interval single-shot timer if it is not already running, so
 * every report made in one pass ends in a single Announce. RowsReplacing captures the text of the
 * cells in sight before the first change. Announce compares that capture with the present: it
 * sends name and description changes or a table reset, then selection and focus events, and
 * finally trims the table's cells.
 */
#include "platform/controls/ListAnnouncer.h"

#include <QAccessible>
#include <algorithm>

#include "platform/app/Failures.h"
#include "platform/controls/AccessibleEvents.h"
#include "platform/controls/ListAccessibleTable.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// Cell returns nullptr for rows out of range, so such targets are skipped.
void Send(QAccessibleInterface* target, QAccessible::Event type) {
  if (target == nullptr) return;
  QAccessibleEvent event(target, type);
  DeliverAccessibleEvent(event);
}

}  // namespace

ListAnnouncer::ListAnnouncer(DesktopListBox::View& view) : view_(view) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Guarded([this] { Announce(); }); });
}

void ListAnnouncer::SelectionChanged() { Schedule(); }

void ListAnnouncer::FocusMoved() {
  focusPending_ = true;
  Schedule();
}

// Only the first capture since the last Announce is kept, so before_ holds the rows as they were
// before a whole series of replacements; no capture is made while nobody listens, which spares
// reading every cell.
void ListAnnouncer::RowsReplacing(const ListRows& before) {
  if (!before_ && AccessibleEventsListened()) before_ = SightOf(before);
  Schedule();
}

// A running timer is left as it is, so further reports do not push Announce back.
void ListAnnouncer::Schedule() {
  if (!timer_.isActive()) timer_.start();
}

// Top and count are clamped to the given rows: with total 10, TopRow 8 and 5 rows in sight, the
// capture covers rows 8 and 9. Names and descriptions are stored row-major.
ListAnnouncer::Sight ListAnnouncer::SightOf(const ListRows& rows) const {
  Sight sight;
  sight.total = rows.Count();
  sight.top = std::min(view_.TopRow(), sight.total);
  sight.rows = std::min(view_.RowsInSight(), sight.total - sight.top);
  for (RowIndex row = sight.top; row < sight.top + sight.rows; ++row) {
    for (int column = 0; column < view_.ColumnCount(); ++column) {
      sight.names.push_back(ToQString(rows.SpokenCellText(row, column)));
      sight.descriptions.push_back(ToQString(rows.CellTooltip(row, column)));
    }
  }
  return sight;
}

void ListAnnouncer::Announce() {
  // Pending state is taken and cleared before the listener check, so changes made while nobody
  // listens are not announced later.
  const std::optional<Sight> before = std::exchange(before_, std::nullopt);
  const bool focusIn = std::exchange(focusPending_, false);
  const RowIndex selected = view_.FocusRow();
  const RowIndex previous = std::exchange(announcedSelection_, selected);
  if (!AccessibleEventsListened()) return;
  ListAccessibleTable* table = ListAccessibleTable::Of(view_);
  if (table == nullptr) return;
  if (before) AnnounceChangedCells(*table, *before);
  if (selected != previous || focusIn) AnnounceSelection(*table, previous, selected);
  table->DropCellsOutOfSight();
}

// Other rows altogether (another count) reset the table; the same rows read another way change
// the cells in sight that read otherwise.
void ListAnnouncer::AnnounceChangedCells(ListAccessibleTable& table, const Sight& before) {
  // A different count means other rows altogether: the table drops every cell and is reset instead
  // of cell events being sent.
  if (before.total != view_.Rows().Count()) {
    table.DropAllCells();
    QAccessibleTableModelChangeEvent reset(&table, QAccessibleTableModelChangeEvent::ModelReset);
    DeliverAccessibleEvent(reset);
    return;
  }
  const Sight now = SightOf(view_.Rows());
  const int columns = view_.ColumnCount();
  // Only rows in sight both before and now are compared. With before.top 100, now.top 102 and 3
  // columns, row 103 column 1 is entry 10 before and entry 4 now.
  const RowIndex from = std::max(before.top, now.top);
  const RowIndex to = std::min(before.top + before.rows, now.top + now.rows);
  RowCount changedRows = 0;
  for (RowIndex row = from; row < to; ++row) {
    bool changed = false;
    for (int column = 0; column < columns; ++column) {
      const auto was = static_cast<std::size_t>((row - before.top) * columns + column);
      const auto is = static_cast<std::size_t>((row - now.top) * columns + column);
      if (before.names[was] != now.names[is]) {
        Send(table.Cell(row, column), QAccessible::NameChanged);
        changed = true;
      }
      if (before.descriptions[was] != now.descriptions[is]) {
        Send(table.Cell(row, column), QAccessible::DescriptionChanged);
      }
    }
    // Only name changes count a row; a changed description alone does not.
    if (changed) ++changedRows;
  }
  view_.TellRowsReadOtherwise(changedRows);
}

// The cell that stands for the selected row takes the focus while the list has it, so that a
// screen reader reads the row as the user moves.
void ListAnnouncer::AnnounceSelection(ListAccessibleTable& table, RowIndex previous,
                                      RowIndex selected) {
  const int column = view_.FocusedCellColumn();
  // A focus move within the same row sends no SelectionRemove, only fresh focus and selection
  // events.
  if (previous >= 0 && previous != selected) {
    Send(table.Cell(previous, column), QAccessible::SelectionRemove);
  }
  if (selected < 0) return;
  QAccessibleInterface* cell = table.Cell(selected, column);
  if (view_.hasFocus()) Send(cell, QAccessible::Focus);
  Send(cell, QAccessible::Selection);
}

}  // namespace quillet
