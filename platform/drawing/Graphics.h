#pragma once

#include "platform/drawing/Color.h"
#include "platform/text/Text.h"

class QPainter;

namespace quillet {

// A drawing surface handed to paint events. It borrows the painter of the paint in progress.
class Graphics {
 public:
  explicit Graphics(QPainter& painter) : painter_(painter) {}

  Color ForeColor() const;
  void SetForeColor(Color color);

  // Draws `text` with its baseline at y, starting at x. A wrap width of 0 draws one line; a
  // positive one wraps the text at that width. `condensed` draws in a condensed stretch of
  // the font.
  void DrawString(const Text& text, double x, double y, double wrapWidth, bool condensed);
  // Draws `text` on one line as DrawString does, in the fore colour inside an edge of `outline`
  // (half a pixel, wider in a large font): a light colour that would fade into a light or a
  // highlighted background keeps its shape against either.
  void DrawOutlinedString(const Text& text, double x, double y, Color outline);

 private:
  QPainter& painter_;
};

}  // namespace quillet
