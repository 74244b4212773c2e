#pragma once

#include <unicode/utypes.h>

#include <exception>
#include <utility>

namespace quillet {

// An exception must not unwind through ICU's C code, which a converter's callback is called
// from: the callback keeps it here and stops the conversion, and its caller raises it once ICU
// has returned (a std::bad_alloc from growing a vector under an address-space limit).
class CallbackFailure {
 public:
  // Runs `work` inside a callback; a failure stops the conversion with `error`. Whether the
  // work was done.
  template <typename Work>
  bool Run(Work&& work, UErrorCode* error) noexcept {
    try {
      std::forward<Work>(work)();
      return true;
    } catch (...) {
      failure_ = std::current_exception();
      *error = U_MEMORY_ALLOCATION_ERROR;
      return false;
    }
  }
  // Raises what a callback kept, once the call into ICU has returned.
  void RaiseAny() {
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  std::exception_ptr failure_;
};

}  // namespace quillet
