#include "platform/controls/DesktopLinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "platform/app/Failures.h"
#include "platform/controls/AccessibleEvents.h"
#include "platform/controls/ListAccessibleCell.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

// Shown in place of a piece's hyphens, which the line would break at as at its spaces.
constexpr QChar kNonBreakingHyphen(0x2011);

constexpr const char* kLinkLine = "quilletLinkLine";

class LinkLine;

// A link of a line as assistive technology reads it: its own object, named by its text, so that
// a screen reader says each link as the focus comes to it.
class LinkAccessible final : public ListAccessibleLeaf {
 public:
  LinkAccessible(LinkLine& line, int index);

  bool isValid() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override;

 private:
  QPointer<LinkLine> line_;
  int index_;
};

// A line of links reached as the links of a desktop dialog are: Tab goes from one link to the
// next and on out of the line, Enter or Space follows the link that has the focus. Assistive
// technology sees the line as a group of its links, and is told of each link that takes the
// focus.
class LinkLine : public QLabel {
 public:
  LinkLine() {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(Qt::TabFocus);
    // The line wraps between its pieces, never inside one.
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setProperty(kLinkLine, true);
  }

  bool IsCut() const {
    const QRect room = contentsRect();
    return heightForWidth(room.width()) > room.height();
  }
  ~LinkLine() override { ForgetLinks(); }

  // The texts of the line's links, in order.
  void SetLinks(std::vector<QString> links) {
    if (links == links_) return;
    ForgetLinks();
    links_ = std::move(links);
  }
  int LinkCount() const { return static_cast<int>(links_.size()); }
  QString LinkText(int index) const { return links_[static_cast<std::size_t>(index)]; }
  // The link with the focus shows as the label's selection; -1 while none has it.
  int FocusedLink() const {
    const QString focused = FocusedLinkText();
    if (focused.isEmpty()) return -1;
    const auto found = std::find(links_.begin(), links_.end(), focused);
    return found == links_.end() ? -1 : static_cast<int>(found - links_.begin());
  }
  QAccessibleInterface* Link(int index) {
    if (index < 0 || index >= LinkCount()) return nullptr;
    while (accessibles_.size() <= static_cast<std::size_t>(index)) {
      auto* link = new LinkAccessible(*this, static_cast<int>(accessibles_.size()));
      accessibles_.push_back(QAccessible::registerAccessibleInterface(link));
    }
    return QAccessible::accessibleInterface(accessibles_[static_cast<std::size_t>(index)]);
  }

  // The text of the link with the focus; empty when none has it.
  QString FocusedLinkText() const {
    if (!hasFocus() || !hasSelectedText()) return {};
    return selectedText().replace(QChar::Nbsp, QChar(' ')).replace(kNonBreakingHyphen, QChar('-'));
  }

  // Gives the focus to the link `index` (from 0), as Tab from link to link does.
  void FocusLink(int index) {
    setSelection(0, 0);
    for (int step = 0; step <= index; ++step) QLabel::focusNextPrevChild(true);
    TellFocusedLink();
  }

 protected:
  // Tab lands on the first link, Shift+Tab on the last, not on the line before them.
  void focusInEvent(QFocusEvent* event) override {
    QLabel::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && LinkCount() > 0) {
      setSelection(0, 0);
      const int steps = reason == Qt::TabFocusReason ? 1 : LinkCount();
      for (int step = 0; step < steps; ++step) QLabel::focusNextPrevChild(true);
    }
    // After Qt tells of the focus on the line, which it does once this returns.
    QTimer::singleShot(0, this, [this] { TellFocusedLink(); });
  }
  // A move from link to link keeps the focus on the line: assistive technology is told of the
  // focus on the new link, as an item view tells of its current item.
  bool focusNextPrevChild(bool next) override {
    const bool moved = QLabel::focusNextPrevChild(next);
    if (hasFocus()) TellFocusedLink();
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
  void TellFocusedLink() {
    QAccessibleInterface* link = Link(FocusedLink());
    if (link == nullptr || !AccessibleEventsListened()) return;
    QAccessibleEvent focus(link, QAccessible::Focus);
    DeliverAccessibleEvent(focus);
  }
  void ForgetLinks() {
    for (const QAccessible::Id id : accessibles_) QAccessible::deleteAccessibleInterface(id);
    accessibles_.clear();
  }

  std::vector<QString> links_;
  std::vector<QAccessible::Id> accessibles_;
};

LinkAccessible::LinkAccessible(LinkLine& line, int index) : line_(&line), index_(index) {}

bool LinkAccessible::isValid() const { return line_ != nullptr && index_ < line_->LinkCount(); }

QWindow* LinkAccessible::window() const {
  return line_ == nullptr ? nullptr : line_->window()->windowHandle();
}

QAccessibleInterface* LinkAccessible::parent() const {
  return line_ == nullptr ? nullptr : QAccessible::queryAccessibleInterface(line_.data());
}

QString LinkAccessible::text(QAccessible::Text type) const {
  return type == QAccessible::Name && isValid() ? line_->LinkText(index_) : QString();
}

QRect LinkAccessible::rect() const {
  return line_ == nullptr ? QRect() : QRect(line_->mapToGlobal(QPoint(0, 0)), line_->size());
}

QAccessible::State LinkAccessible::state() const {
  if (const auto gone = StateIfGone()) return *gone;
  QAccessible::State state;
  state.focusable = true;
  state.linked = true;
  state.focused = line_->FocusedLink() == index_;
  return state;
}

// The line: a group whose children are its links.
class LinkLineAccessible final : public QAccessibleWidget {
 public:
  explicit LinkLineAccessible(LinkLine& line) : QAccessibleWidget(&line, QAccessible::Grouping) {}

  int childCount() const override { return Line().LinkCount(); }
  QAccessibleInterface* child(int index) const override { return Line().Link(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < childCount(); ++index) {
      if (Line().Link(index) == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override { return Line().Link(Line().FocusedLink()); }

 private:
  LinkLine& Line() const { return static_cast<LinkLine&>(*widget()); }
};

QAccessibleInterface* LinkLineFactory(const QString& className, QObject* object) {
  if (className != "QLabel" || !object->property(kLinkLine).toBool()) return nullptr;
  return new LinkLineAccessible(static_cast<LinkLine&>(*object));
}

}  // namespace

DesktopLinkLabel::DesktopLinkLabel() : DesktopControl(std::make_unique<LinkLine>()) {
  static const bool installed = (QAccessible::installFactory(LinkLineFactory), true);
  (void)installed;
  QObject::connect(&Label(), &QLabel::linkActivated, &Label(),
                   [this](const QString& link) { ClickLink(link.toStdString()); });
}

void DesktopLinkLabel::SetAccessibleName(const Text& name) {
  Label().setAccessibleName(ToQString(name));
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
  std::vector<QString> links;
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
      if (piece.link == focusedLink) focusIndex = static_cast<int>(links.size());
      links.push_back(text);
      html += QString("<a href=\"%1\">%2</a>")
                  .arg(QString::fromStdString(piece.link).toHtmlEscaped(), shown);
    }
    html += "</span>";
  }
  Label().setText(html);
  Label().setFocusPolicy(links.empty() ? Qt::NoFocus : Qt::TabFocus);
  static_cast<LinkLine&>(Label()).SetLinks(std::move(links));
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
