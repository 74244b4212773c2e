/*
 * Uses a fanotify content-class group that marks one file for access or open permission events. A
 * thread answers each event only after running beforeEachRead, so the reader stays blocked in the
 * kernel until then. An eventfd tells the thread to stop. Available() is true only if that thread
 * started.
 */
#include "tests/hardening/HeldReads.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cstdint>

namespace quillet::testing {

HeldReads::HeldReads(const std::filesystem::path& file, std::function<void()> beforeEachRead,
                     What what)
    : beforeEachRead_(std::move(beforeEachRead)) {
  // Permission events need FAN_CLASS_CONTENT; without CAP_SYS_ADMIN this fails and no thread
  // starts.
  notifications_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
  if (notifications_ < 0) return;
  stop_ = ::eventfd(0, EFD_CLOEXEC);
  if (stop_ < 0 || ::fanotify_mark(notifications_, FAN_MARK_ADD,
                                   what == What::kReads ? FAN_ACCESS_PERM : FAN_OPEN_PERM, AT_FDCWD,
                                   file.c_str()) != 0) {
    return;
  }
  thread_ = std::thread([this] { Answer(); });
}

HeldReads::~HeldReads() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    // Waking poll through the eventfd makes Answer return, so join cannot hang.
    [[maybe_unused]] const ssize_t wrote = ::write(stop_, &one, sizeof one);
    thread_.join();
  }
  if (stop_ >= 0) ::close(stop_);
  if (notifications_ >= 0) ::close(notifications_);
}

void HeldReads::Answer() {
  alignas(fanotify_event_metadata) char events[4096];
  for (;;) {
    pollfd ready[] = {{notifications_, POLLIN, 0}, {stop_, POLLIN, 0}};
    if (::poll(ready, 2, -1) < 0 || (ready[1].revents & POLLIN) != 0) return;
    const ssize_t length = ::read(notifications_, events, sizeof events);
    if (length <= 0) continue;
    auto* event = reinterpret_cast<const fanotify_event_metadata*>(events);
    for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
      // An event with a negative descriptor names no file and gets no answer.
      if (event->fd < 0) continue;
      beforeEachRead_();
      Allow(event->fd);
    }
  }
}

void HeldReads::Allow(int eventDescriptor) {
  // The event's descriptor is closed after the answer.
  const fanotify_response allow{eventDescriptor, FAN_ALLOW};
  [[maybe_unused]] const ssize_t wrote = ::write(notifications_, &allow, sizeof allow);
  ::close(eventDescriptor);
}

}  // namespace quillet::testing
