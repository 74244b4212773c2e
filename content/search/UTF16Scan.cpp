#include "content/search/UTF16Scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "content/rows/UTF16Units.h"

// Every function that takes or gives vectors is inlined into one compiled for its instructions:
// no call passes an AVX vector, whose way of passing differs without AVX.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace quillet {
namespace {

// Eight units side by side, or sixteen with AVX2.
using UnitLanes = std::uint16_t __attribute__((vector_size(16)));
using WideUnitLanes = std::uint16_t __attribute__((vector_size(32)));

// Units a scan looks at before it tests whether any stopped it: most blocks stop nothing.
constexpr std::size_t kBlockUnits = 64;

template <class Lanes>
constexpr std::size_t kUnitsOf = sizeof(Lanes) / sizeof(std::uint16_t);

// The file's byte order, against the processor's.
bool SwapsBytes(bool bigEndian) { return bigEndian != (std::endian::native == std::endian::big); }

template <class Lanes>
[[gnu::always_inline]] inline Lanes LoadUnits(const std::uint8_t* p, bool swap) {
  Lanes lanes;
  std::memcpy(&lanes, p, sizeof lanes);
  return swap ? static_cast<Lanes>(lanes << 8 | lanes >> 8) : lanes;
}

template <class Lanes>
[[gnu::always_inline]] inline bool AnyLane(Lanes lanes) {
  std::uint64_t words[sizeof(Lanes) / 8];
  std::memcpy(words, &lanes, sizeof lanes);
  std::uint64_t any = 0;
  for (const std::uint64_t word : words) any |= word;
  return any != 0;
}

// The stops as vectors, made once a scan: a unit is in range r when unit - first[r], wrapping,
// is at most span[r]. The number of ranges is the compiler's, which unrolls the comparisons.
template <class Lanes, int kRanges>
struct StopLanes {
  Lanes first[kRanges + 1];
  Lanes span[kRanges + 1];
  bool unpaired;

