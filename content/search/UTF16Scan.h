#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/search/ByteScan.h"

namespace quillet {

// Passing over UTF-16 code units sixteen or thirty-two bytes at a time (thirty-two where the
// processor has AVX2), stopping at the units that may matter to a search, and counting the units
// that start non-ASCII characters as many at a time. Units are read high byte first where
// `bigEndian` is set; `p` is the first byte of a unit.

// The units a scan stops at: those of `units`, and with `unpaired` the surrogates that pair with
// no unit beside them (a high surrogate not followed by a low one, a low one not after a high
// one). A unit at either end of the units scanned, whose neighbour is not read, stops the scan
// where it might be unpaired.
//
// A vector tells the units that may stop the scan by looking up the halves of their bytes in
// `tables` (as ByteScan.h tells pairs of bytes: a unit's high byte then its low byte, in one of
// the first `tableCount` tables), and only those are looked up in `units`: sets of units that
// the tables cannot tell apart exactly take units that text is rarely dense with.
struct UnitStops {
  std::bitset<0x10000> units;
  bool unpaired = false;
  std::array<PairTables, 2> tables{};
  int tableCount = 0;
};
UnitStops UnitStopsOf(const std::bitset<0x10000>& units, bool unpaired);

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

// The vector instructions the scans and counts may use: the processor's widest, or, for a test
// that tries each, any of `AvailableUnitVectors()` (the processor's, and plain code).
enum class UnitVectors { kPlain, kSsse3, kAvx2, kNeon };
std::vector<UnitVectors> AvailableUnitVectors();
void UseUnitVectors(UnitVectors vectors);

}  // namespace quillet
