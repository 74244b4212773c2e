/*
 * Checks the menu bar that MainMenuBar builds against a table of what it should hold. kMenus lists
 * every menu and item in the order Flatten walks the bar, so the first test compares the two row
 * by row. The second test adds a test translation folder and builds a bar while the default locale
 * is Esperanto. It then restores the locale, so the texts it checks are the ones read when the bar
 * was constructed.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "platform/app/Localization.h"

namespace quillet {
namespace {

using Kind = DesktopMenuItem::Kind;

struct ExpectedItem {
  const char* menu;
  const char* name;
  Kind kind;
  const char* text;
  const char* shortcut;
};

// Each menu row has an empty parent, and its items follow it before the next menu; "-" is the text
// of a separator row.
const ExpectedItem kMenus[] = {
    {"", "FileMenu", Kind::Plain, "&File", ""},
    {"FileMenu", "FileOpen", Kind::Plain, "&Open...", "Cmd+O"},
    {"FileMenu", "FileReload", Kind::Plain, "&Reload", "Refresh"},
    {"FileMenu", "FileClose", Kind::Plain, "&Close...", "Cmd+W"},
    {"FileMenu", "FileQuit", Kind::Quit, "&Quit", "Cmd+Q"},
    {"", "EditMenu", Kind::Plain, "&Edit", ""},
    {"EditMenu", "EditUndo", Kind::Plain, "&Undo", "Cmd+Z"},
    {"EditMenu", "EditSeparator1", Kind::Plain, "-", ""},
    {"EditMenu", "EditCut", Kind::Plain, "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", Kind::Plain, "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", Kind::Plain, "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", Kind::Plain, "&Delete", "Del"},
    {"EditMenu", "EditSeparator2", Kind::Plain, "-", ""},
    {"EditMenu", "EditSelectAll", Kind::Plain, "Select &All", "Cmd+A"},
    {"EditMenu", "EditSeparator3", Kind::Plain, "-", ""},
    {"EditMenu", "EditFind", Kind::Plain, "&Find...", "Find"},
    {"EditMenu", "EditFindNext", Kind::Plain, "Find &Next", "FindNext"},
    {"EditMenu", "EditFindPrevious", Kind::Plain, "Find Pre&vious", "FindPrevious"},
    {"EditMenu", "EditGoToPosition", Kind::Plain, "&Go to Position...", "Cmd+L"},
    {"EditMenu", "EditOtherCharacterSet", Kind::Plain, "&Other Character Set...", "Cmd+Shift+E"},
    {"EditMenu", "UntitledSeparator", Kind::Plain, "-", ""},
    {"EditMenu", "AppleAbout", Kind::ApplicationMenu, "About “Quillet”", ""},
};

// The items in the order the bar lists them: each menu, then its items.
std::vector<std::pair<std::string, const DesktopMenuItem*>> Flatten(const DesktopMenuBar& bar) {
  std::vector<std::pair<std::string, const DesktopMenuItem*>> items;
  for (const auto& menu : bar.Children()) {
    items.emplace_back("", menu.get());
    for (const auto& item : menu->Children()) items.emplace_back(menu->Name, item.get());
  }
  return items;
}

TEST(MainMenuBar, HoldsTheMenusInOrderWithTheirTextsAndShortcuts) {
  const MainMenuBar bar;
  const auto items = Flatten(bar);
  // The sizes must match before the loop, or kMenus[i] could be read past its end.
  ASSERT_EQ(items.size(), std::size(kMenus));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& [menu, item] = items[i];
    const ExpectedItem& expected = kMenus[i];
    // Each failure in this iteration is labelled with the item's name, so a wrong row is easy to
    // find.
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(menu, expected.menu);
    EXPECT_EQ(item->Name, expected.name);
    EXPECT_EQ(item->GetKind(), expected.kind);
    EXPECT_EQ(item->Text.Bytes(), expected.text);
    EXPECT_EQ(item->Shortcut.Bytes(), expected.shortcut);
    EXPECT_TRUE(item->AutoEnabled);
    EXPECT_TRUE(item->Visible);
  }
  // Instance hands back the same object on every call.
  EXPECT_EQ(&MainMenuBar::Instance(), &MainMenuBar::Instance());
}

TEST(MainMenuBar, ATranslationChangesOnlyWhatItTranslates) {
  AddLocalizationFolder(QUILLET_TEST_TRANSLATIONS, "quillet_test");
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::Esperanto));
  const MainMenuBar bar;
  // The locale is restored straight after construction, so the checks below show that the texts
  // were fixed then.
  QLocale::setDefault(previous);

  const DesktopMenuItem& file = *bar.Child("FileMenu");
  EXPECT_EQ(file.Child("FileOpen")->Text.Bytes(), "&Malfermi dosieron...");
  EXPECT_EQ(file.Child("FileOpen")->Shortcut.Bytes(), "Cmd+O");
  // Quit keeps its untranslated text but has no shortcut under this locale, where the default bar
  // gives it Cmd+Q; other shortcuts such as Cmd+W stay.
  EXPECT_EQ(file.Child("FileQuit")->Text.Bytes(), "&Quit");
  EXPECT_TRUE(file.Child("FileQuit")->Shortcut.IsEmpty());
  EXPECT_EQ(file.Child("FileClose")->Shortcut.Bytes(), "Cmd+W");
  EXPECT_EQ(App::kFileOpen("eo").Bytes(), "&Malfermi dosieron...");
  // kFileOpen takes a locale name; for "de" it gives the untranslated text.
  EXPECT_EQ(App::kFileOpen("de").Bytes(), "&Open...");
}

}  // namespace
}  // namespace quillet
