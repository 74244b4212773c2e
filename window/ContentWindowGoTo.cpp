// Going to a position or a line typed in the find bar, or to a position typed as digits in the
// list.
#include "content/loading/DocumentLoading.h"
#include "content/rows/TypedPosition.h"
#include "platform/Exceptions.h"
#include "window/ContentWindow.h"

namespace quillet {

// A position past the end is refused where it was typed, with the file's size.
void ContentWindow::GoToTypedPosition() {
  const Text typed = FindField().GetText();
  const Text separator = DigitGroupSeparator();
  if (const auto line = LineNumberOf(typed.Bytes(), separator.Bytes())) return GoToLine(*line);
  const auto position = PositionOf(typed.Bytes(), separator.Bytes());
  if (!position) return SayInFindBar("Not a position");
  const RowCount rows = ContentList().RowCount();
  if (*position >= static_cast<std::uint64_t>(rows)) {
    return SayInFindBar(Text("The file has ") + SizeText(rows));
  }
  const auto row = static_cast<RowIndex>(*position);
  ContentList().SelectRange(row, row);
  SayInFindBar(Text("Moved to ") + Format(row, "#,###"));
}

// A line past the last is refused as a position past the end is, with the file's lines. The
// rows where the line starts are read at once, a chunk of them at most.
void ContentWindow::GoToLine(std::uint64_t line) {
  if (line == 0) return SayInFindBar("Lines are counted from 1");
  if (lines_ == nullptr) {
    return SayInFindBar(reading_ || IsCounting()
                            ? "The lines are still being counted"
                            : "The lines are unknown: the file could not be read through");
  }
  try {
    const std::optional<RowIndex> row = lines_->RowOfLine(*rows_, line);
    if (!row) {
      const auto lines = static_cast<std::int64_t>(lines_->Lines(*rows_));
      return SayInFindBar(Text("The file has ") + Format(lines, "#,###") +
                          Text(lines == 1 ? " line" : " lines"));
    }
    ContentList().SelectRange(*row, *row);
    // As a position gone to: the line is under the list, and the bar has no room for both.
    SayInFindBar(Text("Moved to ") + Format(*row, "#,###"));
  } catch (const IOException& failure) {
    SayInFindBar(Text(failure.Message()));
  }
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
