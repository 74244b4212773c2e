#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/guess/LikelyCharsets.h"
#include "content/loading/OpenedDocument.h"
#include "content/rows/CharacterFormat.h"
#include "content/rows/ContentRows.h"
#include "content/rows/RowSource.h"
#include "content/search/KindCounts.h"
#include "content/search/LineIndex.h"
#include "platform/controls/DesktopButton.h"
#include "platform/controls/DesktopLabel.h"
#include "platform/controls/DesktopLinkLabel.h"
#include "platform/controls/DesktopListBox.h"
#include "platform/controls/DesktopPopupMenu.h"
#include "platform/controls/DesktopTextField.h"
#include "platform/controls/DesktopWindow.h"
#include "platform/files/FolderItem.h"
#include "window/CharsetHint.h"
#include "window/FindChoices.h"

namespace quillet {

class BlockStarts;
class FindJob;
class CountJob;
class DesktopListPicker;
struct CharsetInfo;
class DocumentOpening;
enum class FindDirection;

// The document window: one per opened file, showing its bytes as a list of rows read in the
// character set picked in the popup, with the file's size and the counts of its kinds of
// character underneath, and a find bar that opens between them and the list.
class ContentWindow : public DesktopWindow {
 public:
  // Builds the window and its controls; the list has no rows until Initialize.
  ContentWindow();
  ~ContentWindow() override;

  // The file's bytes, with no character set; set once by Initialize. Empty for a file read where
  // it is needed.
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
  DesktopLinkLabel& CountsLabel() const;
  DesktopPopupMenu& FindChoicePopupMenu() const;
  DesktopTextField& FindField() const;
  DesktopButton& FindPreviousButton() const;
  DesktopButton& FindNextButton() const;
  DesktopLabel& FindStatusLabel() const;
  DesktopButton& FindCloseButton() const;
  // Under the list while the file is known to have changed since it was opened.
  DesktopLabel& ChangeLabel() const;
  DesktopButton& ReopenButton() const;

  void TextEncodingPopupMenu_SelectionChanged(DesktopPopupMenu& popup, const DesktopMenuItem& item);
  bool ContentList_PaintCellText(DesktopListBox& list, Graphics& g, std::int64_t row,
                                 std::int64_t column, std::int64_t x, std::int64_t y);
  bool FileClose_Action();
  // Reads the file again in place (Reopen).
  bool FileReload_Action();
  bool EditFind_Action();
  bool EditFindNext_Action();
  bool EditFindPrevious_Action();
  bool EditGoToPosition_Action();
  bool EditOtherCharacterSet_Action();
  // The Other Character Set dialog, built the first time it is asked for.
  DesktopListPicker& CharsetPicker();

  // The find bar, under the list: open, it takes its room from the list.
  bool IsFindBarOpen() const { return FindField().IsVisible(); }
  void OpenFindBar();
  // Stops a search and gives the keys back to the list.
  void CloseFindBar();
  FindChoice ChosenFind() const;
  // Looks for what the bar asks for from the selection on (a position is gone to at once).
  // The search runs on a thread of its own; the window shows what it found once it ends.
  void Find(FindDirection direction);
  // Also while a search asked for as the file is read waits for the read's end.
  bool IsFinding() const { return find_ != nullptr || pendingFind_.has_value(); }
  // Whether the counts of the kinds of character are still being made.
  bool IsCounting() const { return count_ != nullptr; }
  void ReopenButton_Pressed(DesktopButton& button);

  // Reads the file into `data` and fills the window. A file read in a blink fills it before
  // this returns; a longer read goes on while the window shows its progress, and ends if the
  // window closes first. A file larger than the memory the system can give, or a disk, is read
  // where it is needed instead, a block at a time as the list, a find, the counts or Copy need
  // it. A file that cannot be read or shown is reported with "Error accessing file.", its name
  // and the reason, and the window closes. A file that changes after it was
  // opened, while it is read or later, is told of under the list, with a button that reads it
  // again in this window.
  void Initialize(const FolderItem& file);
  // Whether the file is still being read.
  bool IsReading() const { return reading_; }
  // Whether the file is still being opened (a hung mount), before its read begins.
  bool IsOpening() const { return opening_ != nullptr; }
  // Reads the file again, keeping the character set and the place in the list: where the lines
  // are known, the selection's line and column once the lines read again are counted, else its
  // position. A file that cannot be read any more is reported and the window keeps what it
  // shows.
  void Reopen();
  // The character set the popup names, or the one picked in the Other Character Set dialog
  // while the popup has no entry selected; nullptr for an entry that names none.
  const TextEncoding* EncodingFromWindow() const;
  // That set as the popup says it: its entry, or the picked set's name.
  Text EncodingNameFromWindow() const;
  // Reads the rows in `encoding` as the popup's switch does: a set of the popup selects its
  // entry; any other is named in the popup, which then has no entry selected.
  void UseCharacterSet(const TextEncoding& encoding);
  void FillContentList();
  Text UTF16CharacterAt(const Text& bytes, std::int64_t position, bool bigEndian) const;
  const TextEncoding& SuggestedEncoding() const;
  // Selects UTF-8 or UTF-16 in the popup; any other set changes nothing.
  void SetTextEncodingPopupMenuTo(const TextEncoding* encoding);
  Text CharacterDisplayName(const Text& character) const;
  Text HexValueOf(const Text& text) const;

