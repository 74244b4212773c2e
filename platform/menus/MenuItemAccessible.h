#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace quillet {

// An item of the menu bar or of one of its menus as assistive technology reads it: as Qt's own
// menu item does, and with its key binding in the form screen readers read on the Linux desktop,
// "mnemonic;path of mnemonics;shortcut" ("o;<Alt>f:o;<Control>o"). Qt gives the shortcut alone,
// which a screen reader takes for the path and never says.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QWidget& owner, QAction& action);

  // Makes this the interface of `action`, an item of a menu or of a menu bar.
  static void Install(QAction& action);

  bool isValid() const override { return owner_ != nullptr && action_ != nullptr; }
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  void ShowOrHideMenu() const;

  QPointer<QWidget> owner_;
  QPointer<QAction> action_;
};

}  // namespace quillet
