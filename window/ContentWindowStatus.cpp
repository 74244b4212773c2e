// The line under the list: the file's size, and beside it the counts or what the window has to
// say, wrapped onto more lines where the width is short.
#include <algorithm>

#include "window/ContentWindow.h"

namespace quillet {
namespace {

constexpr int kMargin = 20;
constexpr int kGap = 6;
constexpr int kLineHeight = 20;
// Past this, the list would lose too much of its height: the rest shows in the tooltip.
constexpr int kMostLines = 4;

}  // namespace

void ContentWindow::ShowSize(const Text& size) {
  SizeLabel().SetText(size);
  ArrangeStatusLine();
}

// The size takes what its text needs (up to half the width), the counts the rest, on as many
// lines as they take; the list, the find bar and the change warning above them give up the room.
void ContentWindow::ArrangeStatusLine() {
  const int width = Width();
  const int sizeWidth = std::min(SizeLabel().TextWidth() + 2, (width - 2 * kMargin) / 2);
  const int countsLeft = kMargin + sizeWidth + kGap;
  const int countsWidth = std::max(width - kMargin - countsLeft, 0);
  // The counts' first line level with the size's.
  const int lineOffset = std::max((kLineHeight - CountsLabel().LineHeight()) / 2, 0);
  const int countsHeight =
      std::min(CountsLabel().HeightFor(countsWidth), kMostLines * CountsLabel().LineHeight());
  const int height = std::max(kLineHeight, lineOffset + countsHeight);
  if (const int grown = height - statusHeight_; grown != 0) {
    DesktopListBox& list = ContentList();
    // The program, not the user, makes the list shorter (the counts end and take more lines): a
    // selected row in sight stays in sight.
    const RowIndex selected = list.SelectedRowIndex();
    const bool selectedInSight = selected >= 0 && list.IsRowWhollyInSight(selected);
    list.MoveTo(list.Left(), list.Top(), list.Width(), list.Height() - grown);
    if (selectedInSight) list.ShowRow(selected);
    MoveFindBarBy(-grown);
    MoveChangeWarningBy(-grown);
    statusHeight_ = height;
  }
  const int top = Height() - 1 - height;
  SizeLabel().MoveTo(kMargin, top, sizeWidth, kLineHeight);
  CountsLabel().MoveTo(countsLeft, top + lineOffset, countsWidth, height - lineOffset);
}

}  // namespace quillet
