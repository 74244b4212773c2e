#pragma once

#include <QMenuBar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/menus/DesktopMenuBar.h"
#include "platform/menus/ReplayedAltKeys.h"

namespace quillet {

// Who answers menu commands, by item name.
struct MenuCommands {
  std::function<bool(const std::string& name)> canHandle;
  std::function<bool(const std::string& name)> handle;
};

// The system's form of a menu bar: Qt menus and actions built from the item tree. A command
// is delivered by the item's name; an automatically enabled item is enabled while someone
// answers its command.
class MenuBarView : public QMenuBar {
 public:
  MenuBarView(const DesktopMenuBar& bar, MenuCommands commands, QWidget* parent);
  void Refresh();

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void AddItem(QMenu& menu, const DesktopMenuItem& item);

  MenuCommands commands_;
  ReplayedAltKeys replayedAlt_;
  std::vector<std::pair<QAction*, std::string>> autoEnabled_;
};

}  // namespace quillet
