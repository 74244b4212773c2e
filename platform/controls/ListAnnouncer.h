#pragma once

#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

#include "platform/controls/DesktopListBox.h"

namespace quillet {

class ListAccessibleTable;

// Tells assistive technology what changed in a list: a new selection (the focus and the
// selection move to the selected row's cell) and cells in sight that read otherwise. The list
// reports each change as it makes it; the announcer compares what the list shows with what it
// last told once control is back in the event loop, so the passing states of a change made in
// steps (the rows removed, then others given, the selection put back) are never announced.
class ListAnnouncer {
 public:
  explicit ListAnnouncer(DesktopListBox::View& view);

  void SelectionChanged();
  // The list took the keys, or the focus moved to another cell of the selected row.
  void FocusMoved();
  // Called before the rows give way to others, with the rows still shown.
  void RowsReplacing(const ListRows& before);

 private:
  // What the cells in sight read, row after row.
  struct Sight {
    RowIndex top = 0;
    RowCount rows = 0;
    RowCount total = 0;
    std::vector<QString> names;
    std::vector<QString> descriptions;
  };

  void Schedule();
  void Announce();
  void AnnounceChangedCells(ListAccessibleTable& table, const Sight& before);
  void AnnounceSelection(ListAccessibleTable& table, RowIndex previous, RowIndex selected);
  Sight SightOf(const ListRows& rows) const;

  DesktopListBox::View& view_;
  QTimer timer_;
  RowIndex announcedSelection_ = -1;
  bool focusPending_ = false;
  std::optional<Sight> before_;  // since the first change of the rows not yet announced
};

}  // namespace quillet
