/*
 * Holds one replaceable sink for accessibility events in a function-local static. While it is
 * empty, events go straight to Qt. Something listens when the sink is set or Qt reports assistive
 * technology active.
 */
#include "platform/controls/AccessibleEvents.h"

#include <QAccessible>
#include <utility>

namespace quillet {
namespace {

AccessibleEventSink& Sink() {
  static AccessibleEventSink sink;
  return sink;
}

}  // namespace

AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink) {
  return std::exchange(Sink(), std::move(sink));
}

void DeliverAccessibleEvent(QAccessibleEvent& event) {
  if (Sink()) {
    Sink()(event);
  } else {
    QAccessible::updateAccessibility(&event);
  }
}

bool AccessibleEventsListened() { return Sink() != nullptr || QAccessible::isActive(); }

}  // namespace quillet
