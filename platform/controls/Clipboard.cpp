/*
 * Converts the UTF-8 view using its explicit length, so no terminating null is needed, and sets it
 * as the clipboard's text.
 */
#include "platform/controls/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quillet {

void PutOnClipboard(std::string_view utf8) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace quillet