  [[gnu::always_inline]] StopLanes(const char16_t* firsts, const char16_t* lasts, bool unpaired)
      : unpaired(unpaired) {
    for (int r = 0; r < kRanges; ++r) {
      first[r] = Lanes{} + static_cast<std::uint16_t>(firsts[r]);
      span[r] = Lanes{} + static_cast<std::uint16_t>(lasts[r] - firsts[r]);
    }
  }
  // Lanes not 0 where the units at `p` stop the scan; the units beside them are read too.
  [[gnu::always_inline]] Lanes At(const std::uint8_t* p, bool swap) const {
    const Lanes units = LoadUnits<Lanes>(p, swap);
    Lanes in{};
    for (int r = 0; r < kRanges; ++r) {
      in |= reinterpret_cast<Lanes>(static_cast<Lanes>(units - first[r]) <= span[r]);
    }
    if (!unpaired) return in;
    const Lanes before = LoadUnits<Lanes>(p - 2, swap) & 0xFC00;
    const Lanes after = LoadUnits<Lanes>(p + 2, swap) & 0xFC00;
    const Lanes kind = units & 0xFC00;
    in |= reinterpret_cast<Lanes>((kind == 0xD800) & (after != 0xDC00));
    in |= reinterpret_cast<Lanes>((kind == 0xDC00) & (before != 0xD800));
    return in;
  }
  // Whether any of the kBlockUnits units at `p` stops the scan.
  [[gnu::always_inline]] bool AnyIn(const std::uint8_t* p, bool swap) const {
    Lanes any{};
    for (std::size_t k = 0; k < kBlockUnits; k += kUnitsOf<Lanes>) any |= At(p + 2 * k, swap);
    return AnyLane(any);
  }
};

// Whether unit i of the `count` at `p` stops the scan, reading no unit outside them.
bool StopsAt(const std::uint8_t* p, std::size_t i, std::size_t count, bool bigEndian,
             const UnitStops& stops) {
  const char16_t unit = UTF16UnitAt(p + 2 * i, bigEndian);
  for (int r = 0; r < stops.count; ++r) {
    if (static_cast<char16_t>(unit - stops.first[r]) <= stops.last[r] - stops.first[r]) {
      return true;
    }
  }
  if (!stops.unpaired) return false;
  if (IsHighSurrogate(unit)) {
    return i + 1 >= count || !IsLowSurrogate(UTF16UnitAt(p + 2 * i + 2, bigEndian));
  }
  return IsLowSurrogate(unit) &&
         (i == 0 || !IsHighSurrogate(UTF16UnitAt(p + 2 * i - 2, bigEndian)));
}

// The first (forward) or last (backward) unit that stops the scan of those from the second to the
// last but one, each with both its neighbours read, kBlockUnits at a time; where none does, the
// first or last of the units too few for a block. The end units are for the caller.
template <class Lanes, int kRanges>
[[gnu::always_inline]] inline std::size_t PassForward(const std::uint8_t* p, std::size_t count,
                                                      bool swap, const UnitStops& stops) {
  constexpr std::size_t n = kUnitsOf<Lanes>;
  const StopLanes<Lanes, kRanges> lanes(stops.first.data(), stops.last.data(), stops.unpaired);
  std::size_t i = 1;
  while (i + kBlockUnits < count && !lanes.AnyIn(p + 2 * i, swap)) i += kBlockUnits;
  if (i + kBlockUnits >= count) return i;
  for (;; i += n) {
    const Lanes at = lanes.At(p + 2 * i, swap);
    for (std::size_t k = 0; k < n; ++k) {
      if (at[k] != 0) return i + k;
    }
  }
}
template <class Lanes, int kRanges>
[[gnu::always_inline]] inline std::size_t PassBackward(const std::uint8_t* p, std::size_t count,
                                                       bool swap, const UnitStops& stops) {
  constexpr std::size_t n = kUnitsOf<Lanes>;
  const StopLanes<Lanes, kRanges> lanes(stops.first.data(), stops.last.data(), stops.unpaired);
  if (count < 2) return count;
  std::size_t end = count - 1;
  while (end > kBlockUnits && !lanes.AnyIn(p + 2 * (end - kBlockUnits), swap)) end -= kBlockUnits;
  if (end <= kBlockUnits) return end + 1;
  for (;; end -= n) {
    const Lanes at = lanes.At(p + 2 * (end - n), swap);
    for (std::size_t k = n; k-- > 0;) {
      if (at[k] != 0) return end - n + k + 1;
    }
  }
}

// What the tallies count in a vector of units at `p`, each with the units on either side
// readable: each lane of a sum all ones where its unit counts.
struct StartsAndUnpaired {  // units that start non-ASCII characters; unpaired surrogates
  static constexpr std::size_t kSums = 2;
  template <class Lanes>
  [[gnu::always_inline]] static void Step(const std::uint8_t* p, bool swap, Lanes (&sums)[kSums]) {
    const Lanes units = LoadUnits<Lanes>(p, swap);
    const Lanes kind = units & 0xFC00;
    const auto afterHigh = (LoadUnits<Lanes>(p - 2, swap) & 0xFC00) == 0xD800;
    const auto beforeLow = (LoadUnits<Lanes>(p + 2, swap) & 0xFC00) == 0xDC00;
    const auto low = kind == 0xDC00;
    sums[0] -= reinterpret_cast<Lanes>((units >= 0x80) & ~(low & afterHigh));
    sums[1] -= reinterpret_cast<Lanes>(((kind == 0xD800) & ~beforeLow) | (low & ~afterHigh));
  }
};
struct LineEnds {  // line feeds, carriage returns, line feeds right after a carriage return
  static constexpr std::size_t kSums = 3;
  template <class Lanes>
  [[gnu::always_inline]] static void Step(const std::uint8_t* p, bool swap, Lanes (&sums)[kSums]) {
    const Lanes units = LoadUnits<Lanes>(p, swap);
    const auto lineFeed = units == '\n';
    sums[0] -= reinterpret_cast<Lanes>(lineFeed);
    sums[1] -= reinterpret_cast<Lanes>(units == '\r');
    sums[2] -= reinterpret_cast<Lanes>(lineFeed & (LoadUnits<Lanes>(p - 2, swap) == '\r'));
  }
};
template <class Counted>
using Sums = std::array<std::uint64_t, Counted::kSums>;

// The sums of `Counted` over `count` units at `p`, a vector at a time; a tail too short for one is
// left to the caller (`done` tells where it starts). Lanes count up to 65,535 before their sums
// are taken.
template <class Lanes, class Counted>
[[gnu::always_inline]] inline Sums<Counted> Tally(const std::uint8_t* p, std::size_t count,
                                                  bool swap, std::size_t& done) {
  constexpr std::size_t n = kUnitsOf<Lanes>;
  constexpr std::size_t kChunk = 0xFFFF * n;
  Sums<Counted> total{};
  std::size_t i = 0;
  while (i + n <= count) {
    Lanes sums[Counted::kSums]{};
    for (const std::size_t end = std::min(count, i + kChunk); i + n <= end; i += n) {
      Counted::Step(p + 2 * i, swap, sums);
    }
    for (std::size_t t = 0; t < Counted::kSums; ++t) {
      for (std::size_t k = 0; k < n; ++k) total[t] += sums[t][k];
    }
  }
  done = i;
  return total;
}

#if defined(__x86_64__)
// Twice the units an instruction where the processor has AVX2.
bool Wide() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}
#endif

