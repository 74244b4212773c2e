#pragma once

#include <exception>
#include <functional>
#include <string>

namespace quillet {

// The unhandled-failure handling: a failure no handler caught is told to the user in a message
// box, and the program keeps running.
using FailureHandler = std::function<void(std::exception_ptr)>;

void ReportUnhandledFailure(std::exception_ptr failure) noexcept;
// What went wrong, in the words the system gave: an IOException's reason alone ("Permission
// denied"), "not enough memory" for a failed allocation, any other failure's message.
std::string FailureReason(std::exception_ptr failure);
// Replaces the handling (tests use this to observe failures); returns the one it replaces.
FailureHandler SetUnhandledFailureHandler(FailureHandler handler);

// Runs a callback that Qt calls. Exceptions never cross into Qt's event loop: a failure goes to
// the unhandled-failure handling and the callback's result is then `fallback`.
template <class F>
void Guarded(F&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    ReportUnhandledFailure(std::current_exception());
  }
}

template <class F, class R>
R Guarded(F&& callback, R fallback) noexcept {
  try {
    return callback();
  } catch (...) {
    ReportUnhandledFailure(std::current_exception());
  }
  return fallback;
}

}  // namespace quillet
