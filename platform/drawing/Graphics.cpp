#include "platform/drawing/Graphics.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/drawing/QtColor.h"
#include "platform/text/QtText.h"

namespace quillet {

Color Graphics::ForeColor() const { return FromQColor(painter_.pen().color()); }

void Graphics::SetForeColor(Color color) { painter_.setPen(ToQColor(color)); }

void Graphics::DrawString(const Text& text, double x, double y, double wrapWidth, bool condensed) {
  const QFont font = painter_.font();
  if (condensed) {
    QFont narrow = font;
    narrow.setStretch(QFont::Condensed);
    painter_.setFont(narrow);
  }
  if (wrapWidth > 0) {
    // The lines hang from the top of the first, which is its ascent above the baseline.
    const double top = y - QFontMetricsF(painter_.font(), painter_.device()).ascent();
    painter_.drawText(QRectF(x, top, wrapWidth, 0), Qt::TextWordWrap | Qt::TextDontClip,
                      ToQString(text));
  } else {
    painter_.drawText(QPointF(x, y), ToQString(text));
  }
  painter_.setFont(font);
}

}  // namespace quillet
