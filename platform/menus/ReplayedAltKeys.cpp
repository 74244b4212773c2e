#include "platform/menus/ReplayedAltKeys.h"

#include <QKeyEvent>
#include <QMenu>

namespace quillet {
namespace {

bool IsAlt(const QEvent& event, QEvent::Type type) {
  if (event.type() != type) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Alt || key == Qt::Key_Meta;
}

}  // namespace

bool ReplayedAltKeys::IsReleaseOfAlt(const QEvent& event) {
  return !event.spontaneous() && IsAlt(event, QEvent::KeyRelease);
}

void ReplayedAltKeys::Watch(QMenu& menu) { menu.installEventFilter(this); }

// Each press of a key first reaches the open menu as the desktop's shortcut check, before the
// screen reader has it; its replay comes as a press that is not the desktop's.
bool ReplayedAltKeys::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Show) pressedInMenu_ = false;
  if (event->spontaneous() && IsAlt(*event, QEvent::ShortcutOverride)) pressedInMenu_ = true;
  return !event->spontaneous() && IsAlt(*event, QEvent::KeyPress) && !pressedInMenu_;
}

}  // namespace quillet
