/*
 * Gives marked combo boxes their own accessible interface. Install registers PopupFactory once and
 * marks the box, so Qt's lookup for that box returns a PopupAccessible. The interface exposes the
 * box's rows as PopupRow children, created on first request, whose registered ids it keeps in
 * rows_ and deletes when it is destroyed. It reports the current text both as its Value and
 * through the text interface. ChoiceChanged and Tell look the interface up again and send a Focus
 * event to the chosen row, or an ObjectShow event to one PopupNotice made on first use, and do so
 * only while AccessibleEventsListened says someone listens.
 */
#include "platform/controls/PopupAccessible.h"

#include <QComboBox>

#include "platform/controls/AccessibleEvents.h"
#include "platform/controls/ListAccessibleCell.h"

namespace quillet {
namespace {

// The dynamic property that marks a combo box for PopupFactory; Install sets it.
constexpr const char* kOurs = "quilletPopup";

QAccessibleInterface* PopupFactory(const QString& className, QObject* object) {
  // Qt asks each installed factory with the widget's class name; returning null for another class
  // or an unmarked box leaves the box to Qt's own interfaces.
  if (className != "QComboBox" || !object->property(kOurs).toBool()) return nullptr;
  return new PopupAccessible(static_cast<QComboBox&>(*object));
}

// A row of a popup: a menu item named by its text.
class PopupRow final : public ListAccessibleLeaf {
 public:
  PopupRow(QComboBox& box, int row) : box_(&box), row_(row) {}

  // A row stays valid only while the box exists and still has more items than its index; row_ is
  // fixed, so removing items makes later rows invalid rather than renumbering them.
  bool isValid() const override { return box_ != nullptr && row_ < box_->count(); }
  QWindow* window() const override {
    return box_ == nullptr ? nullptr : box_->window()->windowHandle();
  }
  QAccessibleInterface* parent() const override {
    return box_ == nullptr ? nullptr : QAccessible::queryAccessibleInterface(box_);
  }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name && isValid() ? box_->itemText(row_) : QString();
  }
  QRect rect() const override {
    // Every row reports the box's own rectangle, mapped to screen coordinates.
    return box_ == nullptr ? QRect() : QRect(box_->mapToGlobal(QPoint(0, 0)), box_->size());
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    if (const auto gone = StateIfGone()) return *gone;
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    // Selected means this is the box's current row; focused also needs the box to hold keyboard
    // focus, which ChoiceChanged checks before moving focus here.
    state.selected = row_ == box_->currentIndex();
    state.focused = state.selected && box_->hasFocus();
    return state;
  }

 private:
  QPointer<QComboBox> box_;
  int row_;
};

// What the popup tells, as a notification: screen readers say it as it shows.
class PopupNotice final : public ListAccessibleLeaf {
 public:
  explicit PopupNotice(QComboBox& box) : box_(&box) {}

