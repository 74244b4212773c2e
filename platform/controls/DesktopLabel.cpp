#include "platform/controls/DesktopLabel.h"

#include <QLabel>
#include <QPalette>

#include "platform/drawing/QtColor.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

Qt::Alignment QtAlignment(DesktopLabel::Alignment alignment) {
  switch (alignment) {
    case DesktopLabel::Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case DesktopLabel::Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case DesktopLabel::Alignment::Default:
    case DesktopLabel::Alignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

std::unique_ptr<QLabel> PlainLabel() {
  auto label = std::make_unique<QLabel>();
  // Text from a file may hold '<': it is never read as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

DesktopLabel::DesktopLabel() : DesktopControl(PlainLabel()) {}

void DesktopLabel::ApplyDesign(const LabelDesign& design) {
  DesktopControl::ApplyDesign(design.control);
  if (design.Text) SetText(*design.Text);
  Label().setAlignment(QtAlignment(design.TextAlignment));
  Label().setWordWrap(design.Multiline);
  Label().setTextInteractionFlags(design.Selectable ? Qt::TextSelectableByMouse
                                                    : Qt::NoTextInteraction);
}

Text DesktopLabel::GetText() const { return FromQString(Label().text()); }

void DesktopLabel::SetText(const Text& text) {
  Label().setText(ToQString(text));
  // Assistive technology is told of a new description, and only of a new one.
  for (DesktopControl* control : described_) {
    QWidget* described = control->Widget();
    if (described->accessibleDescription() != Label().text()) {
      described->setAccessibleDescription(Label().text());
    }
  }
}

Color DesktopLabel::TextColor() const {
  return FromQColor(Label().palette().color(QPalette::WindowText));
}

void DesktopLabel::SetTextColor(const ColorGroup& color) {
  QPalette palette = Label().palette();
  palette.setColor(QPalette::WindowText, ToQColor(color.color));  // in every colour group
  Label().setPalette(palette);
}

void DesktopLabel::SetLabelledControl(DesktopControl& control) {
  Label().setBuddy(control.Widget());
}

void DesktopLabel::SetDescribedControl(DesktopControl& control) {
  described_.push_back(&control);
  control.Widget()->setAccessibleDescription(Label().text());
}

QLabel& DesktopLabel::Label() const { return static_cast<QLabel&>(*Widget()); }

}  // namespace quillet
