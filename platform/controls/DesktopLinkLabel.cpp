#include "platform/controls/DesktopLinkLabel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QToolTip>

#include "platform/app/Failures.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// Shown in place of a piece's hyphens, which the line would break at as at its spaces.
constexpr QChar kNonBreakingHyphen(0x2011);

// A line of links reached as the links of a desktop dialog are: Tab goes from one link to the
// next and on out of the line, Enter or Space follows the link that has the focus. Assistive
// technology is told that link's text as the line's name, and the whole line as its description.
class LinkLine : public QLabel {
 public:
  LinkLine() {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(Qt::TabFocus);
    // The line wraps between its pieces, never inside one.
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  bool IsCut() const {
    const QRect room = contentsRect();
    return heightForWidth(room.width()) > room.height();
  }

  // The name the line goes by while no link has the focus.
  void SetLineName(const QString& name) {
    lineName_ = name;
    NameFocusedLink();
  }

  // The line's number of links, for Shift+Tab to come back to the last.
  void SetLinkCount(int links) { links_ = links; }

  // The text of the link with the focus; empty when none has it.
  QString FocusedLinkText() const {
    if (!hasFocus() || !hasSelectedText()) return {};
    return selectedText().replace(QChar::Nbsp, QChar(' ')).replace(kNonBreakingHyphen, QChar('-'));
  }

  // Gives the focus to the link `index` (from 0), as Tab from link to link does.
  void FocusLink(int index) {
    setSelection(0, 0);
    for (int step = 0; step <= index; ++step) QLabel::focusNextPrevChild(true);
    NameFocusedLink();
  }

 protected:
  // Tab lands on the first link, Shift+Tab on the last, not on the line before them.
  void focusInEvent(QFocusEvent* event) override {
    QLabel::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && links_ > 0) {
      setSelection(0, 0);
      const int steps = reason == Qt::TabFocusReason ? 1 : links_;
      for (int step = 0; step < steps; ++step) QLabel::focusNextPrevChild(true);
    }
    NameFocusedLink();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLabel::focusOutEvent(event);
    NameFocusedLink();
  }
  // A move from link to link keeps the focus on the line: assistive technology is told of the
  // focus again, with the new link's name, as an item view tells of its current item.
  bool focusNextPrevChild(bool next) override {
    const bool moved = QLabel::focusNextPrevChild(next);
    if (hasFocus() && NameFocusedLink()) {
      QAccessibleEvent focus(this, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
    return moved;
  }
  // Lines that do not fit are told whole by the tooltip.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip && IsCut()) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), accessibleDescription(),
                         this);
      return true;
    }
    return QLabel::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        hasSelectedText()) {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QLabel::keyPressEvent(&enter);
      return;
    }
    QLabel::keyPressEvent(event);
  }

 private:
  // The link with the focus shows as the label's selection.
  // Returns whether the name changed.
  bool NameFocusedLink() {
    // A piece kept whole on its line has its spaces made non-breaking in the selection.
    const QString focused = FocusedLinkText();
    const QString name = focused.isEmpty() ? lineName_ : focused;
    if (accessibleName() == name) return false;
    setAccessibleName(name);
    return true;
  }

  QString lineName_;
  int links_ = 0;
};

}  // namespace

DesktopLinkLabel::DesktopLinkLabel() : DesktopControl(std::make_unique<LinkLine>()) {
  QObject::connect(&Label(), &QLabel::linkActivated, &Label(),
                   [this](const QString& link) { ClickLink(link.toStdString()); });
}

void DesktopLinkLabel::SetAccessibleName(const Text& name) {
  static_cast<LinkLine&>(Label()).SetLineName(ToQString(name));
}

// The pieces are escaped: a piece's text is never read as markup. A line without links is no
// stop for Tab. A link with the focus keeps it when the pieces change around it.
void DesktopLinkLabel::SetPieces(const std::vector<Piece>& pieces, const quillet::Text& separator) {
  auto& line = static_cast<LinkLine&>(Label());
  std::string focusedLink;
  if (const QString focused = line.FocusedLinkText(); !focused.isEmpty()) {
    for (const Piece& piece : pieces_) {
      if (!piece.link.empty() && ToQString(piece.text) == focused) focusedLink = piece.link;
    }
  }
  int focusIndex = -1;
  QString html;
  QString plain;
  int links = 0;
  for (const Piece& piece : pieces) {
    if (!plain.isEmpty()) {
      html += ToQString(separator).toHtmlEscaped();
      plain += ToQString(separator);
    }
    const QString text = ToQString(piece.text);
    plain += text;
    html += "<span style=\"white-space:nowrap\">";
    const QString shown = QString(text).replace(QChar('-'), kNonBreakingHyphen).toHtmlEscaped();
    if (piece.link.empty()) {
      html += shown;
    } else {
      if (piece.link == focusedLink) focusIndex = links;
      ++links;
      html += QString("<a href=\"%1\">%2</a>")
                  .arg(QString::fromStdString(piece.link).toHtmlEscaped(), shown);
    }
    html += "</span>";
  }
  Label().setText(html);
  static_cast<LinkLine&>(Label()).SetLinkCount(links);
  Label().setFocusPolicy(links > 0 ? Qt::TabFocus : Qt::NoFocus);
  if (Label().accessibleDescription() != plain) Label().setAccessibleDescription(plain);
  shown_ = FromQString(plain);
  pieces_ = pieces;
  if (focusIndex >= 0) line.FocusLink(focusIndex);
}

int DesktopLinkLabel::HeightFor(int width) const {
  return Label().text().isEmpty() ? 0 : Label().heightForWidth(width);
}

int DesktopLinkLabel::LineHeight() const { return Label().fontMetrics().lineSpacing(); }

bool DesktopLinkLabel::IsTextCut() const { return static_cast<LinkLine&>(Label()).IsCut(); }

void DesktopLinkLabel::ClickLink(const std::string& link) {
  Guarded([&] {
    if (linkClicked_) linkClicked_(*this, link);
  });
}

QLabel& DesktopLinkLabel::Label() const { return static_cast<QLabel&>(*Widget()); }

}  // namespace quillet