// The passes for each number of ranges, with the widest vectors the processor has.
using Pass = std::size_t (*)(const std::uint8_t*, std::size_t, bool, const UnitStops&);
struct Passes {
  Pass forward, backward;
};
template <class Lanes, int kRanges>
std::size_t Forward(const std::uint8_t* p, std::size_t count, bool swap, const UnitStops& stops) {
  return PassForward<Lanes, kRanges>(p, count, swap, stops);
}
template <class Lanes, int kRanges>
std::size_t Backward(const std::uint8_t* p, std::size_t count, bool swap, const UnitStops& stops) {
  return PassBackward<Lanes, kRanges>(p, count, swap, stops);
}
#if defined(__x86_64__)
template <int kRanges>
__attribute__((target("avx2"))) std::size_t WideForward(const std::uint8_t* p, std::size_t count,
                                                        bool swap, const UnitStops& stops) {
  return PassForward<WideUnitLanes, kRanges>(p, count, swap, stops);
}
template <int kRanges>
__attribute__((target("avx2"))) std::size_t WideBackward(const std::uint8_t* p, std::size_t count,
                                                         bool swap, const UnitStops& stops) {
  return PassBackward<WideUnitLanes, kRanges>(p, count, swap, stops);
}
#endif

template <std::size_t... kRanges>
Passes PassesFor(int count, std::index_sequence<kRanges...>) {
  static constexpr Passes kNarrow[] = {
      {&Forward<UnitLanes, kRanges>, &Backward<UnitLanes, kRanges>}...};
#if defined(__x86_64__)
  static constexpr Passes kWide[] = {{&WideForward<kRanges>, &WideBackward<kRanges>}...};
  if (Wide()) return kWide[count];
#endif
  return kNarrow[count];
}
Passes PassesFor(const UnitStops& stops) {
  return PassesFor(stops.count, std::make_index_sequence<UnitStops::kMost + 1>());
}

#if defined(__x86_64__)
template <class Counted>
__attribute__((target("avx2"))) Sums<Counted> WideTally(const std::uint8_t* p, std::size_t count,
                                                        bool swap, std::size_t& done) {
  return Tally<WideUnitLanes, Counted>(p, count, swap, done);
}
#endif

template <class Counted>
Sums<Counted> TallyOf(const std::uint8_t* p, std::size_t count, bool swap, std::size_t& done) {
#if defined(__x86_64__)
  if (Wide()) return WideTally<Counted>(p, count, swap, done);
#endif
  return Tally<UnitLanes, Counted>(p, count, swap, done);
}

// The blocks text is dense with, of letters, digits and punctuation: a range joined over their
// units would stop the scan all the time.
constexpr std::pair<char16_t, char16_t> kDenseBlocks[] = {
    {0x0009, 0x000A},  // tab, line feed
    {0x000D, 0x000D},  // carriage return
    {0x0020, 0x007E},  // ASCII
    {0x00C0, 0x052F},  // Latin, Greek, Cyrillic
    {0x05D0, 0x05EA},  // Hebrew
    {0x0620, 0x064A},  // Arabic
    {0x0900, 0x0DFF},  // the scripts of India and Sri Lanka
    {0x0E00, 0x0EFF},  // Thai, Lao
    {0x1E00, 0x1FFF},  // Latin and Greek with more accents
    {0x2010, 0x2027},  // dashes and quotation marks
    {0x20A0, 0x27BF},  // currency, arrows, mathematics, box drawing, symbols
    {0x3001, 0x30FF},  // CJK punctuation, kana
    {0x4E00, 0x9FFF},  // CJK ideographs
    {0xAC00, 0xD7A3},  // Hangul
    {0xD83C, 0xD83E},  // the high surrogates of emoji
    {0xFF00, 0xFFEF},  // full-width forms
};

// What it costs to join the ranges that end at `last` and begin at `next`: the units between,
// those of dense blocks each as many as a plane.
std::uint64_t CostOfJoining(char16_t last, char16_t next) {
  std::uint64_t cost = next - last;
  for (const auto& [first, end] : kDenseBlocks) {
    const int from = std::max<int>(first, last + 1);
    const int to = std::min<int>(end, next - 1);
    if (from <= to) cost += std::uint64_t{0x10000} * static_cast<std::uint64_t>(to - from + 1);
  }
  return cost;
}

