/*
 * Finds a direct child by name, the first when several share it.
 */
#include "platform/menus/DesktopMenuItem.h"

namespace quillet {

DesktopMenuItem* DesktopMenuItem::Child(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->Name == name) return child.get();
  }
  return nullptr;
}

}  // namespace quillet
