#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace quillet::testing {

// A control group of its own with a memory limit that the kernel enforces as it does on a
// user's machine: a process in it that takes more is ended by the out-of-memory killer. It is
// made under cgroup version 2 where the memory controller is there, else under version 1's
// memory hierarchy; making one needs root. The group is removed when this goes away, and must
// be empty by then.
class MemoryLimitedGroup {
 public:
  explicit MemoryLimitedGroup(std::uint64_t limit);
  ~MemoryLimitedGroup();
  MemoryLimitedGroup(const MemoryLimitedGroup&) = delete;
  MemoryLimitedGroup& operator=(const MemoryLimitedGroup&) = delete;

  // Empty when the group is there, else why there is none.
  const std::string& Unavailable() const { return unavailable_; }
  // Moves the calling process into the group; false when that fails.
  bool Join() const;

 private:
  bool Make(const std::filesystem::path& parent, const char* limitFile, std::uint64_t limit);

  std::filesystem::path group_;
  std::string unavailable_;
};

}  // namespace quillet::testing
