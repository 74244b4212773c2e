#pragma once

#include "platform/menus/DesktopMenuBar.h"

namespace quillet {

// The application's only menu bar: the File and Edit menus and the About item, every text
// and shortcut a localized text.
class MainMenuBar : public DesktopMenuBar {
 public:
  // The one menu bar, built on the first call.
  static MainMenuBar& Instance();

  MainMenuBar();
  void Untitled0();  // the File menu
  void Untitled1();  // the Edit menu and the About item
};

}  // namespace quillet
