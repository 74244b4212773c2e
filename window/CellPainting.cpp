#include "window/ContentWindow.h"

namespace quillet {

namespace {
constexpr Color kContinuationGrey = Color::FromRGB(0x999999);
constexpr std::int64_t kCodePointColumn = 4;
}  // namespace

// The code point of a row that continues a character is drawn in grey, so the rows that start
// characters stand out in that column.
bool ContentWindow::ContentList_PaintCellText(DesktopListBox& list, Graphics& g, std::int64_t row,
                                              std::int64_t column, std::int64_t x, std::int64_t y) {
  if (column != kCodePointColumn) return false;
  if (!list.RowTagAt(row)) return false;
  g.SetForeColor(kContinuationGrey);
  const Text text = list.CellTextAt(row, kCodePointColumn);
  g.DrawString(text, static_cast<double>(x), static_cast<double>(y), 0, false);
  return true;
}

}  // namespace quillet
