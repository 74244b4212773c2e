/*
 * Converts between Text and QString by way of UTF-8 in both directions.
 */
#include "platform/text/QtText.h"

namespace quillet {

QString ToQString(const Text& text) {
  const std::string utf8 = text.ToUTF8();
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Text FromQString(const QString& text) { return Text(text.toStdString()); }

}  // namespace quillet
