#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace quillet::testing {

// Runs `body` in a forked copy of this process, where it may drop privileges or limit memory
// without touching the test itself, and returns what `body` returned. When the copy does not
// return normally the result says how it ended instead: an exception, a signal, or no answer
// within `timeout`. The copy ends with _exit, so nothing of the parent's state is torn down twice.
std::string RunInChild(const std::function<std::string()>& body,
                       std::chrono::seconds timeout = std::chrono::seconds(60));

}  // namespace quillet::testing
