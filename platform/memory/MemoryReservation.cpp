/*
 * Keeps one process-wide count of bytes promised to reads and not yet written. Take checks a
 * request against memory and address space under a mutex, then adds it to the count. Each
 * reservation gives its share back as it is filled, moved from or destroyed.
 */
#include "platform/memory/MemoryReservation.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/memory/AvailableMemory.h"
#include "platform/text/Text.h"

namespace quillet {
namespace {

// Never destroyed: a read abandoned by its window may still give its memory back while the
// program exits.
std::atomic<std::uint64_t>& HeldBytes() {
  static auto* held = new std::atomic<std::uint64_t>(0);
  return *held;
}

std::mutex& TakingMutex() {
  // Leaked like the count, for the same reason.
  static auto* mutex = new std::mutex;
  return *mutex;
}

std::string Size(std::uint64_t bytes) {
  return ByteSizeText(static_cast<std::int64_t>(bytes)).ToUTF8();
}

// Empty when `bytes` can be had now as `share`, beside the `held` bytes promised to reads in
// progress; else why not.
std::string Shortfall(std::uint64_t bytes, std::uint64_t held, MemoryReservation::Share share) {
  const bool quarter = share == MemoryReservation::Share::kQuarter;
  const std::string needs =
      "needs " + Size(quarter ? bytes : bytes + MemoryMarginFor(bytes)) + " of ";
  const std::string part = quarter ? ", more than a quarter of the " : ", ";
  if (const auto left = AddressSpaceLeft()) {
    // The address-space check ignores `held`: only the margin for thread stacks is set aside.
    const std::uint64_t usable = *left > kAddressSpaceMargin ? *left - kAddressSpaceMargin : 0;
    // With kQuarter, 1 GiB fits only when 4 GiB is usable.
    if ((quarter ? 4 * bytes : bytes) > usable) {
      return needs + "address space" + part + Size(*left) + " left under the limit (ulimit -v)";
    }
  }
  const auto available = AvailableMemory();
  // With no figure from the system, the request is granted.
  if (!available) return {};
  const std::uint64_t free = *available > held ? *available - held : 0;
  // kAllButMargin: 1 GiB needs 1 GiB + 64 MiB + 1 GiB/16 = 1152 MiB free.
  if ((quarter ? 4 * bytes : bytes + MemoryMarginFor(bytes)) <= free) return {};
  if (held == 0) return needs + "memory" + part + Size(*available) + " available";
  return needs + "memory" + part + Size(free) + " available beside " + Size(held) +
         " for files still being read";
}

}  // namespace

std::optional<MemoryReservation> MemoryReservation::Take(std::uint64_t bytes,
                                                         std::string& shortfall, Share share) {
  const std::lock_guard lock(TakingMutex());
  shortfall = Shortfall(bytes, HeldBytes().load(), share);
  if (!shortfall.empty()) return std::nullopt;
  HeldBytes() += bytes;
  return MemoryReservation(bytes);
}

std::uint64_t MemoryReservation::Held() { return HeldBytes().load(); }

bool MemoryReservation::RunsShort(std::uint64_t size, std::uint64_t unwritten) {
  const auto available = AvailableMemory();
  return available && *available < unwritten + MemoryMarginFor(size);
}

// The moved-from reservation holds nothing, so its destructor subtracts zero.
MemoryReservation::MemoryReservation(MemoryReservation&& other) noexcept
    : size_(other.size_), held_(std::exchange(other.held_, 0)) {}

MemoryReservation& MemoryReservation::operator=(MemoryReservation&& other) noexcept {
  if (this != &other) {
    // Gives back what this one held before taking over the other's.
    HeldBytes() -= held_;
    size_ = other.size_;
    held_ = std::exchange(other.held_, 0);
  }
  return *this;
}

MemoryReservation::~MemoryReservation() { HeldBytes() -= held_; }

void MemoryReservation::SetFilled(std::uint64_t bytes) {
  const std::uint64_t unwritten = bytes < size_ ? size_ - bytes : 0;
  // held_ only falls: with size_ 100, SetFilled(30) gives back 30 and leaves 70; a later
  // SetFilled(20) keeps 70.
  if (unwritten >= held_) return;
  HeldBytes() -= held_ - unwritten;
  held_ = unwritten;
}

}  // namespace quillet
