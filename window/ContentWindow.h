#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "content/loading/DocumentRead.h"
#include "content/rows/CharacterFormat.h"
#include "platform/controls/DesktopButton.h"
#include "platform/controls/DesktopLabel.h"
#include "platform/controls/DesktopListBox.h"
#include "platform/controls/DesktopPopupMenu.h"
#include "platform/controls/DesktopWindow.h"
#include "platform/files/FolderItem.h"

namespace quillet {

// The document window: one per opened file, showing its bytes as a list of rows read in the
// character set picked in the popup, with the file's size underneath.
class ContentWindow : public DesktopWindow {
 public:
  // Builds the window and its controls; the list has no rows until Initialize.
  ContentWindow();
  ~ContentWindow() override;

  // The file's bytes, with no character set; set once by Initialize.
  Text data;

  // Set-up events, raised while the window is built.
  void Layout();
  void CreateControls();
  void CreateControls0();
  void AddMenuHandlers(ContentWindow& target);

  DesktopLabel& SizeLabel() const;
  DesktopLabel& TextEncodingLabel() const;
  DesktopPopupMenu& TextEncodingPopupMenu() const;
  DesktopListBox& ContentList() const;
  // Under the list while the file is known to have changed since it was opened.
  DesktopLabel& ChangeLabel() const;
  DesktopButton& ReopenButton() const;

  void TextEncodingPopupMenu_SelectionChanged(DesktopPopupMenu& popup, const DesktopMenuItem& item);
  bool ContentList_PaintCellText(DesktopListBox& list, Graphics& g, std::int64_t row,
                                 std::int64_t column, std::int64_t x, std::int64_t y);
  bool FileClose_Action();
  void ReopenButton_Pressed(DesktopButton& button);

  // Reads the file into `data` and fills the window. A file read in a blink fills it before
  // this returns; a longer read goes on while the window shows its progress, and ends if the
  // window closes first. A file that cannot be read or shown is reported with "Error accessing
  // file.", its name and the reason, and the window closes. A file that changes after it was
  // opened, while it is read or later, is told of under the list, with a button that reads it
  // again in this window.
  void Initialize(const FolderItem& file);
  // Whether the file is still being read.
  bool IsReading() const { return reading_; }
  // Reads the file again, keeping the character set and the place in the list; a file that
  // cannot be read any more is reported and the window keeps what it shows.
  void Reopen();
  // The character set the popup names; nullptr for an entry that names none.
  const TextEncoding* EncodingFromWindow() const;
  void FillContentList();
  Text UTF16CharacterAt(const Text& bytes, std::int64_t position, bool bigEndian) const;
  const TextEncoding& SuggestedEncoding() const;
  // Selects UTF-8 or UTF-16 in the popup; any other set changes nothing.
  void SetTextEncodingPopupMenuTo(const TextEncoding* encoding);
  Text CharacterDisplayName(const Text& character) const;
  Text HexValueOf(const Text& text) const;

  bool IsEventImplemented(const std::string& name) const override;

 private:
  static SpaceNames LocalizedSpaceNames();
  // Shows how far the read has come until it ends, then the document.
  void ShowReadProgress();
  void ShowReadDocument();
  // While the file is read: its rows once the first have arrived, and the rows in sight read
  // before the others.
  void ShowArrivedRows();
  void Refuse(std::exception_ptr failure);
  void StartReading(std::unique_ptr<DocumentRead> read);
  // Checks now and then whether the file changed, until the window closes or it has.
  void WatchForChanges();
  void ShowChangeWarning(bool shown);

  std::optional<FolderItem> file_;
  std::unique_ptr<DocumentRead> read_;  // watches the file once read; dropped, it is abandoned
  bool reading_ = false;
  std::shared_ptr<const ArrivedBlocks> arriving_;  // while rows are shown before the read ends
  std::int64_t arrivedShown_ = 0;
  bool keepEncoding_ = false;  // a file read again keeps the character set the user chose
};

}  // namespace quillet
