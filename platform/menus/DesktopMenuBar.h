#pragma once

#include "platform/menus/DesktopMenuItem.h"

namespace quillet {

// The application's menu bar: its children are the top-level menus.
class DesktopMenuBar : public DesktopMenuItem {
 public:
  DesktopMenuBar() = default;
};

}  // namespace quillet
