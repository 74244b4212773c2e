#pragma once

#include <QString>

#include "platform/text/Text.h"

namespace quillet {

// Crossings between the program's text and Qt's, for the platform's own use.
QString ToQString(const Text& text);
Text FromQString(const QString& text);

}  // namespace quillet
