#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/drawing/FontCoverage.h"

namespace quillet {
namespace {

// A character painted as the list paints it, in the program's font and what Qt falls back on.
QImage Painted(const QString& character) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font = QApplication::font();
  font.setPixelSize(40);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, character);
  return image;
}

// One letter of each script the character sets hold is drawn by a font on this system, as
// tools/setup installs them: painted, it is not the empty box of a code point no font has.
TEST(FontCoverageTest, EveryScriptOfTheCharacterSetsIsDrawn) {
  const QImage box = Painted(QString::fromUcs4(U"\U0010FFFD", 1));
  ASSERT_EQ(CodePointsNoFontDraws(Text("\U0010FFFD")), std::vector<char32_t>{0x10FFFD});
  const std::pair<const char*, const char*> scripts[] = {
      {"Han", "中"},     {"Hiragana", "あ"}, {"Katakana", "カ"}, {"Hangul", "한"},
      {"Thai", "ก"},     {"Hebrew", "א"},    {"Arabic", "ع"},    {"Greek", "λ"},
      {"Cyrillic", "ж"}, {"Armenian", "Ա"},  {"Georgian", "ა"},  {"Devanagari", "क"},
      {"Bengali", "ব"},  {"Gurmukhi", "ਗ"},  {"Gujarati", "ગ"},  {"Oriya", "ଓ"},
      {"Tamil", "த"},    {"Telugu", "త"},    {"Kannada", "ಕ"},   {"Malayalam", "മ"},
  };
  for (const auto& [script, letter] : scripts) {
    SCOPED_TRACE(script);
    EXPECT_TRUE(CodePointsNoFontDraws(Text(letter)).empty()) << "tools/setup run installs its font";
    const QImage painted = Painted(QString::fromUtf8(letter));
    EXPECT_NE(painted, box);
    EXPECT_NE(painted, Painted(QString()));
  }
}

TEST(FontCoverageTest, EachUndrawnCodePointIsToldOnceInOrder) {
  EXPECT_EQ(CodePointsNoFontDraws(Text("a\U0010FFFD\U0010FFFCb\U0010FFFD")),
            (std::vector<char32_t>{0x10FFFD, 0x10FFFC}));
  EXPECT_TRUE(CodePointsNoFontDraws(Text("")).empty());
}

}  // namespace
}  // namespace quillet
