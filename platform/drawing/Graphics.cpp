/*
 * Wraps a borrowed QPainter with text drawing in the program's Color and Text types, converting
 * through QtColor and QtText. DrawString and DrawOutlinedString leave the painter's font and
 * render hints as they found them, while SetForeColor changes its pen for the calls that follow.
 */
#include "platform/drawing/Graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/drawing/QtColor.h"
#include "platform/text/QtText.h"

namespace quillet {

Color Graphics::ForeColor() const { return FromQColor(painter_.pen().color()); }

void Graphics::SetForeColor(Color color) { painter_.setPen(ToQColor(color)); }

void Graphics::DrawString(const Text& text, double x, double y, double wrapWidth, bool condensed) {
  // The font is copied so that the condensed change can be undone at the end, whichever branch
  // draws.
  const QFont font = painter_.font();
  if (condensed) {
    QFont narrow = font;
    narrow.setStretch(QFont::Condensed);
    painter_.setFont(narrow);
  }
  if (wrapWidth > 0) {
    // The lines hang from the top of the first, which is its ascent above the baseline.
    const double top = y - QFontMetricsF(painter_.font(), painter_.device()).ascent();
    // A rectangle of zero height with TextDontClip lets the wrapped lines run down as far as they
    // need.
    painter_.drawText(QRectF(x, top, wrapWidth, 0), Qt::TextWordWrap | Qt::TextDontClip,
                      ToQString(text));
  } else {
    painter_.drawText(QPointF(x, y), ToQString(text));
  }
  painter_.setFont(font);
}

void Graphics::DrawOutlinedString(const Text& text, double x, double y, Color outline) {
  QPainterPath path;
  path.addText(QPointF(x, y), painter_.font(), ToQString(text));
  const double edge =
      std::max(0.5, QFontMetricsF(painter_.font(), painter_.device()).height() / 24);
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  // Stroked first and filled after, the edge shows only outside the glyphs.
  painter_.strokePath(
      path, QPen(ToQColor(outline), 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Filling with the pen's colour, the fore colour, covers the inner half of the stroke.
  painter_.fillPath(path, painter_.pen().color());
  painter_.restore();
}

}  // namespace quillet
