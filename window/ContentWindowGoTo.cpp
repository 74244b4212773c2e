// Going to a position: typed in the find bar, or as digits typed in the list.
#include "content/loading/DocumentLoading.h"
#include "content/rows/TypedPosition.h"
#include "window/ContentWindow.h"

namespace quillet {

// A position past the end is refused where it was typed, with the file's size.
void ContentWindow::GoToTypedPosition() {
  const auto position = PositionOf(FindField().GetText().Bytes(), DigitGroupSeparator().Bytes());
  if (!position) return SayInFindBar("Not a position");
  const RowCount rows = ContentList().RowCount();
  if (*position >= static_cast<std::uint64_t>(rows)) {
    return SayInFindBar(Text("The file has ") + SizeText(rows));
  }
  const auto row = static_cast<RowIndex>(*position);
  ContentList().SelectRange(row, row);
  SayInFindBar(Text("Moved to ") + Format(row, "#,###"));
}

void ContentWindow::ContentList_Typed(const Text& typed, RowIndex row) {
  Text message = Text("Go to ") + typed;
  const Text separator = DigitGroupSeparator();
  // Digits still to come ("0x", "73,3") get no verdict yet.
  if (row < 0 && !StartsAPosition(typed.Bytes(), separator.Bytes())) {
    const auto position = PositionOf(typed.Bytes(), separator.Bytes());
    const RowCount rows = ContentList().RowCount();
    const bool pastEnd = position && *position >= static_cast<std::uint64_t>(rows);
    message = message + (pastEnd ? Text(": past the end, the file has ") + SizeText(rows)
                                 : Text(": no such position"));
  }
  ShowMessageUnderList(message, false);
}

}  // namespace quillet
