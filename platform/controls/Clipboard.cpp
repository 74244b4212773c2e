#include "platform/controls/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/text/QtText.h"

namespace quillet {

void PutOnClipboard(const Text& text) { QGuiApplication::clipboard()->setText(ToQString(text)); }

}  // namespace quillet
