// Copying the selected rows, as quillet-dump prints them.
#include <algorithm>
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

}  // namespace

void ContentWindow::CopyRows(RowIndex first, RowIndex last) {
  const RowCount count = last - first + 1;
  if (count > kCopyLimit) {
    MessageBox("The selection is too large to copy.",
               Text("It holds ") + SizeText(count) + Text("; at most ") + SizeText(kCopyLimit) +
                   Text(" can be copied at once."));
    return;
  }
  const std::vector<Stretch> stretches = StretchesOf(first, last);
  if (stretches.empty()) {
    MessageBox("The selection cannot be copied yet.",
               Text("Some of its rows have not been read; they can be copied once they show."));
    return;
  }
  std::string text;
  OutputBuffer out(std::size_t{1} << 16, [&text](std::string_view block) { text += block; });
  const ContentRows& reading = rows_->Reading();
  RowWriter writer(reading.Encoding(), reading.Names(), TsvRowStyle());
  for (const Stretch& stretch : stretches) {
    writer.Write(*stretch.rows, stretch.first, stretch.end - stretch.first, out);
  }
  out.Flush();
  if (!text.empty()) text.pop_back();  // the rows are separated by line ends, as one row is
  PutOnClipboard(text);
}

// Only rows in memory are copied: the window never waits for a read. The blocks of a file read
// where it is needed are all asked for at once, so that a second try finds them.
std::vector<ContentWindow::Stretch> ContentWindow::StretchesOf(RowIndex first,
                                                               RowIndex last) const {
  if (arriving_ != nullptr && !ArrivingRows::Arrived(*arriving_, first, last)) return {};
  if (demand_ == nullptr) return {{rows_->RowsFor(first, last + 1), first, last + 1}};
  const ContentRows& reading = rows_->Reading();
  const DemandRows rows(demand_, reading.Encoding(), LocalizedSpaceNames(), lowByteFirst_);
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

}  // namespace quillet
