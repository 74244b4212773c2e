#include "platform/memory/AvailableMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#ifdef __APPLE__
#include <mach/mach.h>
#endif

namespace quillet {
namespace {

using Amount = std::optional<std::uint64_t>;

Amount Least(Amount a, Amount b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

#ifdef __linux__

// The number at the start of a one-line file such as memory.max; nullopt for "max" or no file.
Amount NumberIn(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::uint64_t value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

// The sum of the values of `keys` in a file of "key value" lines (/proc/meminfo, memory.stat).
std::uint64_t SumOf(const std::filesystem::path& file,
                    const std::array<std::string_view, 2>& keys) {
  std::ifstream in(file);
  std::string key;
  std::uint64_t value = 0;
  std::uint64_t sum = 0;
  while (in >> key >> value) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) sum += value;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return sum;
}

struct LimitFiles {
  const char* limit;
  const char* usage;
  std::array<std::string_view, 2> cached;  // in memory.stat
};

// Version 1 writes "no limit" as a number near 2^63.
constexpr std::uint64_t kNoLimitV1 = std::uint64_t{1} << 62;

// What the limits of the group at `relative` under the hierarchy's `root`, and of every group
// above it, leave: the tightest of them.
Amount LeftUnderLimits(const std::filesystem::path& root, std::filesystem::path relative,
                       const LimitFiles& files) {
  Amount left;
  for (;;) {
    const std::filesystem::path group = root / relative;
    const Amount limit = NumberIn(group / files.limit);
    if (limit && *limit < kNoLimitV1) {
      const std::uint64_t used = NumberIn(group / files.usage).value_or(0);
      const std::uint64_t cached = SumOf(group / "memory.stat", files.cached);
      const std::uint64_t kept = used > cached ? used - cached : 0;
      left = Least(left, *limit > kept ? *limit - kept : 0);
    }
    if (relative.empty()) return left;
    relative = relative.parent_path();
  }
}

// Walks the groups of /proc/self/cgroup: "0::/path" for version 2, "4:memory:/path" for the
// memory controller of version 1.
Amount LeftUnderControlGroups() {
  static const LimitFiles kV2{"memory.max", "memory.current", {"active_file", "inactive_file"}};
  static const LimitFiles kV1{"memory.limit_in_bytes",
                              "memory.usage_in_bytes",
                              {"total_active_file", "total_inactive_file"}};
  const std::filesystem::path mounts = "/sys/fs/cgroup";
  const std::filesystem::path v2 =
      std::filesystem::exists(mounts / "cgroup.controllers") ? mounts : mounts / "unified";
  std::ifstream groups("/proc/self/cgroup");
  std::string line;
  Amount left;
  while (std::getline(groups, line)) {
    const auto first = line.find(':');
    const auto second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::filesystem::path relative =
        std::filesystem::path(line.substr(second + 1)).relative_path();
    if (controllers.empty()) {
      left = Least(left, LeftUnderLimits(v2, relative, kV2));
    } else if (("," + controllers + ",").find(",memory,") != std::string::npos) {
      left = Least(left, LeftUnderLimits(mounts / "memory", relative, kV1));
    }
  }
  return left;
}

Amount Mapped() {
  std::ifstream in("/proc/self/statm");
  std::uint64_t pages = 0;
  if (!(in >> pages)) return std::nullopt;
  return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

Amount SystemAvailable() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  std::uint64_t kibibytes = 0;
  while (in >> key >> kibibytes) {
    if (key == "MemAvailable:") return kibibytes * 1024;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return std::nullopt;
}

#elif defined(__APPLE__)

// Free pages and the pages the system reclaims without writing anything to swap.
Amount SystemAvailable() {
  vm_statistics64_data_t statistics{};
  mach_msg_type_number_t count = HOST_VM_INFO64_COUNT;
  const kern_return_t result = host_statistics64(
      mach_host_self(), HOST_VM_INFO64, reinterpret_cast<host_info64_t>(&statistics), &count);
  if (result != KERN_SUCCESS) return std::nullopt;
  const std::uint64_t pages = std::uint64_t{statistics.free_count} + statistics.inactive_count +
                              statistics.purgeable_count + statistics.speculative_count;
  return pages * vm_page_size;
}

Amount LeftUnderControlGroups() { return std::nullopt; }
// The system does not hold allocations to RLIMIT_AS.
Amount Mapped() { return std::nullopt; }

#else

Amount Mapped() { return std::nullopt; }
Amount SystemAvailable() { return std::nullopt; }
Amount LeftUnderControlGroups() { return std::nullopt; }

#endif

}  // namespace

std::optional<std::uint64_t> AvailableMemory() {
  return Least(SystemAvailable(), LeftUnderControlGroups());
}

bool AddressSpaceLimited() {
  rlimit limit{};
  return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

std::optional<std::uint64_t> AddressSpaceLeft() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  const Amount mapped = Mapped();
  if (!mapped) return std::nullopt;
  return limit.rlim_cur > *mapped ? limit.rlim_cur - *mapped : 0;
}

}  // namespace quillet
