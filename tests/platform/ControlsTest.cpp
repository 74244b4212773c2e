/*
 * Exercises the desktop control wrappers through the Qt widgets they expose. ControlDesign sets
 * geometry, state, tooltip and font, and applying a design of defaults resets them. Labels keep
 * plain text, one colour in every palette group, and their alignment. The key handler sees Enter
 * and Esc before the field does, the link label builds escaped HTML, and the text field gates its
 * edit commands and change notifications. The popup menu takes its rows from a carriage-return
 * list, and DrawingTest finds where Graphics::DrawString puts ink by scanning the pixels of a
 * painted image.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/controls/DesktopLabel.h"
#include "platform/controls/DesktopLinkLabel.h"
#include "platform/controls/DesktopTextField.h"
#include "platform/controls/DesktopPopupMenu.h"
#include "platform/controls/DesktopWindow.h"
#include "platform/drawing/Graphics.h"

namespace quillet {
namespace {

// Sets only position and size, so every other field keeps ControlDesign's defaults; the second
// ApplyDesign call relies on those defaults to reset the label.
ControlDesign DesignAt(int left, int top, int width, int height) {
  ControlDesign design;
  design.Left = left;
  design.Top = top;
  design.Width = width;
  design.Height = height;
  return design;
}

TEST(ControlDesignTest, AppliesStateTooltipAndFont) {
  DesktopWindow window;
  // The window holds the label under a name, and ControlAs finds it again by that name and type.
  window.AddControl("Label", std::make_unique<DesktopLabel>());
  DesktopLabel& label = window.ControlAs<DesktopLabel>("Label");
  QWidget& widget = *label.Widget();

  ControlDesign design = DesignAt(5, 6, 70, 20);
  design.Enabled = false;
  design.Visible = false;
  design.Transparent = true;
  design.Tooltip = "Größe in Bytes";
  design.FontName = "DejaVu Sans Mono";
  design.FontSize = 14;
  design.Bold = true;
  design.Italic = true;
  design.Underline = true;
  // The designated initializer fills only the control part of the label's design.
  label.ApplyDesign({.control = design});
  EXPECT_EQ(label.Left(), 5);
  EXPECT_EQ(label.Top(), 6);
  EXPECT_EQ(label.Width(), 70);
  EXPECT_EQ(label.Height(), 20);
  EXPECT_FALSE(widget.isEnabled());
  EXPECT_TRUE(widget.isHidden());
  EXPECT_FALSE(widget.autoFillBackground());
  EXPECT_EQ(widget.toolTip(), QString("Größe in Bytes"));
  EXPECT_EQ(widget.font().family(), QString("DejaVu Sans Mono"));
  EXPECT_EQ(widget.font().pointSizeF(), 14);
  EXPECT_TRUE(widget.font().bold());
  EXPECT_TRUE(widget.font().italic());
  EXPECT_TRUE(widget.font().underline());

  // A design left at its defaults undoes every earlier setting: enabled, shown, background filled,
  // and the application font's family and size without bold.
  label.ApplyDesign({DesignAt(5, 6, 70, 20)});  // "System" at its standard size
  EXPECT_TRUE(widget.isEnabled());
  EXPECT_FALSE(widget.isHidden());
  EXPECT_TRUE(widget.autoFillBackground());
  EXPECT_EQ(widget.font().family(), QApplication::font().family());
  EXPECT_EQ(widget.font().pointSizeF(), QApplication::font().pointSizeF());
  EXPECT_FALSE(widget.font().bold());
}

TEST(ControlDesignTest, AControlOutsideAWindowIsNotShownAsAWindowOfItsOwn) {
  DesktopLabel label;
  // With no window around it, a visible design does not make the widget appear as a top-level
  // window.
  label.ApplyDesign({DesignAt(0, 0, 50, 20)});
  EXPECT_FALSE(label.Widget()->isVisible());
}

TEST(LabelTest, KeepsItsTextExactlyAndNeverReadsItAsMarkup) {
  DesktopLabel label;
  // The angle brackets and the ampersand have to come back unchanged, and Qt::PlainText keeps
  // QLabel from reading them as rich text.
  label.SetText("<b>Größe</b> & 12");
  EXPECT_EQ(label.GetText().Bytes(), "<b>Größe</b> & 12");
  EXPECT_EQ(static_cast<QLabel*>(label.Widget())->textFormat(), Qt::PlainText);
}

TEST(LabelTest, TextColourIsTheSameInEveryAppearance) {
  DesktopLabel label;
  const Color grey = Color::FromRGB(0x7F7F7F);
  label.SetTextColor({grey});
  EXPECT_EQ(label.TextColor(), grey);
  // Checked in the Active, Inactive and Disabled groups, so the colour stays the same when the
  // window loses focus or the label is disabled.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(label.Widget()->palette().color(group, QPalette::WindowText), QColor(0x7F7F7F));
  }
}

// Every alignment is centred vertically, and Default gives the same result as Left.
TEST(LabelTest, AlignmentWrappingAndSelection) {
  const struct {
    DesktopLabel::Alignment alignment;
    Qt::Alignment expected;
  } cases[] = {
      {DesktopLabel::Alignment::Default, Qt::AlignLeft | Qt::AlignVCenter},
      {DesktopLabel::Alignment::Left, Qt::AlignLeft | Qt::AlignVCenter},
      {DesktopLabel::Alignment::Center, Qt::AlignHCenter | Qt::AlignVCenter},
      {DesktopLabel::Alignment::Right, Qt::AlignRight | Qt::AlignVCenter},
  };
  for (const auto& c : cases) {
    DesktopLabel label;
    DesktopLabel::LabelDesign design;
    design.TextAlignment = c.alignment;
    // Only Center wraps and only Right is selectable, so across the four rows each flag is seen
    // both on and off.
    design.Multiline = c.alignment == DesktopLabel::Alignment::Center;
    design.Selectable = c.alignment == DesktopLabel::Alignment::Right;
    label.ApplyDesign(design);
    const auto& qlabel = *static_cast<QLabel*>(label.Widget());
    EXPECT_EQ(qlabel.alignment(), c.expected) << static_cast<int>(c.alignment);
    EXPECT_EQ(qlabel.wordWrap(), design.Multiline);
    EXPECT_EQ(qlabel.textInteractionFlags().testFlag(Qt::TextSelectableByMouse), design.Selectable);
  }
}

// Enter and Esc reach the program before the control; what it does not answer reaches the
// control as before.
TEST(KeyDownTest, EnterAndEscReachTheHandlerBeforeTheControl) {
  DesktopTextField field;
  std::vector<std::string> keys;
  bool answers = true;
  // The handler records each key it sees and returns answers; the Escape sent after answers turns
  // false is still recorded, as the fourth entry.
  field.SetKeyDown([&](const DesktopControl::Key& key) {
    keys.push_back(std::string(key.code == DesktopControl::Key::kEnter ? "enter" : "esc") +
                   (key.shift ? "+shift" : ""));
    return answers;
  });
  const auto press = [&](int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field.Widget(), &event);
  };
  // Return, keypad Enter with Shift, and Escape reach the handler; the letter A never appears in
  // keys but reaches the field, which is why the text ends up as "a".
  press(Qt::Key_Return, Qt::NoModifier, "\r");
  press(Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, "\r");
  press(Qt::Key_Escape, Qt::NoModifier, {});
  press(Qt::Key_A, Qt::NoModifier, "a");
  answers = false;
  press(Qt::Key_Escape, Qt::NoModifier, {});
  EXPECT_EQ(keys, (std::vector<std::string>{"enter", "enter+shift", "esc", "esc"}));
  EXPECT_EQ(field.GetText().Bytes(), "a");

  // An accepted ShortcutOverride means the field claims Escape before any menu shortcut can take
  // it.
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(field.Widget(), &override);
  EXPECT_TRUE(override.isAccepted());  // no menu shortcut takes the key from the handler
}

TEST(LinkLabelTest, ShowsPiecesAsTextAndTellsWhichLinkWasClicked) {
  DesktopLinkLabel label;
  // Each piece pairs its shown text with a link target; an empty target leaves the piece as plain
  // text, and the separator joins the pieces.
  label.SetPieces({{"3 <invalid>", "invalid"}, {"0 & more", ""}}, " · ");
  EXPECT_EQ(label.GetText().Bytes(), "3 <invalid> · 0 & more");
  const QString html = static_cast<QLabel*>(label.Widget())->text();
  // The QLabel holds HTML in which the piece text is entity-escaped and the target becomes the
  // href.
  EXPECT_TRUE(html.contains("<a href=\"invalid\">3 &lt;invalid&gt;</a>")) << html.toStdString();
  EXPECT_TRUE(html.contains("0 &amp; more"));
  std::vector<std::string> clicked;
  label.SetLinkClicked([&](DesktopLinkLabel&, const std::string& link) { clicked.push_back(link); });
  // Emitting the QLabel's signal drives the handler as a click would, and the handler receives the
  // href.
  emit static_cast<QLabel*>(label.Widget())->linkActivated("invalid");
  EXPECT_EQ(clicked, std::vector<std::string>{"invalid"});
}

// The Edit menu's commands follow the field's selection and whether it may be changed.
TEST(TextFieldTest, EditCommandsFollowTheSelectionAndReadOnly) {
  DesktopTextField field;
  std::vector<std::string> changes;
  field.SetTextChanged([&](DesktopTextField& f) { changes.emplace_back(f.GetText().Bytes()); });
  // SetText does not call the change handler; only input does, as the typed key further down
  // shows.
  field.SetText("U+200B");
  EXPECT_TRUE(changes.empty());  // the program's own changes are not the user's
  // With nothing selected, Copy is unavailable.
  EXPECT_FALSE(field.CanPerform(StandardEdit::Copy));
  field.SelectAll();
  EXPECT_TRUE(field.CanPerform(StandardEdit::Copy));
  EXPECT_TRUE(field.CanPerform(StandardEdit::Cut));
  field.Perform(StandardEdit::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), QString("U+200B"));
  // A read-only field keeps Copy but refuses every command that would alter the text.
  field.SetReadOnly(true);
  EXPECT_TRUE(field.CanPerform(StandardEdit::Copy));
  for (StandardEdit edit : {StandardEdit::Cut, StandardEdit::Paste, StandardEdit::Clear}) {
    EXPECT_FALSE(field.CanPerform(edit));
  }
  field.SetReadOnly(false);
  // The whole text is still selected, so the typed key replaces it and the only notification
  // carries just "x".
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(field.Widget(), &typed);
  EXPECT_EQ(changes, std::vector<std::string>{"x"});
  field.SetHint("Hex, as EF BB BF");
  EXPECT_EQ(field.Hint().Bytes(), "Hex, as EF BB BF");
}

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    DesktopPopupMenu::PopupDesign design;
    // Rows are separated by carriage returns; the last two differ only in case, which the
    // case-insensitive search tests use.
    design.InitialValue = "ISO 8859-1\rMac OS Roman\rUTF-8\rutf-8";
    design.SelectedRowIndex = 2;
    popup_.ApplyDesign(design);
  }

  void RecordChanges() {
    // The handler receives the popup and the newly selected item; after a change to row -1 the
    // item's text is empty.
    popup_.SetSelectionChanged([this](DesktopPopupMenu& popup, const DesktopMenuItem& item) {
      EXPECT_EQ(&popup, &popup_);
      changes_.emplace_back(item.Text.Bytes());
    });
  }

  DesktopPopupMenu popup_;
  std::vector<std::string> changes_;
};

TEST_F(PopupTest, RowsComeFromCarriageReturnsAndTheSelectionAfterThem) {
  EXPECT_EQ(popup_.RowCount(), 4);
  EXPECT_EQ(popup_.RowTextAt(1).Bytes(), "Mac OS Roman");
  EXPECT_EQ(popup_.SelectedRowIndex(), 2);
  EXPECT_EQ(popup_.SelectedRowText().Bytes(), "UTF-8");
  // Index 4 is one past the last row, and -2 lies below the -1 that means no selection.
  EXPECT_THROW(popup_.RowTextAt(4), OutOfBoundsException);
  EXPECT_THROW(popup_.SetSelectedRowIndex(-2), OutOfBoundsException);

  // A design with no initial value empties the menu and clears the selection to -1.
  DesktopPopupMenu::PopupDesign empty;
  popup_.ApplyDesign(empty);
  EXPECT_EQ(popup_.RowCount(), 0);
  EXPECT_EQ(popup_.SelectedRowIndex(), -1);
  EXPECT_TRUE(popup_.SelectedRowText().IsEmpty());
}

TEST_F(PopupTest, SelectRowWithTextFindsTheFirstRowIgnoringCase) {
  // Matching ignores case and takes the first match, so asking for row 3's "utf-8" lands on row 2,
  // "UTF-8".
  popup_.SelectRowWithText("mac os roman");
  EXPECT_EQ(popup_.SelectedRowIndex(), 1);
  EXPECT_EQ(popup_.SelectedRowText().Bytes(), "Mac OS Roman");
  popup_.SetSelectedRowIndex(3);
  popup_.SelectRowWithText(popup_.SelectedRowText());
  EXPECT_EQ(popup_.SelectedRowIndex(), 2);

  // Text that no row has throws "Value not found" and leaves the selection where it was.
  try {
    popup_.SelectRowWithText("EBCDIC");
    FAIL() << "no row has that text";
  } catch (const InvalidArgumentException& failure) {
    EXPECT_STREQ(failure.what(), "Value not found");
  }
  EXPECT_EQ(popup_.SelectedRowIndex(), 2);
}

TEST_F(PopupTest, EveryChangeAfterTheHandlerIsConnectedCallsIt) {
  // A change made before the handler is connected is not reported.
  popup_.SetSelectedRowIndex(0);
  RecordChanges();
  EXPECT_TRUE(changes_.empty());

  popup_.SetSelectedRowIndex(1);
  popup_.SelectRowWithText("utf-8");
  // The user's Down key moves the selection from row 2 to row 3 ("utf-8") and is reported just
  // like the program's own changes.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(popup_.Widget(), &down);  // the user
  popup_.SetSelectedRowIndex(-1);
  EXPECT_EQ(changes_, (std::vector<std::string>{"Mac OS Roman", "UTF-8", "utf-8", ""}));
}

// Draws into a white image and reports where the ink of `colour` lands.
class DrawingTest : public ::testing::Test {
 protected:
  // Bounding box of every non-white pixel; each edge stays -1 while none has been found.
  struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
    int exact = 0;  // pixels of exactly the colour drawn
  };

  // The font size is set in pixels, so glyph heights in the image do not depend on the screen's
  // resolution.
  DrawingTest() : image_(300, 120, QImage::Format_RGB32) {
    font_.setFamily("DejaVu Sans");
    font_.setPixelSize(20);
  }

  // Draws in kGrey at kX with the baseline at kBaseline, checks that the painter's font was left
  // unchanged, and returns the ink found.
  Ink Draw(const Text& text, double wrapWidth, bool condensed) {
    image_.fill(Qt::white);
    QPainter painter(&image_);
    painter.setFont(font_);
    Graphics graphics(painter);
    graphics.SetForeColor(kGrey);
    EXPECT_EQ(graphics.ForeColor(), kGrey);
    graphics.DrawString(text, kX, kBaseline, wrapWidth, condensed);
    EXPECT_EQ(painter.font(), font_);  // the painter's font is left as it was
    painter.end();
    return InkOf();
  }

  Ink InkOf() const {
    Ink ink;
    for (int y = 0; y < image_.height(); ++y) {
      for (int x = 0; x < image_.width(); ++x) {
        // The top byte is masked off so pixels compare on RGB alone; antialiased edge pixels widen
        // the box but are not counted in exact.
        const QRgb pixel = image_.pixel(x, y) & 0xFFFFFF;
        if (pixel == 0xFFFFFF) continue;
        if (pixel == kGrey.ToRGB()) ++ink.exact;
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        ink.left = ink.left < 0 ? x : std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
    }
    return ink;
  }

  static constexpr Color kGrey = Color::FromRGB(0x808080);
  static constexpr int kX = 10;
  static constexpr int kBaseline = 30;
  QFont font_;
  QImage image_;
};

TEST_F(DrawingTest, OneLineStandsOnTheBaseline) {
  const Ink ink = Draw("HHHH", 0, false);
  EXPECT_GT(ink.exact, 0);
  // The ink ends within two pixels above kBaseline and reaches more than 10 pixels above it, so
  // the given y is the baseline and not the top of the text.
  EXPECT_LT(ink.bottom, kBaseline);
  EXPECT_GE(ink.bottom, kBaseline - 2);
  EXPECT_LT(ink.top, kBaseline - 10);
  EXPECT_GE(ink.left, kX);
}

TEST_F(DrawingTest, WrappedTextStartsOnTheSameBaselineAndStaysInItsWidth) {
  const Ink line = Draw("HHH", 0, false);
  // The width fits "HHH " plus one pixel, so each "HHH" goes on a line of its own, three lines in
  // all.
  const double wrapWidth = QFontMetricsF(font_, &image_).horizontalAdvance("HHH ") + 1;
  const Ink wrapped = Draw("HHH HHH HHH", wrapWidth, false);
  const double lineSpacing = QFontMetricsF(font_, &image_).lineSpacing();
  EXPECT_EQ(wrapped.top, line.top);
  // The third line's ink reaches down to about two line spacings below the first baseline, with 4
  // pixels of slack.
  EXPECT_GT(wrapped.bottom, kBaseline + 2 * lineSpacing - 4);
  EXPECT_LE(wrapped.right, kX + wrapWidth);
  EXPECT_GT(wrapped.exact, 0);
}

TEST_F(DrawingTest, CondensedTextIsNarrower) {
  const Ink regular = Draw("HHHHHHHH", 0, false);
  const Ink condensed = Draw("HHHHHHHH", 0, true);
  // Compares the horizontal extent of the ink for the same text drawn both ways.
  EXPECT_LT(condensed.right - condensed.left, regular.right - regular.left);
  EXPECT_GT(condensed.exact, 0);
}

}  // namespace
}  // namespace quillet
