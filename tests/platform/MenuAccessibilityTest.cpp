/*
 * Checks the names assistive technology gets for menu keys, and how a MenuBarView's menus read
 * through Qt's accessibility interfaces. The fixture builds a DesktopMenuBar of two menus and a
 * view over it. The fixture tests start at the view's accessible interface and walk down through
 * titles, popups and items. Binding reduces an item's first action to one string, so a whole
 * binding is compared at once.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/menus/AccessibleKeyNames.h"
#include "platform/menus/MenuBarView.h"

namespace quillet {
namespace {

// Modifiers come in angle brackets before the key, Shift ahead of Control and Alt ahead of Super,
// whatever order the combination was built in; letters are lowercased and other keys carry names
// such as plus and Page_Down.
TEST(AccessibleKeyNameTest, NamesKeysAsTheDesktopsKeyBindingsDo) {
  struct Case {
    QKeyCombination key;
    const char* name;
  };
  const Case cases[] = {
      {Qt::CTRL | Qt::Key_O, "<Control>o"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_E, "<Shift><Control>e"},
      {Qt::SHIFT | Qt::Key_F3, "<Shift>F3"},
      {QKeyCombination(Qt::Key_F5), "F5"},
      {QKeyCombination(Qt::Key_Delete), "Delete"},
      {Qt::ALT | Qt::META | Qt::Key_7, "<Alt><Super>7"},
      {Qt::CTRL | Qt::Key_Plus, "<Control>plus"},
      {Qt::CTRL | Qt::Key_PageDown, "<Control>Page_Down"},
      // Without a name here, Qt's own text, which a screen reader reads as it is.
      {Qt::CTRL | Qt::Key_VolumeUp, "Ctrl+Volume Up"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessibleKeyName(c.key).toStdString(), c.name) << c.name;
  }
}

// A doubled ampersand is a literal one and marks nothing, so Fish && &Chips marks c and A && B
// marks none; an ampersand with nothing after it marks nothing, and a marked + comes back as plus,
// as a key name would.
TEST(AccessibleKeyNameTest, NamesTheKeyAMenuTextMarks) {
  struct Case {
    const char* text;
    const char* key;
  };
  const Case cases[] = {
      {"&Open...", "o"},   {"Select &All", "a"}, {"Fish && &Chips", "c"}, {"Save &1", "1"},
      {"Zoom &+", "plus"}, {"A && B", ""},       {"About", ""},           {"Trailing &", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessibleMnemonicName(QString::fromUtf8(c.text)).toStdString(), c.key) << c.text;
  }
}

// A bar with File: Open (Cmd+O), Recent (no mark) and a separator; Edit: Find (FindNext's key).
class MenuItemAccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto file = std::make_unique<DesktopMenuItem>();
    file->Text = Text("&File");
    file->AddMenu(Item("FileOpen", "&Open...", "Cmd+O"));
    file->AddMenu(Item("FileRecent", "Recent", ""));
    file->AddMenu(Item("FileSeparator", "-", ""));
    bar_.AddMenu(std::move(file));
    auto edit = std::make_unique<DesktopMenuItem>();
    edit->Text = Text("&Edit");
    edit->AddMenu(Item("EditFind", "Find &Next", "Cmd+Shift+G"));
    bar_.AddMenu(std::move(edit));
    view_ = new MenuBarView(
        bar_, {[](const std::string&) { return true; }, [](const std::string&) { return true; }},
        &window_);
  }

  // Shortcuts use the Cmd spelling, which the binding test expects read back as <Control>, and a
  // text of a single dash makes the item a separator.
  static std::unique_ptr<DesktopMenuItem> Item(const char* name, const char* text,
                                               const char* shortcut) {
    auto item = std::make_unique<DesktopMenuItem>();
    item->Name = name;
    item->Text = Text(text);
    item->Shortcut = Text(shortcut);
    return item;
  }

  // The binding AT-SPI gives for the item's action: Qt joins the parts with ';'.
  static std::string Binding(QAccessibleInterface* item) {
    QAccessibleActionInterface* actions = item->actionInterface();
    // A separator has no action at all and gives (no action), which tells it apart from an item
    // whose action has no bindings and gives an empty string.
    if (actions == nullptr || actions->actionNames().isEmpty()) return "(no action)";
    return actions->keyBindingsForAction(actions->actionNames().first()).join(';').toStdString();
  }

  DesktopMenuBar bar_;
  QWidget window_;
  MenuBarView* view_ = nullptr;
};

TEST_F(MenuItemAccessibleTest, GivesTheKeyBindingAsScreenReadersReadIt) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(view_);
  ASSERT_EQ(bar->childCount(), 2);
  QAccessibleInterface* file = bar->child(0);
  EXPECT_EQ(Binding(file), "<Alt>f;<Alt>f;");
  QAccessibleInterface* fileMenu = file->child(0);
  ASSERT_NE(fileMenu, nullptr);
  ASSERT_EQ(fileMenu->childCount(), 3);
  // Three parts: the item's mark alone, the title's Alt key and the mark joined by a colon, and
  // the shortcut; the title's binding above has an empty third part, hence its trailing ';'.
  EXPECT_EQ(Binding(fileMenu->child(0)), "o;<Alt>f:o;<Control>o");
  // Recent has neither a mark nor a shortcut, so it gives no parts at all.
  EXPECT_EQ(Binding(fileMenu->child(1)), "");
  EXPECT_EQ(Binding(fileMenu->child(2)), "(no action)");
  EXPECT_EQ(Binding(bar->child(1)->child(0)->child(0)), "n;<Alt>e:n;<Shift><Control>g");
}

// The title's Name drops the ampersand, the title shows its popup rather than being pressed, and
// the popup is the title's one child while items have none.
TEST_F(MenuItemAccessibleTest, ReadsAsQtsMenuItemsDo) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(view_);
  QAccessibleInterface* file = bar->child(0);
  EXPECT_EQ(file->text(QAccessible::Name), "File");
  EXPECT_EQ(file->role(), QAccessible::MenuItem);
  EXPECT_EQ(file->parent(), bar);
  EXPECT_EQ(bar->indexOfChild(file), 0);
  EXPECT_EQ(file->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::showMenuAction()});
  QAccessibleInterface* fileMenu = file->child(0);
  EXPECT_EQ(fileMenu->role(), QAccessible::PopupMenu);
  EXPECT_EQ(fileMenu->parent(), file);
  QAccessibleInterface* open = fileMenu->child(0);
  EXPECT_EQ(open->text(QAccessible::Name), "Open...");
  EXPECT_EQ(open->parent(), fileMenu);
  EXPECT_EQ(fileMenu->indexOfChild(open), 0);
  EXPECT_EQ(open->childCount(), 0);
  EXPECT_EQ(open->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
  EXPECT_EQ(fileMenu->child(2)->role(), QAccessible::Separator);
}

TEST_F(MenuItemAccessibleTest, ItsActionTriggersTheItem) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(view_);
  QAccessibleInterface* open = bar->child(0)->child(0)->child(0);
  auto* action = qobject_cast<QAction*>(open->object());
  ASSERT_NE(action, nullptr);
  int triggered = 0;
  QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
  // open->object() is the item's QAction, so pressing through accessibility fires triggered; once
  // the action is disabled the state says so, and pressing no longer fires it.
  open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(triggered, 1);
  action->setEnabled(false);
  EXPECT_TRUE(open->state().disabled);
  open->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(triggered, 1);
}

}  // namespace
}  // namespace quillet