// Joins the ranges that cost least to join until there are at most `most`.
void JoinClosest(std::vector<std::pair<char16_t, char16_t>>& ranges, int most) {
  while (std::ssize(ranges) > most) {
    const auto cost = [&ranges](std::size_t i) {
      return CostOfJoining(ranges[i].second, ranges[i + 1].first);
    };
    std::size_t closest = 0;
    for (std::size_t i = 1; i + 1 < ranges.size(); ++i) {
      if (cost(i) < cost(closest)) closest = i;
    }
    ranges[closest].second = ranges[closest + 1].second;
    ranges.erase(ranges.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
  }
}

}  // namespace

UnitStops RangesOf(const std::bitset<0x10000>& units) {
  std::vector<std::pair<char16_t, char16_t>> ranges;
  for (std::size_t unit = 0; unit < units.size(); ++unit) {
    if (!units[unit]) continue;
    const auto u = static_cast<char16_t>(unit);
    if (!ranges.empty() && ranges.back().second + 1 == u) {
      ranges.back().second = u;
    } else {
      ranges.emplace_back(u, u);
    }
  }
  JoinClosest(ranges, UnitStops::kMost);
  UnitStops made;
  for (const auto& [first, last] : ranges) {
    made.first[made.count] = first;
    made.last[made.count++] = last;
  }
  return made;
}

std::size_t FindUnitForward(const std::uint8_t* p, std::size_t count, bool bigEndian,
                            const UnitStops& stops) {
  if (stops.count == 0 && !stops.unpaired) return count;
  if (count == 0 || StopsAt(p, 0, count, bigEndian, stops)) return 0;
  const bool swap = SwapsBytes(bigEndian);
  std::size_t i = PassesFor(stops).forward(p, count, swap, stops);
  while (i < count && !StopsAt(p, i, count, bigEndian, stops)) ++i;
  return i;
}

std::size_t FindUnitBackward(const std::uint8_t* p, std::size_t count, bool bigEndian,
                             const UnitStops& stops) {
  if (stops.count == 0 && !stops.unpaired) return 0;
  if (count == 0 || StopsAt(p, count - 1, count, bigEndian, stops)) return count;
  const bool swap = SwapsBytes(bigEndian);
  std::size_t end = PassesFor(stops).backward(p, count, swap, stops);
  while (end > 0 && !StopsAt(p, end - 1, count, bigEndian, stops)) --end;
  return end;
}

UnitTallies CountUnits(const std::uint8_t* p, std::size_t count, bool bigEndian, bool afterHigh,
                       bool beforeLow) {
  UnitTallies total;
  // Unit i with the units beside it, those before and after the units told apart.
  const auto tally = [&](std::size_t i) {
    const char16_t unit = UTF16UnitAt(p + 2 * i, bigEndian);
    const bool paired = i == 0 ? afterHigh : IsHighSurrogate(UTF16UnitAt(p + 2 * i - 2, bigEndian));
    const bool pairs =
        i + 1 == count ? beforeLow : IsLowSurrogate(UTF16UnitAt(p + 2 * i + 2, bigEndian));
    total.nonAscii += unit >= 0x80 && !(IsLowSurrogate(unit) && paired);
    total.unpaired += (IsHighSurrogate(unit) && !pairs) || (IsLowSurrogate(unit) && !paired);
  };
  if (count == 0) return total;
  tally(0);
  if (count == 1) return total;
  // The units between the first and the last, a vector at a time.
  std::size_t done = 0;
  const bool swap = SwapsBytes(bigEndian);
  const auto inner = TallyOf<StartsAndUnpaired>(p + 2, count - 2, swap, done);
  total.nonAscii += inner[0];
  total.unpaired += inner[1];
  for (std::size_t i = 1 + done; i < count; ++i) tally(i);
  return total;
}

LineEndUnits CountLineEndUnits(const std::uint8_t* p, std::size_t count, bool bigEndian) {
  LineEndUnits total;
  if (count == 0) return total;
  const auto tally = [&](std::size_t i) {
    const char16_t unit = UTF16UnitAt(p + 2 * i, bigEndian);
    total.lineFeeds += unit == '\n';
    total.carriageReturns += unit == '\r';
    total.pairs += unit == '\n' && i > 0 && UTF16UnitAt(p + 2 * i - 2, bigEndian) == '\r';
  };
  tally(0);
  std::size_t done = 0;
  const bool swap = SwapsBytes(bigEndian);
  const auto inner = TallyOf<LineEnds>(p + 2, count - 1, swap, done);
  total.lineFeeds += inner[0];
  total.carriageReturns += inner[1];
  total.pairs += inner[2];
  for (std::size_t i = 1 + done; i < count; ++i) tally(i);
  return total;
}

}  // namespace quillet