  void Set(const QString& notice) { notice_ = notice; }
  bool isValid() const override { return box_ != nullptr; }
  QWindow* window() const override {
    return box_ == nullptr ? nullptr : box_->window()->windowHandle();
  }
  QAccessibleInterface* parent() const override {
    return box_ == nullptr ? nullptr : QAccessible::queryAccessibleInterface(box_);
  }
  QString text(QAccessible::Text type) const override {
    // Only Description carries the notice and the name stays empty, so what is read is the text
    // last given through Set.
    return type == QAccessible::Description ? notice_ : QString();
  }
  QRect rect() const override {
    return box_ == nullptr ? QRect() : QRect(box_->mapToGlobal(QPoint(0, 0)), box_->size());
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QComboBox> box_;
  QString notice_;
};

}  // namespace

PopupAccessible::PopupAccessible(QComboBox& box) : QAccessibleWidget(&box, QAccessible::ComboBox) {}

PopupAccessible::~PopupAccessible() {
  // Each id registered by child or Tell is removed from Qt's registry here, together with its
  // interface.
  for (const QAccessible::Id id : rows_) QAccessible::deleteAccessibleInterface(id);
  if (notice_ != 0) QAccessible::deleteAccessibleInterface(notice_);
}

void PopupAccessible::Install(QComboBox& box) {
  // A function-local static runs installFactory once per process, however many boxes are
  // installed; the comma operator only gives it a value to initialise.
  static const bool installed = (QAccessible::installFactory(PopupFactory), true);
  (void)installed;
  box.setProperty(kOurs, true);
}

void PopupAccessible::ChoiceChanged(QComboBox& box) {
  // Nothing is sent when the box lacks focus, has no current row (index -1), or no assistive
  // client listens.
  if (!box.hasFocus() || box.currentIndex() < 0 || !AccessibleEventsListened()) return;
  auto* popup = dynamic_cast<PopupAccessible*>(QAccessible::queryAccessibleInterface(&box));
  // child creates and registers rows up to the current index when needed, so the row exists even
  // if no client asked for it before.
  QAccessibleInterface* row = popup == nullptr ? nullptr : popup->child(box.currentIndex());
  if (row == nullptr) return;
  QAccessibleEvent focus(row, QAccessible::Focus);
  DeliverAccessibleEvent(focus);
}

void PopupAccessible::Tell(QComboBox& box, const QString& notice) {
  if (!AccessibleEventsListened()) return;
  auto* popup = dynamic_cast<PopupAccessible*>(QAccessible::queryAccessibleInterface(&box));
  if (popup == nullptr) return;
  // notice_ of 0 means nothing was told yet; afterwards the same PopupNotice is reused, its text
  // replaced, for every later notice.
  if (popup->notice_ == 0) {
    popup->notice_ = QAccessible::registerAccessibleInterface(new PopupNotice(box));
  }
  // The id was registered with a PopupNotice just above or on an earlier call, so the downcast
  // matches what is stored.
  auto* shown = static_cast<PopupNotice*>(QAccessible::accessibleInterface(popup->notice_));
  shown->Set(notice);
  QAccessibleEvent show(shown, QAccessible::ObjectShow);
  DeliverAccessibleEvent(show);
}

QComboBox& PopupAccessible::Box() const { return static_cast<QComboBox&>(*widget()); }

QString PopupAccessible::Chosen() const { return Box().currentText(); }

void* PopupAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Qt names a popup by its chosen row on Linux, where the label's relation names it: the name
// a program gives, or the label's text, is what a screen reader then says.
QString PopupAccessible::text(QAccessible::Text type) const {
  // Value is the chosen row's text; every other kind, Name included, comes from QAccessibleWidget.
  if (type == QAccessible::Value) return Chosen();
  return QAccessibleWidget::text(type);
}

int PopupAccessible::childCount() const { return Box().count(); }

QAccessibleInterface* PopupAccessible::child(int index) const {
  if (index < 0 || index >= Box().count()) return nullptr;
  // Rows are created in order from the end of rows_ up to index, so rows_[i] always holds row i;
  // asking first for row 3 creates rows 0 to 3.
  while (rows_.size() <= static_cast<std::size_t>(index)) {
    auto* row = new PopupRow(Box(), static_cast<int>(rows_.size()));
    rows_.push_back(QAccessible::registerAccessibleInterface(row));
  }
  return QAccessible::accessibleInterface(rows_[static_cast<std::size_t>(index)]);
}

int PopupAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Only rows already created are searched, so a row never asked for through child gives -1.
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    if (QAccessible::accessibleInterface(rows_[index]) == child) return static_cast<int>(index);
  }
  return -1;
}

QString PopupAccessible::text(int startOffset, int endOffset) const {
  // The offsets are turned into a start and a length; for the chosen text Blue, offsets 1 and 3
  // give lu.
  return Chosen().mid(startOffset, endOffset - startOffset);
}

int PopupAccessible::characterCount() const { return static_cast<int>(Chosen().size()); }

// One run spans the whole text, from 0 to its length, with no attributes.
QString PopupAccessible::attributes(int, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  return {};
}

}  // namespace quillet
