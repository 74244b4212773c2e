// What the file holds at a glance: the characters of each kind, counted in the background, each
// count a way to the first of its kind.
#include <chrono>
#include <string>
#include <vector>

#include "content/search/CountJob.h"
#include "content/search/FindJob.h"
#include "content/search/KindTable.h"
#include "platform/Exceptions.h"
#include "window/CharsetHint.h"
#include "window/ContentWindow.h"

namespace quillet {
namespace {

constexpr std::chrono::milliseconds kCountInterval(25);
// The links of the counts line that are no kind's.
constexpr const char* kHintLink = "hint";
constexpr const char* kBackLink = "back";
// How long a message stays in place of the counts.
constexpr std::chrono::milliseconds kMessageTime(4000);
// Before the counts have indexed the lines, a row's line is counted up to from the start only
// this near it (line ends go at about 6 GB/s): a few milliseconds as often as the selection
// moves, some tens once where a search found.
constexpr RowIndex kFollowedCountedUpTo = RowIndex{16} << 20;
constexpr RowIndex kFoundCountedUpTo = RowIndex{256} << 20;

// The counts, and the bytes left out of them because they could not be read.
std::vector<DesktopLinkLabel::Piece> PiecesOf(const KindCounts& counts, std::int64_t unreadable) {
  std::vector<DesktopLinkLabel::Piece> pieces;
  if (unreadable > 0) {
    pieces.push_back({Format(unreadable, "#,###") +
                          Text(unreadable == 1 ? " byte unreadable" : " bytes unreadable"),
                      {}});
  }
  // Invalid characters, the reason for most looks, are always shown.
  for (std::size_t i = 0; i < kKindTable.size(); ++i) {
    const KindEntry& kind = kKindTable[i];
    const std::uint64_t characters = (counts.*kind.tally).characters;
    if (characters == 0 && kind.kind != kInvalid) continue;
    const Text text = Format(static_cast<std::int64_t>(characters), "#,###") + Text(" ") +
                      Text(characters == 1 ? kind.one : kind.many);
    const std::string link =
        characters == 0 ? std::string() : std::to_string(RowOfFindChoice(FindChoiceOfKind(i)));
    pieces.push_back({text, link});
  }
  return pieces;
}

}  // namespace

// Counting starts anew for every reading of the bytes; the one before stops. A count that ends
// by the first look shows no progress.
void ContentWindow::CountKinds() {
  counts_.reset();
  lines_.reset();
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
  ShowPacedRows();
  if (count_->Done()) {
    const std::string failure = count_->Failure();
    if (!count_->Stopped() && failure.empty()) {
      counts_ = count_->Counts();
      lines_ = count_->Lines();
      unreadable_ = count_->UnreadableBytes();
      likely_ = count_->Likely();
    }
    count_.reset();
    if (!failure.empty()) return ShowInCounts({{Text(failure), {}}});
    GoBackToKeptPlace();
    ContentList_SelectionChanged();  // its line may be known now
    return ShowCounts();
  }
  const auto percent = static_cast<std::int64_t>(count_->Progress() * 100);
  if (!messageShown_) {
    std::vector<DesktopLinkLabel::Piece> pieces{
        {Text("Counting… ") + Str(percent) + Text(" %"), {}}};
    AddHint(pieces);
    ShowInCounts(pieces);
  }
  CallLater(kCountInterval, [this, counting] { ShowCountProgress(counting); });
}

// A message keeps its place for its time, or until the next; the counts come back after it.
// With them, the set the bytes look like when the one read shows invalid characters, or the way
// back after the hint switched sets.
void ContentWindow::ShowCounts() {
  if (messageShown_) return;
  std::vector<DesktopLinkLabel::Piece> pieces;
  if (counts_) {
    pieces = PiecesOf(*counts_, unreadable_);
    AddHint(pieces);
  }
  ShowInCounts(pieces);
}

// The hint is given as soon as the counts so far show invalid characters and a sample of the
// bytes tells the set they are likely in; the counts of the whole file confirm or withdraw it.
std::optional<CharsetHint> ContentWindow::Hint() const {
  const TextEncoding* current = EncodingFromWindow();
  if (current == nullptr) return std::nullopt;
  if (counts_) return HintFor(counts_->invalid.characters, true, likely_, *current);
  if (count_ == nullptr) return std::nullopt;
  const CountJob::SoFar soFar = count_->CountedSoFar();
  return HintFor(soFar.invalid, false, soFar.likely, *current);
}

// The hint with its evidence as the tooltip, or else the way back to the set it switched from.
void ContentWindow::AddHint(std::vector<DesktopLinkLabel::Piece>& pieces) {
  const auto hint = Hint();
  if (hint) {
    pieces.push_back({hint->text, kHintLink});
  } else if (hintedFrom_) {
    pieces.push_back({Text("Back to ") + ShownName(*hintedFrom_), kBackLink});
  }
  CountsLabel().SetTooltip(hint ? hint->evidence : Text());
}

void ContentWindow::FollowCountsLink(const std::string& link) {
  if (link != kHintLink && link != kBackLink)
    return FindFirstOfKind(FindChoiceAt(std::stoll(link)));
  const auto hint = Hint();
  const TextEncoding* target = link == kHintLink && hint ? hint->encoding : hintedFrom_;
  if (target == nullptr) return;
  hintedFrom_ = link == kHintLink ? EncodingFromWindow() : nullptr;
  UseCharacterSet(*target);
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
// a selection of several rows and the place of its first row come last, so that the counts stay
// where they are as it changes.
void ContentWindow::ShowInCounts(std::vector<DesktopLinkLabel::Piece> pieces) {
  if (!selectionSize_.IsEmpty()) pieces.push_back({selectionSize_, {}});
  if (!selectionPlace_.IsEmpty()) pieces.push_back({selectionPlace_, {}});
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

// A line is known from the index the counts build, or before they end from a count up to a row
// near the start of a file held in memory (line ends go sixteen bytes at a time), through rows in
// memory alone: a file read where it is needed is not read for it. A byte within a character
// lies where the character starts, as quillet-dump's rows have it.
std::optional<LinePosition> ContentWindow::LineOf(RowIndex row, PlaceUse use) const {
  if (rows_ == nullptr || row < 0) return std::nullopt;
  const std::vector<Stretch> around = StretchesOf(row, row);
  if (around.empty()) return std::nullopt;
  const ContentRows& held = *around.front().rows;
  const RowIndex start = held.Tag(row) ? held.CharacterAt(row).first : row;
  const ContentRows& reading = rows_->Reading();
  LineCounter counter(reading.Encoding(), !reading.BigEndian());
  if (lines_ != nullptr && start < lines_->End()) {
    counter = lines_->CounterFor(start);
  } else if (demand_ != nullptr ||
             start >= (use == PlaceUse::kFound ? kFoundCountedUpTo : kFollowedCountedUpTo)) {
    return std::nullopt;
  }
  const std::vector<Stretch> stretches = StretchesOf(counter.Counted(), start);
  if (stretches.empty()) return std::nullopt;
  for (auto stretch = stretches.begin(); stretch + 1 < stretches.end(); ++stretch) {
    counter.PassTo(*stretch->rows, stretch->end);
  }
  return counter.At(*stretches.back().rows, start);
}

// Short as compilers write it, for the find bar at the window's design size; in full under the
// list and in the tooltips.
Text ContentWindow::PlaceOf(RowIndex row, PlaceUse use) const {
  const std::optional<LinePosition> place = LineOf(row, use);
  if (!place) return Text("line unknown yet");
  const Text line = Text("line ") + Format(static_cast<std::int64_t>(place->line), "#,###");
  const auto column = static_cast<std::int64_t>(place->column);
  if (use == PlaceUse::kFound) return line + Text(":") + Str(column);
  return line + Text(", column ") + Format(column, "#,###");
}

}  // namespace quillet
