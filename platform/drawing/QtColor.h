#pragma once

#include <QColor>

#include "platform/drawing/Color.h"

namespace quillet {

// Crossings between the program's colours and Qt's, for the platform's own use.
inline QColor ToQColor(Color color) { return QColor(color.red, color.green, color.blue); }

inline Color FromQColor(const QColor& color) {
  return Color::FromRGB(static_cast<std::uint32_t>(color.rgb()) & 0xFFFFFF);
}

}  // namespace quillet
