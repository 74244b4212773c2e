#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/Text.h"

namespace quillet {

// A menu or a menu item. Items form a plain tree that the menu layer turns into the system's
// menus; commands reach their handlers by `Name`.
class DesktopMenuItem {
 public:
  enum class Kind { Plain, Quit, ApplicationMenu };

  explicit DesktopMenuItem(Kind kind = Kind::Plain) : kind_(kind) {}
  virtual ~DesktopMenuItem() = default;

  Kind GetKind() const { return kind_; }
  std::string Name;
  quillet::Text Text;
  // "Cmd+O" style: a modifier and a key joined by '+', or a key alone ("Del"); or the name of a
  // key that each platform chooses: "Find", "FindNext", "FindPrevious", "Refresh" (which always
  // has Cmd+R among its keys). Empty: none.
  quillet::Text Shortcut;
  bool AutoEnabled = false;
  bool Visible = true;

  bool IsSeparator() const { return Text.Bytes() == "-"; }
  void AddMenu(std::unique_ptr<DesktopMenuItem> item) { children_.push_back(std::move(item)); }
  const std::vector<std::unique_ptr<DesktopMenuItem>>& Children() const { return children_; }
  // The child named `name`, or nullptr.
  DesktopMenuItem* Child(const std::string& name) const;

 private:
  Kind kind_;
  std::vector<std::unique_ptr<DesktopMenuItem>> children_;
};

class DesktopQuitMenuItem : public DesktopMenuItem {
 public:
  DesktopQuitMenuItem() : DesktopMenuItem(Kind::Quit) {}
};

class DesktopApplicationMenuItem : public DesktopMenuItem {
 public:
  DesktopApplicationMenuItem() : DesktopMenuItem(Kind::ApplicationMenu) {}
};

}  // namespace quillet
