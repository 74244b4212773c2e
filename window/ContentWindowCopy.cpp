// Copying the selected rows, as quillet-dump prints them.
#include <string>

#include "content/loading/ArrivingRows.h"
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
  if (arriving_ != nullptr && !ArrivingRows::Arrived(*arriving_, first, last)) {
    MessageBox("The selection cannot be copied yet.",
               Text("Some of its rows have not been read; they can be copied once they show."));
    return;
  }
  std::string text;
  OutputBuffer out(std::size_t{1} << 16, [&text](std::string_view block) { text += block; });
  RowWriter(rows_->Encoding(), rows_->Names(), TsvRowStyle()).Write(*rows_, first, count, out);
  out.Flush();
  if (!text.empty()) text.pop_back();  // the rows are separated by line ends, as one row is
  PutOnClipboard(text);
}

}  // namespace quillet
