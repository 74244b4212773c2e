#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillet {

// Passing over bytes sixteen at a time with the processor's vector instructions (SSSE3 on x86,
// NEON on Arm; elsewhere, or on an x86 without SSSE3, the same lookups a byte at a time), stopping
// at the bytes that may matter to a search:
// - bytes of some classes: byte b is of one when high[b >> 4] & low[b & 15] is not 0 (a set of
//   bytes is told by tables of its high and low halves, as vector instructions look up sixteen
//   bytes at once);
// - pairs of bytes a, b of some classes: when, in one of the pair tables, leadHigh[a >> 4] &
//   leadLow[a & 15] & nextHigh[b >> 4] & nextLow[b & 15] is not 0 (the UTF-8 lead bytes of some
//   characters and the bytes that may follow them);
// - with `runs`, a pair of `runs.next` whose first byte comes right after a byte from 80 on
//   that ends a character of two bytes that starts with a pair of `runs.after` (a class of
//   `runs.afterTwo`), or of three bytes (a class of `runs.afterThree`): a character that goes on
//   from the one before it, as the second character of a mojibake run does (text dense with
//   characters that may be in a run has few that may start one right before another);
// - with `utf8`, bytes where the UTF-8 read so far is ill-formed: the check of Keiser and Lemire
//   ("Validating UTF-8 in less than one instruction per byte", 2021), which looks at each byte
//   with the three before it. The byte it stops at is at most three bytes past the start of the
//   ill-formed sequence; a sequence cut short by the end of the bytes is not seen.
struct PairTables {
  std::array<std::uint8_t, 16> leadHigh{};
  std::array<std::uint8_t, 16> leadLow{};
  std::array<std::uint8_t, 16> nextHigh{};
  std::array<std::uint8_t, 16> nextLow{};
};
struct RunTables {
  PairTables next;
  PairTables after;
  std::uint8_t afterTwo = 0;    // the classes of `after` whose lead bytes start two bytes
  std::uint8_t afterThree = 0;  // and three
};
struct ByteClasses {
  std::array<std::uint8_t, 16> high{};
  std::array<std::uint8_t, 16> low{};
  std::array<PairTables, 2> pairs{};
  int pairTables = 0;  // how many of `pairs` are used
  RunTables runs;
  bool findsRuns = false;  // whether `runs` are used
  bool utf8 = false;
};

// Sixteen bytes that stopped a scan: bit i set where byte i of them is of a class, where it is
// the second of a pair or of a run's pair (`pairs`: the pair starts on the byte before), or where
// ill-formed UTF-8 shows (`illFormed`).
struct ScanStop {
  std::size_t offset;  // of the sixteen bytes from the start of the scan
  std::uint32_t classes = 0;
  std::uint32_t pairs = 0;
  std::uint32_t illFormed = 0;
  bool Any() const { return (classes | pairs | illFormed) != 0; }
};

// Scans the sixteen-byte steps of [p, p + size) from the first; `before` bytes before p can be
// read (only the four last count). The first step that stops, or one at offset size - size % 16
// with no bits when none does.
ScanStop ScanForward(const std::uint8_t* p, std::size_t size, std::size_t before,
                     const ByteClasses& classes);
// Scans the sixteen-byte steps that end at p + size, p + size - 16, ... down to p; the last step
// that stops, or one at offset size % 16 (ending there) with no bits when none does: its bytes
// are those from offset to offset + 16.
ScanStop ScanBackward(const std::uint8_t* p, std::size_t size, std::size_t before,
                      const ByteClasses& classes);

}  // namespace quillet
