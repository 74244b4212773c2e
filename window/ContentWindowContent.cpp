// The window's content: loading the file, choosing the character set and filling the list.
#include <algorithm>
#include <chrono>
#include <utility>

#include "app/LocalizedTexts.h"
#include "content/loading/DocumentLoading.h"
#include "content/loading/ArrivingRows.h"
#include "content/loading/DocumentRead.h"
#include "content/rows/ContentRows.h"
#include "content/rows/EncodingChoice.h"
#include "platform/app/Failures.h"
#include "window/ContentWindow.h"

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
  std::unique_ptr<DocumentRead> read;
  try {
    read = std::make_unique<DocumentRead>(file);
  } catch (...) {
    Refuse(std::current_exception());
    return;
  }
  StartReading(std::move(read));
}

void ContentWindow::Reopen() {
  std::unique_ptr<DocumentRead> read;
  try {
    read = std::make_unique<DocumentRead>(*file_);
  } catch (...) {
    MessageBox("Error accessing file.",
               Title() + Text(" — ") + FailureReason(std::current_exception()));
    return;
  }
  ShowChangeWarning(false);
  keepEncoding_ = true;
  StartReading(std::move(read));
}

void ContentWindow::ReopenButton_Pressed(DesktopButton&) { Reopen(); }

void ContentWindow::StartReading(std::unique_ptr<DocumentRead> read) {
  read_ = std::move(read);
  reading_ = true;
  arriving_.reset();
  if (read_->Finished(kBlink)) {
    ShowReadDocument();
    return;
  }
  SetWaitCursor(true);
  ShowReadProgress();
}

void ContentWindow::ShowReadProgress() {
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
  SizeLabel().SetText(Text("Reading… ") + Str(read_->Percent()) + Text(" %"));
  CallLater(kProgressInterval, [this] { ShowReadProgress(); });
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
  }
}

// Any failure from here on, a full memory as much as an unreadable file, closes the window
// rather than leave it half built.
void ContentWindow::ShowReadDocument() {
  reading_ = false;
  arriving_.reset();
  try {
    data = read_->Result();
    if (!keepEncoding_) SetTextEncodingPopupMenuTo(&SuggestedEncoding());
    keepEncoding_ = true;
    FillContentList();
    SizeLabel().SetText(ReadSizeText(data.Length(), read_->Length(), read_->Changed()));
  } catch (...) {
    Refuse(std::current_exception());
    return;
  }
  WatchForChanges();
}

void ContentWindow::WatchForChanges() {
  if (IsClosed() || read_ == nullptr) return;
  if (read_->Changed()) {
    ShowChangeWarning(true);
    return;
  }
  CallLater(kWatchInterval, [this] { WatchForChanges(); });
}

void ContentWindow::Refuse(std::exception_ptr failure) {
  reading_ = false;
  arriving_.reset();
  read_.reset();
  data = Text();
  Guarded([&] {
    SizeLabel().SetText(Text());  // neither the placeholder nor a progress stays behind the box
    MessageBox("Error accessing file.", Title() + Text(" — ") + FailureReason(failure));
  });
  Close();
}

const TextEncoding& ContentWindow::SuggestedEncoding() const { return quillet::SuggestedEncoding(data); }

void ContentWindow::SetTextEncodingPopupMenuTo(const TextEncoding* encoding) {
  if (encoding == nullptr) throw NilObjectException("No character set to select.");
  if (const auto entry = EntryForSuggestion(*encoding)) TextEncodingPopupMenu().SelectRowWithText(*entry);
}

const TextEncoding* ContentWindow::EncodingFromWindow() const {
  return EncodingForEntry(TextEncodingPopupMenu().SelectedRowText());
}

void ContentWindow::TextEncodingPopupMenu_SelectionChanged(DesktopPopupMenu&, const DesktopMenuItem&) {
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
  StopFinding();  // a search in the old reading would find the old kinds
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
  auto rows = std::make_shared<const ContentRows>(data, *encoding, LocalizedSpaceNames());
  rows_ = rows;
  if (arriving_ != nullptr) {
    list.SetRows(std::make_shared<ArrivingRows>(std::move(rows), arriving_));
  } else {
    list.SetRows(std::move(rows));
  }
  if (first >= 0 && last < list.RowCount()) list.SelectRange(first, last);
  list.ScrollToRow(top);
  if (arriving_ == nullptr) CountKinds();  // the counts would read bytes not yet there
}

Text ContentWindow::UTF16CharacterAt(const Text& bytes, std::int64_t position, bool bigEndian) const {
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
