#pragma once

#include <cstdint>
#include <optional>

namespace quillet {

// How much more memory this process can take without being killed for it or driving the system
// into swapping: the least of what the system has available and, under each memory limit of
// the process's control group (version 2 or 1), what the limit leaves. Memory that only caches
// file contents counts as available, since the system gives it back first. nullopt when the
// system tells nothing.
std::optional<std::uint64_t> AvailableMemory();

// What the address-space limit of the process (RLIMIT_AS, `ulimit -v`) leaves beside what it
// has mapped already; nullopt without a limit. Past it, every allocation fails, a thread's
// stack as much as a file's bytes.
std::optional<std::uint64_t> AddressSpaceLeft();

// Whether the process has an address-space limit (RLIMIT_AS, `ulimit -v`) at all.
bool AddressSpaceLimited();

// The address space that must stay beside a block: the stacks of the threads a window starts
// once its file is open, a count's and a find's, 8 MiB each (the read's takes the place of the
// opening's, in which the block is asked for).
constexpr std::uint64_t kAddressSpaceMargin = std::uint64_t{16} << 20;

// The least that must stay available beside a block of `bytes`: room for the rest of the
// program's work and for the other programs running.
constexpr std::uint64_t MemoryMarginFor(std::uint64_t bytes) {
  return (std::uint64_t{64} << 20) + bytes / 16;
}

}  // namespace quillet
