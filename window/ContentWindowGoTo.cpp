// Going to a position: typed in the find bar, or as digits typed in the list.
#include <chrono>

#include "content/loading/DocumentLoading.h"
#include "window/ContentWindow.h"
#include "window/PositionEntry.h"

namespace quillet {
namespace {

// How long what the typed digits lead to stays in place of the counts.
constexpr std::chrono::milliseconds kTypedMessageTime(4000);

}  // namespace

// A position past the end is refused where it was typed, with the file's size.
void ContentWindow::GoToTypedPosition() {
  const auto position = PositionOf(FindField().GetText().Bytes());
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
  if (row < 0) {
    const auto position = PositionOf(typed.Bytes());
    const RowCount rows = ContentList().RowCount();
    const bool pastEnd = position && *position >= static_cast<std::uint64_t>(rows);
    message = message + (pastEnd ? Text(": past the end, the file has ") + SizeText(rows)
                                 : Text(": no such position"));
  }
  CountsLabel().SetPieces({{message, {}}}, Text());
  typedMessageShown_ = true;
  const std::uint64_t shown = ++messages_;
  CallLater(kTypedMessageTime, [this, shown] {
    if (shown != messages_) return;
    typedMessageShown_ = false;
    ShowCounts();
  });
}

}  // namespace quillet
