#include "platform/menus/AccessibleKeyNames.h"

#include <QKeySequence>

namespace quillet {
namespace {

struct NamedKey {
  Qt::Key key;
  const char* name;
};

// The keysym names of the keys a menu's shortcut may use beyond letters, digits and F-keys.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Backspace, "BackSpace"},
    {Qt::Key_Return, "Return"},
    {Qt::Key_Enter, "KP_Enter"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Space, "space"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "Page_Up"},
    {Qt::Key_PageDown, "Page_Down"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Plus, "plus"},
    {Qt::Key_Minus, "minus"},
    {Qt::Key_Equal, "equal"},
    {Qt::Key_Comma, "comma"},
    {Qt::Key_Period, "period"},
    {Qt::Key_Slash, "slash"},
    {Qt::Key_Backslash, "backslash"},
    {Qt::Key_Semicolon, "semicolon"},
    {Qt::Key_Apostrophe, "apostrophe"},
    {Qt::Key_QuoteLeft, "grave"},
    {Qt::Key_BracketLeft, "bracketleft"},
    {Qt::Key_BracketRight, "bracketright"},
};

// Empty when the key has no keysym name here.
QString KeysymName(Qt::Key key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(u'a' + (key - Qt::Key_A)));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar(u'0' + (key - Qt::Key_0)));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return QString("F%1").arg(key - Qt::Key_F1 + 1);
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return QString::fromLatin1(named.name);
  }
  return {};
}

// Qt's Meta is the key the desktop calls Super on Linux.
QString ModifierNames(Qt::KeyboardModifiers modifiers) {
  QString names;
  if (modifiers & Qt::ShiftModifier) names += "<Shift>";
  if (modifiers & Qt::ControlModifier) names += "<Control>";
  if (modifiers & Qt::AltModifier) names += "<Alt>";
  if (modifiers & Qt::MetaModifier) names += "<Super>";
  return names;
}

}  // namespace

QString AccessibleKeyName(QKeyCombination key) {
  const QString keysym = KeysymName(key.key());
  if (keysym.isEmpty()) return QKeySequence(key).toString(QKeySequence::NativeText);
  return ModifierNames(key.keyboardModifiers()) + keysym;
}

QString AccessibleMnemonicName(const QString& text) {
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
       at = text.indexOf(u'&', at + 2)) {
    if (text[at + 1] == u'&') continue;
    // Qt's key codes of the Latin-1 characters are their capitals' code points.
    const QChar marked = text[at + 1];
    const QString keysym = KeysymName(static_cast<Qt::Key>(marked.toUpper().unicode()));
    return keysym.isEmpty() ? QString(marked.toLower()) : keysym;
  }
  return {};
}

}  // namespace quillet
