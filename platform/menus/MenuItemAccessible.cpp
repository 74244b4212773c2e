/*
 * Gives each menu or menu-bar QAction that Install marks its own accessible interface, with its
 * shown name, shortcut, state, screen rectangle, submenu as child, and key bindings as mnemonic,
 * mnemonic path and shortcut. Install registers MenuItemFactory once per process and tags the
 * action. Qt then asks the factory for an interface, and the factory builds one only for tagged
 * actions that OwnerOf can place in a menu or menu bar. Owner and action are held through
 * QPointer, so isValid turns false once either is destroyed.
 */
#include "platform/menus/MenuItemAccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "platform/menus/AccessibleKeyNames.h"

namespace quillet {
namespace {

// Property that marks the actions Install has taken; the factory passes over actions without it.
constexpr const char* kOurs = "quilletMenuItem";

// The menu or menu bar that lists `action`, or nullptr.
QWidget* OwnerOf(const QAction& action) {
  for (QObject* object : action.associatedObjects()) {
    auto* widget = qobject_cast<QWidget*>(object);
    const bool menu =
        qobject_cast<QMenu*>(object) != nullptr || qobject_cast<QMenuBar*>(object) != nullptr;
    // A menu or bar counts only if it also lists the action among its own actions; the first such
    // widget wins.
    if (menu && widget->actions().contains(&action)) return widget;
  }
  return nullptr;
}

QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
  // Returning nullptr leaves the object to Qt's other factories and its default interface.
  if (className != "QAction" || !object->property(kOurs).toBool()) return nullptr;
  auto& action = static_cast<QAction&>(*object);
  QWidget* owner = OwnerOf(action);
  // A tagged action not yet added to any menu or bar gets no interface here.
  return owner == nullptr ? nullptr : new MenuItemAccessible(*owner, action);
}

// The text as the menu shows it: a '&' marks the key after it, "&&" shows one.
QString Shown(const QString& text) {
  QString shown;
  for (qsizetype at = 0; at < text.size(); ++at) {
    // Skips one '&' and keeps the character after it: "&File" gives "File", "A&&B" gives "A&B",
    // and a '&' at the very end is kept.
    if (text[at] == u'&' && at + 1 < text.size()) ++at;
    shown += text[at];
  }
  return shown;
}

// The menu bar's mnemonics need Alt; a menu's work alone while it is open.
QString MnemonicIn(const QWidget& owner, const QAction& action) {
  const QString key = AccessibleMnemonicName(action.text());
  // An empty key stays empty, and so does the whole path built from it.
  if (key.isEmpty() || qobject_cast<const QMenuBar*>(&owner) == nullptr) return key;
  return "<Alt>" + key;
}

// The mnemonics that reach the item from the menu bar, "<Alt>f:o"; empty unless each has one.
QString MnemonicPath(const QWidget& owner, const QAction& action) {
  const QString key = MnemonicIn(owner, action);
  const auto* menu = qobject_cast<const QMenu*>(&owner);
  // An item directly on the menu bar ends the climb: its path is its own "<Alt>"-prefixed key.
  if (key.isEmpty() || menu == nullptr) return key;
  const QWidget* menuOwner = OwnerOf(*menu->menuAction());
  // A menu whose own item sits in no menu or bar (a free popup) cannot be reached by mnemonics, so
  // the path is empty.
  if (menuOwner == nullptr) return {};
  // Recurses on the item that opens this menu: "&Open" under "&File" gives the bar's "<Alt>f"
  // joined with "o" by ':'; an empty level above empties the result.
  const QString above = MnemonicPath(*menuOwner, *menu->menuAction());
  return above.isEmpty() ? QString() : above + ':' + key;
}

}  // namespace

MenuItemAccessible::MenuItemAccessible(QWidget& owner, QAction& action)
    : owner_(&owner), action_(&action) {}

void MenuItemAccessible::Install(QAction& action) {
  // A function-local static is initialised once, so the factory is registered on the first Install
  // only, however many actions follow.
  static const bool installed = (QAccessible::installFactory(MenuItemFactory), true);
  (void)installed;
  action.setProperty(kOurs, true);
}

QObject* MenuItemAccessible::object() const { return action_; }

QWindow* MenuItemAccessible::window() const {
  return owner_ == nullptr ? nullptr : owner_->window()->windowHandle();
}

QAccessibleInterface* MenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(owner_);
}

// An item that opens a menu holds it.
QAccessibleInterface* MenuItemAccessible::child(int index) const {
  if (index != 0 || action_->menu() == nullptr) return nullptr;
  return QAccessible::queryAccessibleInterface(action_->menu());
}

int MenuItemAccessible::childCount() const { return action_->menu() == nullptr ? 0 : 1; }

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const bool menu =
      child != nullptr && action_->menu() != nullptr && child->object() == action_->menu();
  return menu ? 0 : -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int x, int y) const {
  QAccessibleInterface* menu = child(0);
  // Only the submenu is tested, against its global rectangle, so x and y are screen coordinates.
  return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return Shown(action_->text());
    case QAccessible::Accelerator: {
      const QKeySequence shortcut = action_->shortcut();
      // An explicit shortcut wins; otherwise the '&' mnemonic of the text is used, so "&Open"
      // gives the Alt+O sequence.
      return (shortcut.isEmpty() ? QKeySequence::mnemonic(action_->text()) : shortcut).toString();
    }
    default:
      return {};
  }
}

QRect MenuItemAccessible::rect() const {
  if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
    // actionGeometry is in the owner's coordinates; shifting by the owner's global origin gives
    // screen coordinates.
    return bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
  }
  if (auto* menu = qobject_cast<QMenu*>(owner_)) {
    return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
  }
  return {};
}

QAccessible::Role MenuItemAccessible::role() const {
  return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  // The owner's WA_WState_Visible flag is its actual shown state, so items of a closed menu read
  // as invisible.
  state.invisible = !owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible();
  if (auto* bar = qobject_cast<QMenuBar*>(owner_)) state.focused = bar->activeAction() == action_;
  if (auto* menu = qobject_cast<QMenu*>(owner_)) state.focused = menu->activeAction() == action_;
  // Follows the style hint, so every item of one owner reports the same value.
  state.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner_);
  // Separators always read as disabled.
  state.disabled = action_->isSeparator() || !action_->isEnabled();
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
  if (action_->isSeparator()) return {};
  // A single action per item: press for a plain item, show-menu for one that opens a submenu.
  return {action_->menu() == nullptr ? pressAction() : showMenuAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
  // A disabled item ignores both actions.
  if (!action_->isEnabled()) return;
  if (actionName == pressAction()) action_->trigger();
  if (actionName == showMenuAction()) ShowOrHideMenu();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
  const QKeySequence shortcut = action_->shortcut();
  const QStringList binding = {MnemonicIn(*owner_, *action_), MnemonicPath(*owner_, *action_),
                               shortcut.isEmpty() ? QString() : AccessibleKeyName(shortcut[0])};
  // The list is dropped only when all three entries are empty.
  return binding.join("").isEmpty() ? QStringList() : binding;
}

void MenuItemAccessible::ShowOrHideMenu() const {
  // Toggles the menu: an open submenu is closed, otherwise the item becomes the active action of
  // its owner.
  if (action_->menu() != nullptr && action_->menu()->isVisible()) {
    action_->menu()->hide();
  } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
    bar->setActiveAction(action_);
  } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
    menu->setActiveAction(action_);
  }
}

}  // namespace quillet
