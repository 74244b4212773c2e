#pragma once

#include <cstdint>
#include <string_view>

namespace quillet::testing {

// A size from /proc/self/status in bytes, by its key: "VmRSS" (resident memory), "VmSize"
// (mapped address space). 0 when there is no such line.
std::int64_t ProcessStatusBytes(std::string_view key);

}  // namespace quillet::testing
