// Copying the selected rows, as quillet-dump prints them, and what the selection holds.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/loading/ArrivingRows.h"
#include "content/loading/DemandRows.h"
#include "content/loading/DocumentLoading.h"
#include "content/output/OutputBuffer.h"
#include "content/output/RowWriter.h"
#include "content/output/TsvStyle.h"
#include "platform/controls/Clipboard.h"
#include "window/ContentWindow.h"

namespace quillet {
namespace {

// About 25 MB of text on the clipboard, written in a few tens of milliseconds: more would keep
// the window from answering, and fill the clipboard of every program the user pastes into.
constexpr RowCount kCopyLimit = RowCount{1} << 20;
// As often as the rows in sight follow the read.
constexpr std::chrono::milliseconds kCopyInterval(25);
// The characters of a larger selection are not counted: it would read too much as it grows.
constexpr RowCount kCharactersCountedUpTo = RowCount{1} << 16;

Text Counted(std::int64_t count, const char* one, const char* many) {
  return Format(count, "#,###") + Text(" ") + Text(count == 1 ? one : many);
}

}  // namespace

// Rows not read yet (a file read where it is needed, or still being read) are copied once they
// are, the line under the list saying so meanwhile: Copy always answers.
void ContentWindow::CopyRows(RowIndex first, RowIndex last) {
  const RowCount count = last - first + 1;
  if (count > kCopyLimit) {
    MessageBox("The selection is too large to copy.",
               Text("It holds ") + SizeText(count) + Text("; at most ") + SizeText(kCopyLimit) +
                   Text(" can be copied at once."));
    return;
  }
  const std::uint64_t copy = ++copies_;
  if (CopyIfRead(first, last)) return;
  ShowMessageUnderList(Text("Copying once the rows are read…"), true);
  CallLater(kCopyInterval, [this, copy, first, last] { WaitToCopy(copy, first, last); });
}

// A later Copy takes over; a block that cannot be read ends the wait with the reason.
void ContentWindow::WaitToCopy(std::uint64_t copy, RowIndex first, RowIndex last) {
  if (copy != copies_ || IsClosed() || rows_ == nullptr) return;
  if (CopyIfRead(first, last)) return ShowMessageUnderList(Text("Copied"), false);
  if (const std::string failure = UnreadableIn(first, last); !failure.empty()) {
    return ShowMessageUnderList(Text("Not copied: ") + Text(failure), false);
  }
  if (arriving_ != nullptr && read_ != nullptr) read_->ReadFirst(first);
  CallLater(kCopyInterval, [this, copy, first, last] { WaitToCopy(copy, first, last); });
}

bool ContentWindow::CopyIfRead(RowIndex first, RowIndex last) {
  const std::vector<Stretch> stretches = StretchesOf(first, last);
  if (stretches.empty()) return false;
  std::string text;
  OutputBuffer out(std::size_t{1} << 16, [&text](std::string_view block) { text += block; });
  const ContentRows& reading = rows_->Reading();
  RowWriter writer(reading.Encoding(), reading.Names(), TsvRowStyle());
  // As quillet-dump prints them: pasted, more rows read as a table, and each row is a line.
  if (last > first) text.append(kTsvHeading).push_back('\n');
  for (const Stretch& stretch : stretches) {
    writer.Write(*stretch.rows, stretch.first, stretch.end - stretch.first, out);
  }
  out.Flush();
  PutOnClipboard(text);
  return true;
}

// Only rows in memory are copied: the window never waits for a read. The blocks of a file read
// where it is needed are all asked for at once, so that a second try finds them.
std::vector<ContentWindow::Stretch> ContentWindow::StretchesOf(RowIndex first,
                                                               RowIndex last) const {
  if (arriving_ != nullptr && !ArrivingRows::Arrived(*arriving_, first, last)) return {};
  // In a set with state, rows read on in order from a known first row are known too.
  if (paced_ != nullptr) {
    if (RowPending(first) || RowPending(last)) return {};
    return {{paced_, first, last + 1}};
  }
  if (demand_ == nullptr) return {{rows_->RowsFor(first, last + 1), first, last + 1}};
  const ContentRows& reading = rows_->Reading();
  const DemandRows rows(demand_, reading.Encoding(), LocalizedSpaceNames(), lowByteFirst_,
                        blockStarts_);
  std::vector<Stretch> stretches;
  bool missing = false;
  for (RowIndex at = first; at <= last;) {
    const RowIndex end = std::min(last + 1, (at / BlockCache::kBlock + 1) * BlockCache::kBlock);
    auto held = rows.RowsOf(at);
    missing = missing || held == nullptr || held->Count() < end;
    stretches.push_back({std::move(held), at, end});
    at = end;
  }
  return missing ? std::vector<Stretch>() : stretches;
}

// Why rows of a file read where it is needed cannot be read; empty while they may still be.
std::string ContentWindow::UnreadableIn(RowIndex first, RowIndex last) const {
  if (demand_ == nullptr) return {};
  for (RowIndex at = first / BlockCache::kBlock * BlockCache::kBlock; at <= last;
       at += BlockCache::kBlock) {
    const auto block = demand_->Find(at);
    if (block != nullptr && !block->failure.empty()) return block->failure;
  }
  return {};
}

// "8 bytes, 3 characters selected" while more than one row is; a selection too large, or not
// read yet, is told in bytes alone. Where the selection starts is told by line and column.
void ContentWindow::ContentList_SelectionChanged() {
  const DesktopListBox& list = ContentList();
  const RowIndex first = list.SelectionFirst();
  const RowIndex last = list.SelectionLast();
  Text said;
  if (first >= 0 && last > first && rows_ != nullptr) {
    const RowCount bytes = last - first + 1;
    said = Counted(bytes, "byte", "bytes");
    if (bytes <= kCharactersCountedUpTo) {
      std::int64_t characters = 0;
      const std::vector<Stretch> stretches = StretchesOf(first, last);
      for (const Stretch& stretch : stretches) {
        for (RowIndex row = stretch.first; row < stretch.end; ++row) {
          if (!stretch.rows->Tag(row)) ++characters;
        }
      }
      if (!stretches.empty())
        said = said + Text(", ") + Counted(characters, "character", "characters");
    }
    said = said + Text(" selected");
  }
  const Text place = first >= 0 && rows_ != nullptr ? PlaceOf(first, PlaceUse::kFollowed) : Text();
  if (said.Bytes() == selectionSize_.Bytes() && place.Bytes() == selectionPlace_.Bytes()) return;
  selectionSize_ = said;
  selectionPlace_ = place;
  ShowCounts();
}

}  // namespace quillet
