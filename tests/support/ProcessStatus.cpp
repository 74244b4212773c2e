/*
 * Finds the /proc/self/status line that starts with the key followed by ':', and returns its
 * number times 1024, since these values are given in kB.
 */
#include "tests/support/ProcessStatus.h"

#include <fstream>
#include <string>

namespace quillet::testing {

std::int64_t ProcessStatusBytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The ':' check stops a key from matching a longer key it is a prefix of. stoll skips the
    // padding and stops at " kB", so "VmRSS:   123 kB" gives 123 * 1024 = 125952.
    if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
      return std::stoll(line.substr(key.size() + 1)) * 1024;
    }
  }
  return 0;
}

}  // namespace quillet::testing
