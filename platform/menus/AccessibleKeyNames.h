#pragma once

#include <QKeyCombination>
#include <QString>

namespace quillet {

// Keys as assistive technology on the Linux desktop names them in a menu item's key binding:
// modifiers in angle brackets before the key's X keysym name, "<Shift><Control>e", which screen
// readers turn into the label the desktop shows ("Shift+Ctrl+E"). A key that has no such name
// here is given as Qt shows it, which a screen reader then reads as it is.
QString AccessibleKeyName(QKeyCombination key);

// The key that a menu text's '&' marks ("&Open..." marks "o"), named as AccessibleKeyName names
// it without modifiers; empty when the text marks none ("&&" is an ampersand shown, not a mark).
QString AccessibleMnemonicName(const QString& text);

}  // namespace quillet
