// The window's content: loading the file, choosing the character set and filling the list.
#include <algorithm>
#include <chrono>
#include <utility>

#include "app/LocalizedTexts.h"
#include "content/loading/ArrivingRows.h"
#include "content/loading/DemandRows.h"
#include "content/loading/DocumentLoading.h"
#include "content/loading/DocumentOpening.h"
#include "content/loading/FileRowSource.h"
#include "content/rows/ContentRows.h"
#include "content/rows/EncodingChoice.h"
#include "platform/app/Failures.h"
#include "window/ContentWindow.h"
#include "window/PlacedRows.h"

namespace quillet {
namespace {

// A read that ends within this shows no progress: the window simply appears filled. Short, as
// the interface waits meanwhile.
constexpr std::chrono::milliseconds kBlink(30);
// Rows the list shows at most, read first where the user goes.
constexpr std::int64_t kRowsInSight = 512;
// Often enough that the rows follow the end of the read closely.
constexpr std::chrono::milliseconds kProgressInterval(25);
// How soon a change the read's watch has seen is told.
constexpr std::chrono::milliseconds kWatchInterval(250);

// "1,234 bytes"; for a file that changed while it was read, how much of it was read.
Text ReadSizeText(std::int64_t read, std::int64_t length, bool changed) {
  if (!changed || read == length) return SizeText(read);
  return Format(read, "#,###,###,###") + Text(" of ") + SizeText(length) + Text(" read");
}

}  // namespace

// The title is the file's from the start, so that a window still reading says what it reads.
void ContentWindow::Initialize(const FolderItem& file) {
  SetTitle(file.Name());
  file_ = file;
  reading_ = true;
  StartOpening(false);
}

void ContentWindow::Reopen() {
  keptPlace_ = PlaceToKeep();
  StartOpening(true);
}

std::optional<ContentWindow::KeptPlace> ContentWindow::PlaceToKeep() const {
  const DesktopListBox& list = ContentList();
  const RowIndex first = list.SelectionFirst();
  if (first < 0 || lines_ == nullptr) return std::nullopt;
  const std::optional<LinePosition> place = LineOf(first, PlaceUse::kFound);
  if (!place) return std::nullopt;
  return KeptPlace{*place, list.SelectionLast() - first, first - list.TopRow(), first};
}

// A selection the user moved since the reload stays where it is; a line that is gone leaves the
// selection at its position.
void ContentWindow::GoBackToKeptPlace() {
  const std::optional<KeptPlace> kept = std::exchange(keptPlace_, std::nullopt);
  DesktopListBox& list = ContentList();
  if (!kept || lines_ == nullptr || list.SelectionFirst() != kept->row) return;
  std::optional<RowIndex> row;
  try {
    row = lines_->RowAt(*rows_, kept->place);
  } catch (const IOException&) {
    return;
  }
  if (!row) return;
  list.SelectRange(*row, std::min(*row + kept->selectedRows, list.RowCount() - 1));
  list.ScrollToRow(std::max<RowIndex>(*row - kept->rowsAbove, 0));
}

// A file that opens in a blink fills the window at once; one that takes longer (a hung network
// mount) leaves it answering meanwhile, saying so under the list.
void ContentWindow::StartOpening(bool again) {
  openingStarted_ = std::chrono::steady_clock::now();
  try {
    opening_ = std::make_unique<DocumentOpening>(*file_);
  } catch (...) {
    return FailOpening(again, std::current_exception());
  }
  if (opening_->Finished(kBlink)) return ShowOpened(again);
  if (!again) ShowSize(Text("Opening…"));
  SetWaitCursor(true);
  CallLater(kProgressInterval, [this, again] { WaitForOpening(again); });
}

void ContentWindow::WaitForOpening(bool again) {
  if (opening_ == nullptr) return;  // taken by another wait (Reopen pressed twice)
  if (IsClosed()) {
    opening_.reset();  // abandons the opening: its thread closes what it opens
    return;
  }
  if (!opening_->Finished()) {
    CallLater(kProgressInterval, [this, again] { WaitForOpening(again); });
    return;
  }
  SetWaitCursor(false);
  ShowOpened(again);
}

void ContentWindow::ShowOpened(bool again) {
  OpenedDocument opened;
  try {
    opened = std::exchange(opening_, nullptr)->Result();
  } catch (...) {
    return FailOpening(again, std::current_exception());
  }
  if (again) {
    ShowChangeWarning(false);
    keepEncoding_ = true;
    // Whatever had them (the Reopen button, now hidden, or the find bar), the keys go back to
    // the rows read again.
    ContentList().SetFocus();
  }
  StartReading(std::move(opened));
}

// A file read again that cannot be read any more is reported, and the window keeps what it
// shows.
void ContentWindow::FailOpening(bool again, std::exception_ptr failure) {
  if (!again) return Refuse(failure);
  keptPlace_.reset();
  MessageBox("Error accessing file.", Title() + Text(" — ") + FailureReason(failure));
}

void ContentWindow::ReopenButton_Pressed(DesktopButton&) { Reopen(); }

void ContentWindow::StartReading(OpenedDocument opened) {
  const std::uint64_t reading = ++readings_;  // what still shows the read before ends
  read_ = std::move(opened.read);
  demand_ = std::move(opened.demand);
  reading_ = true;
  arriving_.reset();
  if (demand_ != nullptr) {
    data = Text();
    ShowSize(SizeText(demand_->File()->Length()));
    ShowDemandedRows(reading);
    return;
  }
  // The opening and the read share one blink.
  const auto waited = std::chrono::steady_clock::now() - openingStarted_;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(kBlink - waited);
  if (read_->Finished(std::max(left, std::chrono::milliseconds(0)))) {
    ShowReadDocument();
    return;
  }
  SetWaitCursor(true);
  ShowReadProgress(reading);
}

// The first block tells the character set and the byte order; after it, each block that comes
// in shows its rows, for as long as the window is open.
void ContentWindow::ShowDemandedRows(std::uint64_t reading) {
  if (reading != readings_) return;
  if (IsClosed()) {
    demand_.reset();  // abandons the reads still asked for
    return;
  }
  if (reading_) {
    const auto first = demand_->Find(0);
    if (first != nullptr && first->bytes.IsEmpty() && !first->failure.empty()) {
      return Refuse(std::make_exception_ptr(IOException(first->failure)));
    }
    if (first != nullptr) {
      reading_ = false;
      lowByteFirst_ = FileSlice::Whole(first->bytes).lowByteFirst;
      if (!keepEncoding_) SetTextEncodingPopupMenuTo(&quillet::SuggestedEncoding(first->bytes));
      keepEncoding_ = true;
      FillContentList();
      WatchForChanges(reading);
    }
  } else if (const auto arrivals = static_cast<std::int64_t>(demand_->Arrivals());
             arrivals != arrivedShown_) {
    arrivedShown_ = arrivals;
    ContentList().RedrawRows();
    ContentList_SelectionChanged();  // its characters can be counted once its rows are in
  }
  CallLater(kProgressInterval, [this, reading] { ShowDemandedRows(reading); });
}

void ContentWindow::ShowReadProgress(std::uint64_t reading) {
  if (reading != readings_) return;
  if (IsClosed()) {
    read_.reset();  // abandons the read: its thread frees the bytes, not once the window goes
    return;
  }
  if (read_->Finished()) {
    SetWaitCursor(false);
    ShowReadDocument();
    return;
  }
  ShowArrivedRows();
  ShowSize(Text("Reading… ") + Str(read_->Percent()) + Text(" %"));
  CallLater(kProgressInterval, [this, reading] { ShowReadProgress(reading); });
}

void ContentWindow::ShowArrivedRows() {
  const std::shared_ptr<const ArrivedBlocks> arrived = read_->Arrived();
  if (arriving_ == nullptr) {
    // The first bytes tell the character set; a file of the kernel's has no size to show.
    if (read_->Length() == 0 || !arrived->Holds(0, ArrivedBlocks::kBlock)) return;
    data = read_->Bytes();
    arriving_ = arrived;
    if (!keepEncoding_) SetTextEncodingPopupMenuTo(&SuggestedEncoding());
    keepEncoding_ = true;
    FillContentList();
    SetWaitCursor(false);
  }
  // From a little before the top row: the bytes before a row tell how it reads.
  const RowIndex top = std::max<RowIndex>(ContentList().TopRow() - 16, 0);
  if (!arrived->Holds(top, top + kRowsInSight)) read_->ReadFirst(top);
  if (arrived->ArrivedBytes() != arrivedShown_) {
    arrivedShown_ = arrived->ArrivedBytes();
    ContentList().RedrawRows();
    ContentList_SelectionChanged();
  }
}

// Any failure from here on, a full memory as much as an unreadable file, closes the window
// rather than leave it half built.
void ContentWindow::ShowReadDocument() {
  reading_ = false;
  arriving_.reset();
  try {
    // A read whole that found memory short or a range it could not read goes on where needed,
    // keeping the character set and the place.
    if (const auto file = read_->AsNeeded()) return StartReading(ReadAsNeeded(file));
    data = read_->Result();
    if (!keepEncoding_) SetTextEncodingPopupMenuTo(&SuggestedEncoding());
    keepEncoding_ = true;
    FillContentList();
    ShowSize(ReadSizeText(data.Length(), read_->Length(), read_->Changed()));
  } catch (...) {
    Refuse(std::current_exception());
    return;
  }
  WatchForChanges(readings_);
}

bool ContentWindow::RowPending(RowIndex row) const {
  if (arriving_ != nullptr) return !ArrivingRows::Arrived(*arriving_, row, row);
  return paced_ != nullptr && !paced_->Knows(row);
}

std::size_t ContentWindow::PlacesKept() const {
  if (paced_ != nullptr) return paced_->PlacesKept();
  return blockStarts_ != nullptr ? blockStarts_->Kept() : 0;
}

void ContentWindow::ShowPacedRows() {
  if (PlacesKept() == placesShown_) return;
  placesShown_ = PlacesKept();
  ContentList().RedrawRows();
  ContentList_SelectionChanged();
}

void ContentWindow::WatchForChanges(std::uint64_t reading) {
  if (reading != readings_ || IsClosed() || (read_ == nullptr && demand_ == nullptr)) return;
  if (read_ != nullptr ? read_->Changed() : demand_->File()->Changed()) {
    ShowChangeWarning(true);
    return;
  }
  CallLater(kWatchInterval, [this, reading] { WatchForChanges(reading); });
}

void ContentWindow::Refuse(std::exception_ptr failure) {
  reading_ = false;
  arriving_.reset();
  paced_.reset();
  blockStarts_.reset();
  read_.reset();
  demand_.reset();
  data = Text();
  Guarded([&] {
    // Only the message shows: no empty window stays behind it.
    Hide();
    MessageBox("Error accessing file.", Title() + Text(" — ") + FailureReason(failure));
  });
  Close();
}

const TextEncoding& ContentWindow::SuggestedEncoding() const {
  return quillet::SuggestedEncoding(data);
}

void ContentWindow::SetTextEncodingPopupMenuTo(const TextEncoding* encoding) {
  if (encoding == nullptr) throw NilObjectException("No character set to select.");
  if (const auto entry = EntryForSuggestion(*encoding))
    TextEncodingPopupMenu().SelectRowWithText(*entry);
}

const TextEncoding* ContentWindow::EncodingFromWindow() const {
  if (TextEncodingPopupMenu().SelectedRowIndex() < 0) return otherEncoding_;
  return EncodingForEntry(TextEncodingPopupMenu().SelectedRowText());
}

void ContentWindow::TextEncodingPopupMenu_SelectionChanged(DesktopPopupMenu& popup,
                                                           const DesktopMenuItem&) {
  if (popup.SelectedRowIndex() >= 0) {
    otherEncoding_ = nullptr;
    popup.SetTooltip(Text());  // it named the other set
  }
  FillContentList();
  FindChoiceChanged();  // text is now looked for in the new set
}

void ContentWindow::FillContentList() {
  const TextEncoding* encoding = EncodingFromWindow();
  if (encoding == nullptr) throw NilObjectException("The popup names no character set.");
  DesktopListBox& list = ContentList();
  // Another reading of the same bytes keeps the user's place: the same rows in sight, the same
  // row selected.
  const RowIndex top = list.TopRow();
  const RowIndex first = list.SelectionFirst();
  const RowIndex last = list.SelectionLast();
  // A search in the old reading would find the old kinds; one still waiting for the read to end
  // goes on waiting.
  const auto pendingFind = std::exchange(pendingFind_, std::nullopt);
  StopFinding();
  list.RemoveAllRows();
  for (int column = 0; column < 3; ++column) {
    list.SetColumnAlignment(column, DesktopListBox::Alignment::Right);
    list.SetColumnAlignmentOffset(column, -20);
    list.SetColumnSortType(column, DesktopListBox::SortType::NotSortable);
  }
  for (int column : {3, 4}) {
    list.SetColumnAlignment(column, DesktopListBox::Alignment::Center);
    list.SetColumnSortType(column, DesktopListBox::SortType::NotSortable);
  }
  lines_.reset();  // they were the old reading's
  paced_.reset();
  blockStarts_.reset();
  placesShown_ = 0;
  std::shared_ptr<const ListRows> shown;
  if (demand_ != nullptr) {
    const SpaceNames names = LocalizedSpaceNames();
    // The count reads on from the start, keeping where the rows of each block it passes start:
    // rows far from those in the cache are known once it has passed them.
    if (encoding->GetKind() == TextEncoding::Kind::Converter) {
      blockStarts_ = std::make_shared<BlockStarts>(*encoding, demand_->File()->Length());
    }
    rows_ = std::make_shared<FileRowSource>(demand_->File(), *encoding, names, lowByteFirst_,
                                            blockStarts_);
    shown = std::make_shared<DemandRows>(demand_, *encoding, names, lowByteFirst_, blockStarts_);
  } else {
    auto rows = std::make_shared<const ContentRows>(data, *encoding, LocalizedSpaceNames());
    rows_ = std::make_shared<HeldRows>(rows);
    if (arriving_ != nullptr) {
      shown = std::make_shared<ArrivingRows>(std::move(rows), arriving_);
    } else if (encoding->Stateful()) {
      // The interface never reads far: the count reads on from the start meanwhile, keeping
      // places that tell the rows it passes.
      paced_ = rows->Paced();
      placesShown_ = paced_->PlacesKept();
      shown = std::make_shared<ArrivingRows>(paced_);
    } else {
      shown = std::move(rows);
    }
  }
  list.SetRows(std::make_shared<PlacedRows>(
      std::move(shown), [this](RowIndex row) { return PlaceOf(row, PlaceUse::kFollowed); }));
  // A number is never shown with digits cut off: the columns of numbers are as wide as their
  // widest value needs (D is the widest hex digit in the usual fonts), the position's the file's
  // last. The characters' column is as wide as the usual name of one that draws nothing; a
  // longer one shows "…" where it is cut.
  const char* widestValues[] = {"", "255", "DD", "(U+10FFFF)", "10DDDD"};
  for (int column : {1, 2, 3, 4}) list.SetColumnWidestText(column, Text(widestValues[column]));
  list.SetColumnWidestText(0, Str(std::max<RowCount>(list.RowCount() - 1, 0)));
  if (first >= 0 && last < list.RowCount()) list.SelectRange(first, last);
  list.ScrollToRow(top);
  pendingFind_ = pendingFind;
  if (arriving_ != nullptr) return;  // the counts and a search would read bytes not yet there
  CountKinds();
  RunPendingFind();
}

Text ContentWindow::UTF16CharacterAt(const Text& bytes, std::int64_t position,
                                     bool bigEndian) const {
  return quillet::UTF16CharacterAt(bytes, position, bigEndian);
}

Text ContentWindow::CharacterDisplayName(const Text& character) const {
  return quillet::CharacterDisplayName(character, LocalizedSpaceNames());
}

Text ContentWindow::HexValueOf(const Text& text) const { return quillet::HexValueOf(text); }

SpaceNames ContentWindow::LocalizedSpaceNames() {
  return {LocalizedTexts::kSpecialCharacterSpace(""),
          LocalizedTexts::kSpecialCharacterNonBreakingSpace("")};
}

}  // namespace quillet
