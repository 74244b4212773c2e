// The window's content: loading the file, choosing the character set and filling the list.
#include "app/LocalizedTexts.h"
#include "content/ContentRows.h"
#include "content/DocumentLoading.h"
#include "content/EncodingChoice.h"
#include "window/ContentWindow.h"

namespace quillet {

void ContentWindow::Initialize(const FolderItem& file) {
  try {
    data = LoadDocument(file);
  } catch (const IOException&) {
    MessageBox("Error accessing file.");
    Close();
    return;
  }
  SetTitle(file.Name());
  SetTextEncodingPopupMenuTo(&SuggestedEncoding());
  FillContentList();
  SizeLabel().SetText(SizeText(data.Length()));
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
}

void ContentWindow::FillContentList() {
  const TextEncoding* encoding = EncodingFromWindow();
  if (encoding == nullptr) throw NilObjectException("The popup names no character set.");
  DesktopListBox& list = ContentList();
  // Another reading of the same bytes keeps the user's place: the same rows in sight, the same
  // row selected.
  const RowIndex top = list.TopRow();
  const RowIndex selected = list.SelectedRowIndex();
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
  list.SetRows(std::make_shared<ContentRows>(data, *encoding, LocalizedSpaceNames()));
  if (selected < list.RowCount()) list.SetSelectedRowIndex(selected);
  list.ScrollToRow(top);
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
