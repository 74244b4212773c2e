/*
 * Builds the menu bar from two tables of rows, one table per menu. Each row names its parent menu,
 * its own name, the item class to make, and the lookups for its text and shortcut. The constructor
 * builds the File rows and then the Edit rows. Within a table a menu's row must come before its
 * items, because Build finds the parent by name. Texts are looked up once, in the user's current
 * language, when the bar is built.
 */
#include "app/MainMenuBar.h"

#include <memory>

#include "app/LocalizedTexts.h"

namespace quillet {
namespace {

using Lookup = Text (*)(const Text& language);
using Kind = DesktopMenuItem::Kind;

struct Row {
  const char* menu;  // nullptr: a top-level menu of the bar
  // The item's name; Child finds parent menus by it, and main registers handlers under names such
  // as "FileOpen".
  const char* name;
  Kind kind;
  Lookup text;      // nullptr: a separator
  Lookup shortcut;  // nullptr: no shortcut constant
};

// Chooses the item class from the row's kind; Plain, and any value the switch does not name, falls
// through to a plain DesktopMenuItem.
std::unique_ptr<DesktopMenuItem> NewItem(Kind kind) {
  switch (kind) {
    case Kind::Quit:
      return std::make_unique<DesktopQuitMenuItem>();
    case Kind::ApplicationMenu:
      return std::make_unique<DesktopApplicationMenuItem>();
    case Kind::Plain:
      break;
  }
  return std::make_unique<DesktopMenuItem>();
}

void Build(DesktopMenuBar& bar, const Row& row) {
  auto item = NewItem(row.kind);
  item->Name = row.name;
  item->AutoEnabled = true;
  // A row without a text lookup becomes a separator, whose text is "-".
  item->Text = row.text != nullptr ? row.text("") : Text("-");
  item->Visible = true;
  if (row.shortcut != nullptr) {
    const Text shortcut = row.shortcut("");
    // An empty localized shortcut leaves Shortcut unset, so a translation can remove a key by
    // giving an empty text.
    if (!shortcut.IsEmpty()) item->Shortcut = shortcut;
  } else if (row.text != nullptr) {
    item->Shortcut = Text();  // the menus and the About item never have one
  }
  if (row.menu == nullptr) {
    bar.AddMenu(std::move(item));
  } else {
    // Child finds the parent by name, so the parent's own row must already have been built.
    bar.Child(row.menu)->AddMenu(std::move(item));
  }
}

using T = LocalizedTexts;

const Row kFileRows[] = {
    {nullptr, "FileMenu", Kind::Plain, T::kFileMenu, nullptr},
    {"FileMenu", "FileOpen", Kind::Plain, T::kFileOpen, T::kFileOpenShortcut},
    {"FileMenu", "FileReload", Kind::Plain, T::kFileReload, T::kFileReloadShortcut},
    {"FileMenu", "FileClose", Kind::Plain, T::kFileClose, T::kFileCloseShortcut},
    {"FileMenu", "FileQuit", Kind::Quit, T::kFileQuit, T::kFileQuitShortcut},
};

// Each separator has a distinct name, and the About item is last in Edit as an ApplicationMenu
// item.
const Row kEditRows[] = {
    {nullptr, "EditMenu", Kind::Plain, T::kEditMenu, nullptr},
    {"EditMenu", "EditUndo", Kind::Plain, T::kEditUndo, T::kEditUndoShortcut},
    {"EditMenu", "EditSeparator1", Kind::Plain, nullptr, nullptr},
    {"EditMenu", "EditCut", Kind::Plain, T::kEditCut, T::kEditCutShortcut},
    {"EditMenu", "EditCopy", Kind::Plain, T::kEditCopy, T::kEditCopyShortcut},
    {"EditMenu", "EditPaste", Kind::Plain, T::kEditPaste, T::kEditPasteShortcut},
    {"EditMenu", "EditClear", Kind::Plain, T::kEditClear, T::kEditClearShortcut},
    {"EditMenu", "EditSeparator2", Kind::Plain, nullptr, nullptr},
    {"EditMenu", "EditSelectAll", Kind::Plain, T::kEditSelectAll, T::kEditSelectAllShortcut},
    {"EditMenu", "EditSeparator3", Kind::Plain, nullptr, nullptr},
    {"EditMenu", "EditFind", Kind::Plain, T::kEditFind, T::kEditFindShortcut},
    {"EditMenu", "EditFindNext", Kind::Plain, T::kEditFindNext, T::kEditFindNextShortcut},
    {"EditMenu", "EditFindPrevious", Kind::Plain, T::kEditFindPrevious,
     T::kEditFindPreviousShortcut},
    {"EditMenu", "EditGoToPosition", Kind::Plain, T::kEditGoToPosition,
     T::kEditGoToPositionShortcut},
    {"EditMenu", "EditOtherCharacterSet", Kind::Plain, T::kEditOtherCharacterSet,
     T::kEditOtherCharacterSetShortcut},
    {"EditMenu", "UntitledSeparator", Kind::Plain, nullptr, nullptr},
    {"EditMenu", "AppleAbout", Kind::ApplicationMenu, T::kAppleAbout, nullptr},
};

}  // namespace

MainMenuBar& MainMenuBar::Instance() {
  // main hands the bar to the application by address, so the bar must outlive the application; a
  // function-local static does.
  static MainMenuBar bar;
  return bar;
}

MainMenuBar::MainMenuBar() {
  Untitled0();
  Untitled1();
}

void MainMenuBar::Untitled0() {
  for (const Row& row : kFileRows) Build(*this, row);
}

void MainMenuBar::Untitled1() {
  for (const Row& row : kEditRows) Build(*this, row);
}

}  // namespace quillet
