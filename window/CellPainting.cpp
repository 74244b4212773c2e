#include "window/ContentWindow.h"

namespace quillet {

namespace {
constexpr Color kContinuationGrey = Color::FromRGB(0x999999);
// The grey alone is too faint to be seen against white (2.8:1) or a highlighted row: its mark is
// edged in a dark grey that stands out from both, and from which the grey stands out in turn.
constexpr Color kContinuationEdge = Color::FromRGB(0x333333);
constexpr std::int64_t kDecimalColumn = 1;
constexpr std::int64_t kCodePointColumn = 4;
}  // namespace

// The code point of a row that continues a character is drawn in grey, so the rows that start
// characters stand out in that column; so is the mark of a row whose bytes are still being read,
// or whose character in a set with state is not known yet.
bool ContentWindow::ContentList_PaintCellText(DesktopListBox& list, Graphics& g, std::int64_t row,
                                              std::int64_t column, std::int64_t x, std::int64_t y) {
  const bool pending = column == kDecimalColumn && RowPending(row);
  if (!pending && (column != kCodePointColumn || !list.RowTagAt(row))) return false;
  g.SetForeColor(kContinuationGrey);
  const Text text = list.CellTextAt(row, column);
  if (pending) {
    g.DrawString(text, static_cast<double>(x), static_cast<double>(y), 0, false);
  } else {
    g.DrawOutlinedString(text, static_cast<double>(x), static_cast<double>(y), kContinuationEdge);
  }
  return true;
}

}  // namespace quillet
