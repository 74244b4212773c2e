#pragma once

#include <functional>

class QAccessibleEvent;

namespace quillet {

// Where the accessibility events our controls make go: to Qt, which passes them on while
// assistive technology listens. Tests replace it to record them; SetAccessibleEventSink returns
// the one it replaces (empty for Qt's).
using AccessibleEventSink = std::function<void(QAccessibleEvent&)>;
AccessibleEventSink SetAccessibleEventSink(AccessibleEventSink sink);
void DeliverAccessibleEvent(QAccessibleEvent& event);
// Whether anything receives the events: assistive technology, or a test.
bool AccessibleEventsListened();

}  // namespace quillet
