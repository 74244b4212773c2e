#include "platform/controls/DesktopControl.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include "platform/controls/DesktopWindow.h"
#include "platform/text/QtText.h"

namespace quillet {
namespace {

QFont DesignFont(const ControlDesign& design) {
  QFont font = QApplication::font();
  if (design.FontName != "System") font.setFamily(ToQString(design.FontName));
  if (design.FontSize > 0) font.setPointSizeF(design.FontSize);
  font.setBold(design.Bold);
  font.setItalic(design.Italic);
  font.setUnderline(design.Underline);
  return font;
}

}  // namespace

DesktopControl::DesktopControl(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

DesktopControl::~DesktopControl() {
  // The derived control's handlers are gone already; tearing the widget down must not call them.
  widget_->blockSignals(true);
}

void DesktopControl::ApplyDesign(const ControlDesign& design) {
  design_ = design;
  widget_->setGeometry(design.Left, design.Top, design.Width, design.Height);
  if (window_ != nullptr) window_->PlaceControl(*this);
  widget_->setEnabled(design.Enabled);
  // Outside a window a shown widget would open as a window of its own; AddControl applies the
  // design again once the control sits in its window.
  if (window_ != nullptr) widget_->setVisible(design.Visible);
  widget_->setAutoFillBackground(!design.Transparent);
  widget_->setToolTip(ToQString(design.Tooltip));
  widget_->setFont(DesignFont(design));
}

void DesktopControl::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
  EditStateChanged();  // the application tells of focus changes only in the active window
}

bool DesktopControl::HasFocus() const { return widget_->window()->focusWidget() == widget_.get(); }

void DesktopControl::EditStateChanged() const {
  if (window_ != nullptr) window_->RefreshMenus();
}

int DesktopControl::Left() const { return widget_->x(); }

int DesktopControl::Top() const { return widget_->y(); }

int DesktopControl::Width() const { return widget_->width(); }

int DesktopControl::Height() const { return widget_->height(); }

}  // namespace quillet
