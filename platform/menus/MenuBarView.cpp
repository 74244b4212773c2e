#include "platform/menus/MenuBarView.h"

#include <QApplication>
#include <QMenu>
#include <utility>

#include "platform/app/Failures.h"
#include "platform/menus/MenuItemAccessible.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// "Cmd" is the platform's command key: Qt's Ctrl, which Qt itself puts on Command on macOS. A
// standard key's name brings every key the platform binds to it (F3 and Ctrl+G for FindNext on
// some desktops). Refresh is F5 alone on some desktops, where users of every other program
// reload with Ctrl+R as well.
QList<QKeySequence> KeySequencesFor(const Text& shortcut) {
  struct Standard {
    const char* name;
    QKeySequence::StandardKey key;
    const char* alsoPortable;  // nullptr: none
  };
  static const Standard kStandard[] = {
      {"Find", QKeySequence::Find, nullptr},
      {"FindNext", QKeySequence::FindNext, nullptr},
      {"FindPrevious", QKeySequence::FindPrevious, nullptr},
      {"Refresh", QKeySequence::Refresh, "Ctrl+R"},
  };
  QString portable = ToQString(shortcut);
  for (const Standard& standard : kStandard) {
    if (portable != standard.name) continue;
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard.key);
    if (standard.alsoPortable != nullptr) {
      const QKeySequence also = QKeySequence::fromString(standard.alsoPortable);
      if (!keys.contains(also)) keys.append(also);
    }
    return keys;
  }
  if (portable.compare("Del", Qt::CaseInsensitive) == 0) return {QKeySequence(Qt::Key_Delete)};
  portable.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
  return {QKeySequence::fromString(portable, QKeySequence::PortableText)};
}

QAction::MenuRole RoleFor(DesktopMenuItem::Kind kind) {
  switch (kind) {
    case DesktopMenuItem::Kind::Quit:
      return QAction::QuitRole;
    case DesktopMenuItem::Kind::ApplicationMenu:
      return QAction::AboutRole;
    case DesktopMenuItem::Kind::Plain:
      break;
  }
  return QAction::NoRole;
}

void Quit() {
  QApplication::closeAllWindows();
  QApplication::quit();
}

}  // namespace

MenuBarView::MenuBarView(const DesktopMenuBar& bar, MenuCommands commands, QWidget* parent)
    : QMenuBar(parent), commands_(std::move(commands)) {
  for (const auto& top : bar.Children()) {
    QMenu* menu = addMenu(ToQString(top->Text));
    menu->setObjectName(QString::fromStdString(top->Name));
    menu->menuAction()->setVisible(top->Visible);
    MenuItemAccessible::Install(*menu->menuAction());
    replayedAlt_.Watch(*menu);
    for (const auto& item : top->Children()) AddItem(*menu, *item);
    connect(menu, &QMenu::aboutToShow, this, [this] { Refresh(); });
  }
  // What the Edit items can do depends on the focused control; their shortcuts work only while
  // they are enabled.
  connect(qApp, &QApplication::focusChanged, this, [this] { Refresh(); });
  Refresh();
}

void MenuBarView::AddItem(QMenu& menu, const DesktopMenuItem& item) {
  if (item.IsSeparator()) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QString::fromStdString(item.Name));
    separator->setVisible(item.Visible);
    return;
  }
  QAction* action = menu.addAction(ToQString(item.Text));
  action->setObjectName(QString::fromStdString(item.Name));
  action->setMenuRole(RoleFor(item.GetKind()));
  action->setVisible(item.Visible);
  if (!item.Shortcut.IsEmpty()) action->setShortcuts(KeySequencesFor(item.Shortcut));
  MenuItemAccessible::Install(*action);
  if (item.GetKind() == DesktopMenuItem::Kind::Quit) {
    connect(action, &QAction::triggered, this, [] { Guarded(Quit); });
    return;
  }
  if (item.AutoEnabled) autoEnabled_.emplace_back(action, item.Name);
  connect(action, &QAction::triggered, this,
          [this, name = item.Name] { Guarded([&] { commands_.handle(name); }); });
}

bool MenuBarView::eventFilter(QObject* object, QEvent* event) {
  // The menu bar would give the keys back at once.
  if (ReplayedAltKeys::IsReleaseOfAlt(*event)) return false;
  return QMenuBar::eventFilter(object, event);
}

void MenuBarView::Refresh() {
  for (const auto& [action, name] : autoEnabled_) {
    action->setEnabled(Guarded([this, &name = name] { return commands_.canHandle(name); }, false));
  }
}

}  // namespace quillet