  // Places the size and the counts under the list for what they now say and the window's width.
  void ArrangeStatusLine();

  bool IsEventImplemented(const std::string& name) const override;

 private:
  static SpaceNames LocalizedSpaceNames();
  // Shows how far the read has come until it ends, then the document.
  void ShowReadProgress(std::uint64_t reading);
  void ShowReadDocument();
  // While the file is read: its rows once the first have arrived, and the rows in sight read
  // before the others.
  void ShowArrivedRows();
  // Whether `row` shows as pending: its bytes, or in a set with state its character, are not
  // known yet.
  bool RowPending(RowIndex row) const;
  // Draws again the rows that places kept since they were drawn may have told (paced_'s, or
  // those of a file read where it is needed).
  void ShowPacedRows();
  std::size_t PlacesKept() const;
  void Refuse(std::exception_ptr failure);
  // Opens the file on a thread of its own, first or `again` (Reopen), and starts reading it.
  void StartOpening(bool again);
  void WaitForOpening(bool again);
  void ShowOpened(bool again);
  void FailOpening(bool again, std::exception_ptr failure);
  void StartReading(OpenedDocument opened);
  // For a file read where it is needed: its rows once the first block is in, then each block
  // as it comes in.
  void ShowDemandedRows(std::uint64_t reading);
  // Checks now and then whether the file changed, until the window closes or it has.
  void WatchForChanges(std::uint64_t reading);
  void ShowChangeWarning(bool shown);
  // Keeps the warning between the list and the find bar as the bar opens or closes.
  void MoveChangeWarningBy(int down);
  void MoveFindBarBy(int down);
  // Shows the size under the list, giving it the room its text takes.
  void ShowSize(const Text& size);

  void CreateFindBar();
  void AddFindBarKeys(DesktopControl& control, std::function<void(bool shift)> enter);
  void FindChoiceChanged();
  void SayInFindBar(const Text& status);
  void GoToTypedPosition();
  // A search asked for while the file is read runs once its rows are all there.
  void FindOnceRead(FindDirection direction);
  void RunPendingFind();
  void ShowFindProgress(std::uint64_t search, FindDirection direction);
  void ShowFound(FindDirection direction);
  void StopFinding();
  // Goes to the first byte of the line, once the counts have found where the lines start.
  void GoToLine(std::uint64_t line);
  // Where a row's place is told: once, where a search found, or under the list and in the
  // tooltips, as often as the selection moves.
  enum class PlaceUse { kFound, kFollowed };
  // Where `row` lies, as far as the window knows it without waiting for a read, or for a count
  // longer than `use` allows.
  std::optional<LinePosition> LineOf(RowIndex row, PlaceUse use) const;
  // "line 3:7" (line 3, column 7) of `row` where found, "line 3, column 7" where followed;
  // "line unknown yet" where LineOf knows none.
  Text PlaceOf(RowIndex row, PlaceUse use) const;
  // The selection as a reload keeps it: its line and column, which stay where bytes before
  // them were added or taken away, with how many rows it spans, the rows in sight above it and
  // the row it was on, which the reading again keeps until its lines are counted.
  struct KeptPlace {
    LinePosition place;
    RowCount selectedRows;
    RowCount rowsAbove;
    RowIndex row;
  };
  std::optional<KeptPlace> PlaceToKeep() const;
  void GoBackToKeptPlace();

