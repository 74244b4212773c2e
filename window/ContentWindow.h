#pragma once

#include <exception>
#include <memory>
#include <string>

#include "content/loading/DocumentRead.h"
#include "content/rows/CharacterFormat.h"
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

  void TextEncodingPopupMenu_SelectionChanged(DesktopPopupMenu& popup, const DesktopMenuItem& item);
  bool ContentList_PaintCellText(DesktopListBox& list, Graphics& g, std::int64_t row,
                                 std::int64_t column, std::int64_t x, std::int64_t y);
  bool FileClose_Action();

  // Reads the file into `data` and fills the window. A file read in a blink fills it before
  // this returns; a longer read goes on while the window shows its progress, and ends if the
  // window closes first. A file that cannot be read or shown is reported with "Error accessing
  // file.", its name and the reason, and the window closes.
  void Initialize(const FolderItem& file);
  // Whether the file is still being read.
  bool IsReading() const { return read_ != nullptr; }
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
  void Refuse(std::exception_ptr failure);

  std::unique_ptr<DocumentRead> read_;  // while the file is being read; dropped, it is abandoned
};

}  // namespace quillet
