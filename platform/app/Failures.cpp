/*
 * Sends failures that no handler caught to one replaceable handler, and turns an exception_ptr
 * into text. By default the handler shows the failure's message in a message box. The handler
 * lives in a function-local static, so it exists on first use. SetUnhandledFailureHandler swaps it
 * out, and ReportUnhandledFailure calls it without ever letting an exception escape.
 */
#include "platform/app/Failures.h"

#include <cstdio>
#include <new>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/controls/DesktopWindow.h"

namespace quillet {
namespace {

Text FailureMessage(std::exception_ptr failure) {
  if (!failure) return "unknown failure";
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown failure";
  }
}

void ShowFailure(std::exception_ptr failure) {
  DesktopWindow::MessageBox(Text("An unexpected error occurred:\n") + FailureMessage(failure));
}

FailureHandler& InstalledHandler() {
  static FailureHandler handler = ShowFailure;
  return handler;
}

}  // namespace

void ReportUnhandledFailure(std::exception_ptr failure) noexcept {
  try {
    InstalledHandler()(failure);
  } catch (...) {
    // Telling the user failed too; the terminal is the last place left to tell.
    std::fputs("Quillet: a failure could not be reported.\n", stderr);
  }
}

std::string FailureReason(std::exception_ptr failure) {
  if (!failure) return "unknown failure";
  try {
    std::rethrow_exception(failure);
  } catch (const IOException& exception) {
    return exception.Reason();
  } catch (const std::bad_alloc&) {
    return "not enough memory";
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown failure";
  }
}

FailureHandler SetUnhandledFailureHandler(FailureHandler handler) {
  // Returns the previous handler so that a caller such as a test can put it back.
  return std::exchange(InstalledHandler(), std::move(handler));
}

}  // namespace quillet
