// What the file holds at a glance: the characters of each kind, counted in the background, each
// count a way to the first of its kind.
#include <chrono>
#include <string>
#include <vector>

#include "content/search/CountJob.h"
#include "content/search/FindJob.h"
#include "window/ContentWindow.h"

namespace quillet {
namespace {

constexpr std::chrono::milliseconds kCountInterval(25);
// How long a message stays in place of the counts.
constexpr std::chrono::milliseconds kMessageTime(4000);

struct CountedKind {
  KindTally KindCounts::*tally;
  FindChoice choice;
  const char* one;
  const char* many;
};

// In the order they are shown; invalid characters, the reason for most looks, always are.
constexpr CountedKind kCounted[] = {
    {&KindCounts::invalid, FindChoice::kInvalid, "invalid", "invalid"},
    {&KindCounts::invisible, FindChoice::kInvisible, "invisible", "invisible"},
    {&KindCounts::controls, FindChoice::kControl, "control", "controls"},
    {&KindCounts::nonAscii, FindChoice::kNonAscii, "non-ASCII", "non-ASCII"},
    {&KindCounts::byteOrderMarks, FindChoice::kByteOrderMark, "byte-order mark",
     "byte-order marks"},
};

std::vector<DesktopLinkLabel::Piece> PiecesOf(const KindCounts& counts) {
  std::vector<DesktopLinkLabel::Piece> pieces;
  for (const CountedKind& kind : kCounted) {
    const std::uint64_t characters = (counts.*kind.tally).characters;
    if (characters == 0 && kind.choice != FindChoice::kInvalid) continue;
    const Text text = Format(static_cast<std::int64_t>(characters), "#,###") + Text(" ") +
                      Text(characters == 1 ? kind.one : kind.many);
    const std::string link =
        characters == 0 ? std::string() : std::to_string(RowOfFindChoice(kind.choice));
    pieces.push_back({text, link});
  }
  return pieces;
}

}  // namespace

// Counting starts anew for every reading of the bytes; the one before stops. A count that ends
// by the first look shows no progress.
void ContentWindow::CountKinds() {
  counts_.reset();
  ShowCounts();
  count_ = std::make_unique<CountJob>(rows_);
  const std::uint64_t counting = ++countings_;
  CallLater(kCountInterval, [this, counting] { ShowCountProgress(counting); });
}

void ContentWindow::ShowCountProgress(std::uint64_t counting) {
  if (counting != countings_ || count_ == nullptr) return;
  if (IsClosed()) {
    count_.reset();  // stops counting now, not once the window is destroyed
    return;
  }
  if (count_->Done()) {
    const std::string failure = count_->Failure();
    if (!count_->Stopped() && failure.empty()) counts_ = count_->Counts();
    count_.reset();
    if (!failure.empty()) return ShowInCounts({{Text(failure), {}}});
    return ShowCounts();
  }
  const auto percent = static_cast<std::int64_t>(count_->Progress() * 100);
  if (!messageShown_) {
    ShowInCounts({{Text("Counting… ") + Str(percent) + Text(" %"), {}}});
  }
  CallLater(kCountInterval, [this, counting] { ShowCountProgress(counting); });
}

// A message keeps its place for its time, or until the next; the counts come back after it.
void ContentWindow::ShowCounts() {
  if (messageShown_) return;
  ShowInCounts(counts_ ? PiecesOf(*counts_) : std::vector<DesktopLinkLabel::Piece>{});
}

void ContentWindow::ShowMessageUnderList(const Text& message, bool lasting) {
  CountsLabel().SetPieces({{message, {}}}, Text());
  ArrangeStatusLine();
  messageShown_ = true;
  const std::uint64_t shown = ++messages_;
  if (lasting) return;
  CallLater(kMessageTime, [this, shown] {
    if (shown != messages_) return;
    messageShown_ = false;
    ShowCounts();
  });
}

// A file read where it is needed says so first: its size label has no room for it. The size of
// a selection of several rows comes last, so that the counts stay where they are as it changes.
void ContentWindow::ShowInCounts(std::vector<DesktopLinkLabel::Piece> pieces) {
  if (!selectionSize_.IsEmpty()) pieces.push_back({selectionSize_, {}});
  if (demand_ != nullptr) pieces.insert(pieces.begin(), {Text("Read as needed"), {}});
  CountsLabel().SetPieces(pieces, Text(" · "));
  ArrangeStatusLine();
}

// As the user would: the kind chosen in the find bar, found from the start of the file.
void ContentWindow::FindFirstOfKind(FindChoice choice) {
  FindChoicePopupMenu().SetSelectedRowIndex(RowOfFindChoice(choice));
  ContentList().SetSelectedRowIndex(-1);
  Find(FindDirection::kForward);
}

}  // namespace quillet