  // Tells what digits typed in the list lead to, in place of the counts for a moment.
  void ContentList_Typed(const Text& typed, RowIndex row);
  void CopyRows(RowIndex first, RowIndex last);
  void WaitToCopy(std::uint64_t copy, RowIndex first, RowIndex last);
  // Puts the rows on the clipboard if all are in memory; false, and nothing copied, otherwise.
  bool CopyIfRead(RowIndex first, RowIndex last);
  std::string UnreadableIn(RowIndex first, RowIndex last) const;
  void ContentList_SelectionChanged();
  // In place of the counts: for a moment, or `lasting` until the next message.
  void ShowMessageUnderList(const Text& message, bool lasting);
  // Rows [first, end) of `rows`.
  struct Stretch {
    std::shared_ptr<const ContentRows> rows;
    RowIndex first, end;
  };
  // The rows from `first` to `last` in the stretches of memory that hold them; none when some
  // are not in memory yet.
  std::vector<Stretch> StretchesOf(RowIndex first, RowIndex last) const;

  void ListCharsets();
  void CharsetPicked(std::int64_t row);

  void CountKinds();
  void ShowCountProgress(std::uint64_t counting);
  void ShowCounts();
  std::optional<CharsetHint> Hint() const;
  void AddHint(std::vector<DesktopLinkLabel::Piece>& pieces);
  void ShowInCounts(std::vector<DesktopLinkLabel::Piece> pieces);
  void FindFirstOfKind(FindChoice choice);
  // The hint of a likely set under the list: switches the popup to it, or back to the set read
  // before the switch.
  void FollowCountsLink(const std::string& link);

  std::optional<FolderItem> file_;
  std::unique_ptr<DocumentOpening> opening_;  // while the file is opened
  std::chrono::steady_clock::time_point openingStarted_;
  std::unique_ptr<DocumentRead> read_;  // watches the file once read; dropped, it is abandoned
  bool reading_ = false;
  std::shared_ptr<const ArrivedBlocks> arriving_;  // while rows are shown before the read ends
  std::int64_t arrivedShown_ = 0;  // of the read's bytes, or of the blocks read as needed
  // In a set with state, the rows shown, known only near a place the count's read has kept;
  // null in other sets.
  std::shared_ptr<const ContentRows> paced_;
  // A file read where it is needed, never whole (a disk, or a file larger than the memory).
  std::shared_ptr<BlockCache> demand_;
  // Of that file, in a set read through its converter: where the rows of each block start, kept
  // as the count's read in order passes them; null otherwise.
  std::shared_ptr<BlockStarts> blockStarts_;
  std::size_t placesShown_ = 0;  // of paced_ or blockStarts_ when the rows were last drawn
  bool lowByteFirst_ = false;    // that file starts with FF FE
  bool keepEncoding_ = false;    // a file read again keeps the character set the user chose
  // Counts the reads of the file, telling what shows one read from what showed the one before.
  std::uint64_t readings_ = 0;

  // The list's rows, also while the file is read; finding and counting wait for its end.
  std::shared_ptr<const RowSource> rows_;
  std::unique_ptr<FindJob> find_;             // while a search runs
  std::optional<FindDirection> pendingFind_;  // asked for while the file is read
  std::uint64_t searches_ = 0;  // counts the searches, telling a search's progress from another's
  std::chrono::steady_clock::time_point findStarted_;
  std::unique_ptr<CountJob> count_;         // while the kinds of character are counted
  std::optional<KindCounts> counts_;        // once they are
  std::shared_ptr<const LineIndex> lines_;  // with them: where each row's line is
  std::optional<KeptPlace> keptPlace_;      // over a reload, until its lines are counted
  std::int64_t unreadable_ = 0;             // bytes the counts left out: they could not be read
  std::vector<LikelyCharset> likely_;  // the sets the bytes are likely in, found with the counts
  const TextEncoding* hintedFrom_ = nullptr;  // the set read before the hint switched it
  std::uint64_t countings_ = 0;               // as searches_, for the countings
  std::uint64_t messages_ = 0;                // counts the messages shown in place of the counts
  bool messageShown_ = false;
  std::uint64_t copies_ = 0;  // counts the copies, a later one taking over one that waits
  Text selectionSize_;        // "8 bytes, 3 characters selected"; empty for one row or none
  Text selectionPlace_;       // "line 3, column 7" of its first row; empty for none
  int statusHeight_ = 20;     // of the line under the list, taller as it wraps

  // A set picked in the Other Character Set dialog, in use while the popup has no entry
  // selected.
  const TextEncoding* otherEncoding_ = nullptr;
  std::unique_ptr<DesktopListPicker> charsetPicker_;
  std::vector<const CharsetInfo*> charsetsListed_;  // the dialog's rows
};

}  // namespace quillet
