/*
 * Defines every LocalizedTexts lookup from one macro, so that each text's key, default and
 * language handling stay alike. Each function passes LocalizedText the key "App." plus its own
 * name (for example "App.kFileOpen"), the English default and the language. Shortcuts are looked
 * up the same way, so a translation can change or empty an item's key.
 */
#include "app/LocalizedTexts.h"

#include "platform/app/Localization.h"

namespace quillet {

// #name turns the function name into the key, so renaming a function changes its key and any
// translation stored under the old key is no longer found.
#define QUILLET_LOCALIZED_TEXT(name, defaultText)                    \
  Text LocalizedTexts::name(const Text& language) {                  \
    return LocalizedText("App." #name, Text(defaultText), language); \
  }

// The & marks the letter used as the menu accelerator. kContentListHeadings holds its five column
// headings separated by tabs.
QUILLET_LOCALIZED_TEXT(kFileMenu, "&File")
QUILLET_LOCALIZED_TEXT(kFileOpen, "&Open...")
QUILLET_LOCALIZED_TEXT(kFileOpenShortcut, "Cmd+O")
// The platform's own keys: see DesktopMenuItem::Shortcut.
QUILLET_LOCALIZED_TEXT(kFileReload, "&Reload")
QUILLET_LOCALIZED_TEXT(kFileReloadShortcut, "Refresh")
QUILLET_LOCALIZED_TEXT(kFileClose, "&Close...")
QUILLET_LOCALIZED_TEXT(kFileCloseShortcut, "Cmd+W")
QUILLET_LOCALIZED_TEXT(kFileQuit, "&Quit")
QUILLET_LOCALIZED_TEXT(kFileQuitShortcut, "Cmd+Q")
QUILLET_LOCALIZED_TEXT(kEditMenu, "&Edit")
QUILLET_LOCALIZED_TEXT(kEditUndo, "&Undo")
QUILLET_LOCALIZED_TEXT(kEditUndoShortcut, "Cmd+Z")
QUILLET_LOCALIZED_TEXT(kEditCut, "Cu&t")
QUILLET_LOCALIZED_TEXT(kEditCutShortcut, "Cmd+X")
QUILLET_LOCALIZED_TEXT(kEditCopy, "&Copy")
QUILLET_LOCALIZED_TEXT(kEditCopyShortcut, "Cmd+C")
QUILLET_LOCALIZED_TEXT(kEditPaste, "&Paste")
QUILLET_LOCALIZED_TEXT(kEditPasteShortcut, "Cmd+V")
QUILLET_LOCALIZED_TEXT(kEditClear, "&Delete")
QUILLET_LOCALIZED_TEXT(kEditClearShortcut, "Del")
QUILLET_LOCALIZED_TEXT(kEditSelectAll, "Select &All")
QUILLET_LOCALIZED_TEXT(kEditSelectAllShortcut, "Cmd+A")
// The platform's own keys: see DesktopMenuItem::Shortcut.
QUILLET_LOCALIZED_TEXT(kEditFind, "&Find...")
QUILLET_LOCALIZED_TEXT(kEditFindShortcut, "Find")
QUILLET_LOCALIZED_TEXT(kEditFindNext, "Find &Next")
QUILLET_LOCALIZED_TEXT(kEditFindNextShortcut, "FindNext")
QUILLET_LOCALIZED_TEXT(kEditFindPrevious, "Find Pre&vious")
QUILLET_LOCALIZED_TEXT(kEditFindPreviousShortcut, "FindPrevious")
QUILLET_LOCALIZED_TEXT(kEditGoToPosition, "&Go to Position...")
QUILLET_LOCALIZED_TEXT(kEditGoToPositionShortcut, "Cmd+L")
// Free among the platforms' standard keys and the list's own.
QUILLET_LOCALIZED_TEXT(kEditOtherCharacterSet, "&Other Character Set...")
QUILLET_LOCALIZED_TEXT(kEditOtherCharacterSetShortcut, "Cmd+Shift+E")
QUILLET_LOCALIZED_TEXT(kAppleAbout, "About “Quillet”")
QUILLET_LOCALIZED_TEXT(kTextEncodingLabel, "Character Set:")
QUILLET_LOCALIZED_TEXT(kContentListHeadings, "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)")
QUILLET_LOCALIZED_TEXT(kSpecialCharacterSpace, "space")
QUILLET_LOCALIZED_TEXT(kSpecialCharacterNonBreakingSpace, "non-breaking space")

#undef QUILLET_LOCALIZED_TEXT

}  // namespace quillet
