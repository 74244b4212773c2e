#include "platform/controls/DesktopLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include "platform/controls/AccessibleEvents.h"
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

constexpr const char* kAnnounced = "quilletAnnounced";

// Screen readers speak a notification, its name and its description, as it shows; Orca does
// not speak a changed description while the object is not focused (and Qt 6.4 sends the object
// in place of the new description, so that not even the focused one would be spoken). Without a
// text the label is a plain label, so that showing it (a find bar opening) says nothing.
QAccessibleInterface* AnnouncedLabels(const QString& className, QObject* object) {
  if (className != "QLabel" || !object->property(kAnnounced).toBool() ||
      static_cast<QLabel*>(object)->text().isEmpty()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

// A label too small for its text shows as much as fits, a single line ending in "…" where it is
// cut, and tells the whole text as its tooltip (unless it has one of its own): nothing is lost
// however narrow the window.
class FittingLabel : public QLabel {
 public:
  bool IsCut() const {
    const QRect room = contentsRect();
    if (wordWrap()) return heightForWidth(room.width()) > room.height();
    return fontMetrics().horizontalAdvance(text()) > room.width();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (wordWrap() || !IsCut()) return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect room = contentsRect();
    painter.drawText(room, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && IsCut()) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
      return true;
    }
    return QLabel::event(event);
  }
};

// An interface made for the label gives way to the one the factory makes for it now; assistive
// technology meets it as a new object, with its new role.
void RemakeInterface(QLabel& label) {
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&label);
      made != nullptr && (made->role() == QAccessible::Notification) == label.text().isEmpty()) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

std::unique_ptr<QLabel> PlainLabel() {
  auto label = std::make_unique<FittingLabel>();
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

int DesktopLabel::TextWidth() const {
  return Label().fontMetrics().horizontalAdvance(Label().text()) + Label().margin() * 2 +
         Label().contentsMargins().left() + Label().contentsMargins().right();
}

bool DesktopLabel::IsTextCut() const { return static_cast<FittingLabel&>(Label()).IsCut(); }

void DesktopLabel::SetText(const Text& text) {
  Label().setText(ToQString(text));
  if (announced_) RemakeInterface(Label());
  if (announced_ && Label().accessibleDescription() != Label().text()) {
    Label().setAccessibleDescription(Label().text());
    if (Label().isVisible() && !Label().text().isEmpty()) {
      QAccessibleEvent shown(&Label(), QAccessible::ObjectShow);
      DeliverAccessibleEvent(shown);
    }
  }
  // Assistive technology is told of a new description, and only of a new one.
  QWidget* described = described_ == nullptr ? nullptr : described_->Widget();
  if (described != nullptr && described->accessibleDescription() != Label().text()) {
    described->setAccessibleDescription(Label().text());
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
  described_ = &control;
  control.Widget()->setAccessibleDescription(Label().text());
}

void DesktopLabel::SetAnnounced() {
  static const bool installed = (QAccessible::installFactory(AnnouncedLabels), true);
  (void)installed;
  announced_ = true;
  Label().setProperty(kAnnounced, true);
  RemakeInterface(Label());
  Label().setAccessibleDescription(Label().text());
}

QLabel& DesktopLabel::Label() const { return static_cast<QLabel&>(*Widget()); }

}  // namespace quillet
