#include "platform/controls/DesktopControl.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "platform/app/Failures.h"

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

// Hands the keys the program answers to the control's handler before its widget sees them.
class KeyDownFilter final : public QObject {
 public:
  KeyDownFilter(QWidget& widget, const DesktopControl::KeyDownHandler& handler)
      : QObject(&widget), handler_(handler) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
      return false;
    }
    const auto& press = static_cast<const QKeyEvent&>(*event);
    const auto code = CodeOf(press.key());
    if (!code || !handler_) return false;
    // The widget and the menus' shortcuts leave these keys alone once their override is taken.
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    const DesktopControl::Key key{*code, (press.modifiers() & Qt::ShiftModifier) != 0};
    return Guarded([&] { return handler_(key); }, false);
  }

 private:
  static std::optional<DesktopControl::Key::Code> CodeOf(int key) {
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return DesktopControl::Key::kEnter;
      case Qt::Key_Escape:
        return DesktopControl::Key::kEscape;
      default:
        return std::nullopt;
    }
  }

  const DesktopControl::KeyDownHandler& handler_;  // the control's, kept while its widget lives
};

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

void DesktopControl::MoveTo(int left, int top, int width, int height) {
  design_.Left = left;
  design_.Top = top;
  design_.Width = width;
  design_.Height = height;
  widget_->setGeometry(left, top, width, height);
  if (window_ != nullptr) window_->PlaceControl(*this);
}

bool DesktopControl::IsVisible() const { return design_.Visible; }

void DesktopControl::SetVisible(bool visible) {
  design_.Visible = visible;
  if (window_ != nullptr) widget_->setVisible(visible);
}

void DesktopControl::SetTooltip(const Text& tooltip) {
  design_.Tooltip = tooltip;
  widget_->setToolTip(ToQString(tooltip));
}

void DesktopControl::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
  EditStateChanged();  // the application tells of focus changes only in the active window
}

bool DesktopControl::HasFocus() const { return widget_->window()->focusWidget() == widget_.get(); }

void DesktopControl::EditStateChanged() const {
  if (window_ != nullptr) window_->RefreshMenus();
}

void DesktopControl::SetAccessibleName(const Text& name) {
  widget_->setAccessibleName(ToQString(name));
}

Text DesktopControl::AccessibleName() const { return FromQString(widget_->accessibleName()); }

void DesktopControl::SetKeyDown(KeyDownHandler handler) {
  if (!filtersKeys_) new KeyDownFilter(*widget_, keyDown_);  // owned by the widget
  filtersKeys_ = true;
  keyDown_ = std::move(handler);
}

int DesktopControl::Left() const { return widget_->x(); }

int DesktopControl::Top() const { return widget_->y(); }

int DesktopControl::Width() const { return widget_->width(); }

int DesktopControl::Height() const { return widget_->height(); }

}  // namespace quillet
