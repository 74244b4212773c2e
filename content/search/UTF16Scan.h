#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace quillet {

// Passing over UTF-16 code units sixteen or thirty-two bytes at a time (thirty-two where the
// processor has AVX2), stopping at the units that may matter to a search, and counting the units
// that start non-ASCII characters as many at a time. Units are read high byte first where
// `bigEndian` is set; `p` is the first byte of a unit.

// The units a scan stops at: those of a few ranges, [first[i], last[i]], which a vector compares
// every unit with, and with `unpaired` the surrogates that pair with no unit beside them (a high
// surrogate not followed by a low one, a low one not after a high one). A unit at either end of
// the units scanned, whose neighbour is not read, stops the scan where it might be unpaired.
struct UnitStops {
  static constexpr int kMost = 12;
  std::array<char16_t, kMost> first{};
  std::array<char16_t, kMost> last{};
  int count = 0;
  bool unpaired = false;
};

// The ranges of `units`: where they take more than UnitStops::kMost, the ranges closest together
// are joined (but rarely over the characters text is dense with), and hold units not in `units`,
// which whoever stops at them tells apart.
UnitStops RangesOf(const std::bitset<0x10000>& units);

// Of the `count` units at `p`, the index of the first that stops the scan, or `count`.
std::size_t FindUnitForward(const std::uint8_t* p, std::size_t count, bool bigEndian,
                            const UnitStops& stops);
// Of the `count` units at `p`, one past the index of the last that stops the scan, or 0.
std::size_t FindUnitBackward(const std::uint8_t* p, std::size_t count, bool bigEndian,
                             const UnitStops& stops);

// Of some units: those that start non-ASCII characters (every unit from 80 on but a low
// surrogate right after a high surrogate, which continues its character), and the unpaired
// surrogates.
struct UnitTallies {
  std::uint64_t nonAscii = 0;
  std::uint64_t unpaired = 0;
};
// The tallies of the `count` units at `p`. `afterHigh`: the unit before p is a high surrogate;
// `beforeLow`: the unit after them is a low surrogate.
UnitTallies CountUnits(const std::uint8_t* p, std::size_t count, bool bigEndian, bool afterHigh,
                       bool beforeLow);

// Of the `count` units at `p`: line feeds, carriage returns, and line feeds right after a carriage
// return among them.
struct LineEndUnits {
  std::uint64_t lineFeeds = 0;
  std::uint64_t carriageReturns = 0;
  std::uint64_t pairs = 0;
};
LineEndUnits CountLineEndUnits(const std::uint8_t* p, std::size_t count, bool bigEndian);

}  // namespace quillet
