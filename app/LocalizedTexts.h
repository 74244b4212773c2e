#pragma once

#include "platform/text/Text.h"

namespace quillet {

// Every text the user sees in the menus, the window's caption and headings, and the names of
// the two space characters. Each is looked up under "App." and its own name, with its default;
// an empty language asks for the user's current language. The application class inherits
// them, so they read as App::kFileOpen.
struct LocalizedTexts {
  static Text kFileMenu(const Text& language);
  static Text kFileOpen(const Text& language);
  static Text kFileOpenShortcut(const Text& language);
  static Text kFileReload(const Text& language);
  static Text kFileReloadShortcut(const Text& language);
  static Text kFileClose(const Text& language);
  static Text kFileCloseShortcut(const Text& language);
  static Text kFileQuit(const Text& language);
  static Text kFileQuitShortcut(const Text& language);
  static Text kEditMenu(const Text& language);
  static Text kEditUndo(const Text& language);
  static Text kEditUndoShortcut(const Text& language);
  static Text kEditCut(const Text& language);
  static Text kEditCutShortcut(const Text& language);
  static Text kEditCopy(const Text& language);
  static Text kEditCopyShortcut(const Text& language);
  static Text kEditPaste(const Text& language);
  static Text kEditPasteShortcut(const Text& language);
  static Text kEditClear(const Text& language);
  static Text kEditClearShortcut(const Text& language);
  static Text kEditSelectAll(const Text& language);
  static Text kEditSelectAllShortcut(const Text& language);
  static Text kEditFind(const Text& language);
  static Text kEditFindShortcut(const Text& language);
  static Text kEditFindNext(const Text& language);
  static Text kEditFindNextShortcut(const Text& language);
  static Text kEditFindPrevious(const Text& language);
  static Text kEditFindPreviousShortcut(const Text& language);
  static Text kEditGoToPosition(const Text& language);
  static Text kEditGoToPositionShortcut(const Text& language);
  static Text kEditOtherCharacterSet(const Text& language);
  static Text kEditOtherCharacterSetShortcut(const Text& language);
  static Text kAppleAbout(const Text& language);
  static Text kTextEncodingLabel(const Text& language);
  static Text kContentListHeadings(const Text& language);
  static Text kSpecialCharacterSpace(const Text& language);
  static Text kSpecialCharacterNonBreakingSpace(const Text& language);
};

}  // namespace quillet
