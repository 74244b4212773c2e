/*
 * Makes a control group for this process with a memory limit, and moves the calling process into
 * it when asked. The constructor uses cgroup version 2 when the root lists the memory controller,
 * else version 1's memory hierarchy. Make creates the group's directory and writes the limit, and
 * any failure leaves a reason in unavailable_, which Join checks before it writes the pid to
 * cgroup.procs.
 */
#include "tests/hardening/MemoryLimitedGroup.h"

#include <unistd.h>

#include <fstream>

namespace quillet::testing {
namespace {

bool WriteTo(const std::filesystem::path& file, const std::string& value) {
  std::ofstream out(file);
  out << value << std::flush;
  return static_cast<bool>(out);
}

// The pid keeps apart the groups of test processes that run at the same time.
std::string GroupName() { return "quillet-test-" + std::to_string(::getpid()); }

}  // namespace

MemoryLimitedGroup::MemoryLimitedGroup(std::uint64_t limit) {
  const std::filesystem::path mounts = "/sys/fs/cgroup";
  std::ifstream controllers(mounts / "cgroup.controllers");
  std::string line;
  // Padding the line with spaces matches memory only as a whole name in the space-separated list.
  if (std::getline(controllers, line) && (" " + line + " ").find(" memory ") != std::string::npos) {
    // The root group lets the memory controller through to its children when asked.
    WriteTo(mounts / "cgroup.subtree_control", "+memory");
    if (Make(mounts, "memory.max", limit)) return;
  } else if (Make(mounts / "memory", "memory.limit_in_bytes", limit)) {
    return;
  }
  if (unavailable_.empty()) unavailable_ = "this system has no memory controller to use";
}

bool MemoryLimitedGroup::Make(const std::filesystem::path& parent, const char* limitFile,
                              std::uint64_t limit) {
  const std::filesystem::path group = parent / GroupName();
  std::error_code error;
  if (!std::filesystem::create_directory(group, error)) {
    unavailable_ = "cannot make " + group.string() + ": " + error.message();
    return false;
  }
  // This is set before the limit is written, so the destructor removes the directory even when
  // writing the limit fails.
  group_ = group;
  if (!WriteTo(group / limitFile, std::to_string(limit))) {
    unavailable_ = "cannot limit the memory of " + group.string();
    return false;
  }
  return true;
}

MemoryLimitedGroup::~MemoryLimitedGroup() {
  std::error_code error;
  if (!group_.empty()) std::filesystem::remove(group_, error);
}

bool MemoryLimitedGroup::Join() const {
  return unavailable_.empty() && WriteTo(group_ / "cgroup.procs", std::to_string(::getpid()));
}

}  // namespace quillet::testing
