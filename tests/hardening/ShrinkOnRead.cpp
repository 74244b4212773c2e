/*
 * Holds each read of one file with a fanotify permission event, cuts the file to keep_ bytes, and
 * then lets the read go on. The constructor starts the answering thread only when every setup step
 * succeeds, and Available reports whether it did. The destructor signals the eventfd so that
 * thread ends, and then closes both descriptors.
 */
#include "tests/hardening/ShrinkOnRead.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <cstdint>

namespace quillet::testing {

ShrinkOnRead::ShrinkOnRead(std::filesystem::path file, off_t keep)
    : file_(std::move(file)), keep_(keep) {
  // FAN_CLASS_CONTENT is needed to receive permission events such as FAN_ACCESS_PERM.
  notifications_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
  if (notifications_ < 0) return;
  stop_ = ::eventfd(0, EFD_CLOEXEC);
  if (stop_ < 0 || ::fanotify_mark(notifications_, FAN_MARK_ADD, FAN_ACCESS_PERM, AT_FDCWD,
                                   file_.c_str()) != 0) {
    return;
  }
  thread_ = std::thread([this] { Answer(); });
}

ShrinkOnRead::~ShrinkOnRead() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t wrote = ::write(stop_, &one, sizeof one);
    thread_.join();
  }
  if (stop_ >= 0) ::close(stop_);
  if (notifications_ >= 0) ::close(notifications_);
}

void ShrinkOnRead::Answer() {
  alignas(fanotify_event_metadata) char events[4096];
  for (;;) {
    pollfd ready[] = {{notifications_, POLLIN, 0}, {stop_, POLLIN, 0}};
    // A stop signal ends the thread even when notifications are still pending.
    if (::poll(ready, 2, -1) < 0 || (ready[1].revents & POLLIN) != 0) return;
    const ssize_t length = ::read(notifications_, events, sizeof events);
    if (length <= 0) continue;
    auto* event = reinterpret_cast<const fanotify_event_metadata*>(events);
    for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
      if (event->fd >= 0) ShrinkAndAllow(event->fd);
    }
  }
}

void ShrinkOnRead::ShrinkAndAllow(int eventDescriptor) {
  // The file is truncated before the answer is written, so the held read sees the shorter file.
  // For example, a 100-byte file with keep 10 yields at most 10 bytes.
  [[maybe_unused]] const int cut = ::truncate(file_.c_str(), keep_);
  const fanotify_response allow{eventDescriptor, FAN_ALLOW};
  [[maybe_unused]] const ssize_t wrote = ::write(notifications_, &allow, sizeof allow);
  ::close(eventDescriptor);
}

}  // namespace quillet::testing
