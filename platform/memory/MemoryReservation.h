#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// Memory promised to a read in progress and not yet filled. The system counts a page as used
// only once it is written, so a file whose read has just started looks free to the next file
// opened: every read reserves its whole buffer here, process-wide, and what reads in progress
// still hold counts as taken when the next one asks.
class MemoryReservation {
 public:
  // How much of what is available a reservation may take.
  enum class Share {
    // All but a margin (MemoryMarginFor): memory the program cannot do without.
    kAllButMargin,
    // A quarter: memory for a file read whole, which could be read where it is needed instead.
    // Other programs started at the same moment see the same memory free; a quarter leaves
    // them theirs, and a read that finds memory short as it goes stops (RunsShort).
    kQuarter,
  };

  // Reserves `bytes` when they fit in their `share` of the memory available beside what reads
  // in progress hold, and of what the address-space limit (RLIMIT_AS, ulimit -v) leaves beside
  // kAddressSpaceMargin; else nullopt, with `shortfall` saying why: "needs 1.2 GB of memory,
  // 310.4 MB available". The check and the reservation are one step, so reads started at once
  // cannot each count the same memory as theirs.
  static std::optional<MemoryReservation> Take(std::uint64_t bytes, std::string& shortfall,
                                               Share share = Share::kAllButMargin);
  // Whether the memory available, now that other programs may have taken some, is too little
  // for the `unwritten` bytes of a reservation of `size` still to be written, with their margin.
  static bool RunsShort(std::uint64_t size, std::uint64_t unwritten);
  // What reads in progress hold, process-wide.
  static std::uint64_t Held();

  MemoryReservation(MemoryReservation&& other) noexcept;
  MemoryReservation& operator=(MemoryReservation&& other) noexcept;
  ~MemoryReservation();

  // Of the reserved bytes, `bytes` in all are now written: the system counts them, this no more.
  void SetFilled(std::uint64_t bytes);

 private:
  explicit MemoryReservation(std::uint64_t bytes) : size_(bytes), held_(bytes) {}

  std::uint64_t size_;  // reserved
  std::uint64_t held_;  // reserved and not yet written
};

}  // namespace quillet
