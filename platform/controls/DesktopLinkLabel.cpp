#include "platform/controls/DesktopLinkLabel.h"

#include <QLabel>

#include "platform/app/Failures.h"
#include "platform/text/QtText.h"

namespace quillet {

DesktopLinkLabel::DesktopLinkLabel() : DesktopControl(std::make_unique<QLabel>()) {
  Label().setTextFormat(Qt::RichText);
  Label().setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  QObject::connect(&Label(), &QLabel::linkActivated, &Label(),
                   [this](const QString& link) { ClickLink(link.toStdString()); });
}

// The pieces are escaped: a piece's text is never read as markup.
void DesktopLinkLabel::SetPieces(const std::vector<Piece>& pieces,
                                 const quillet::Text& separator) {
  QString html;
  QString plain;
  for (const Piece& piece : pieces) {
    if (!plain.isEmpty()) {
      html += ToQString(separator).toHtmlEscaped();
      plain += ToQString(separator);
    }
    const QString text = ToQString(piece.text);
    plain += text;
    if (piece.link.empty()) {
      html += text.toHtmlEscaped();
    } else {
      html += QString("<a href=\"%1\">%2</a>")
                  .arg(QString::fromStdString(piece.link).toHtmlEscaped(), text.toHtmlEscaped());
    }
  }
  Label().setText(html);
  shown_ = FromQString(plain);
}

void DesktopLinkLabel::ClickLink(const std::string& link) {
  Guarded([&] {
    if (linkClicked_) linkClicked_(*this, link);
  });
}

QLabel& DesktopLinkLabel::Label() const { return static_cast<QLabel&>(*Widget()); }

}  // namespace quillet
