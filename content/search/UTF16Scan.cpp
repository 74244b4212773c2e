#include "content/search/UTF16Scan.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

#include "content/rows/UTF16Units.h"

// Every function that takes or gives vectors is inlined into one compiled for its instructions:
// no call passes an AVX vector, whose way of passing differs without AVX.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace quillet {
namespace {

// Eight units side by side, or sixteen with AVX2.
using UnitLanes = std::uint16_t __attribute__((vector_size(16)));
using WideUnitLanes = std::uint16_t __attribute__((vector_size(32)));

// Units a scan looks at before it tests whether any may stop it: most blocks stop nothing.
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

// Whether unit i of the units at `p`, whose neighbours are read unless it is the first or the
// last (i + 1 == count), stops the scan.
bool StopsAt(const std::uint8_t* p, std::size_t i, std::size_t count, bool bigEndian,
             const UnitStops& stops) {
  const char16_t unit = UTF16UnitAt(p + 2 * i, bigEndian);
  if (stops.units[unit]) return true;
  if (!stops.unpaired) return false;
  if (IsHighSurrogate(unit)) {
    return i + 1 >= count || !IsLowSurrogate(UTF16UnitAt(p + 2 * i + 2, bigEndian));
  }
  return IsLowSurrogate(unit) &&
         (i == 0 || !IsHighSurrogate(UTF16UnitAt(p + 2 * i - 2, bigEndian)));
}

// The units a block of kBlockUnits may stop the scan at, by the tables, with the instructions of
// each set. `Any` tells whether any may; `Mask`, bit k for unit k. The high byte of a unit is
// looked up in the lead tables, its low byte in the next ones, each lane of bytes in both: the
// lookups of the low byte are moved over to its high byte's lane, which then holds the unit's.
template <bool kBigEndian, int kTables>
struct PlainUnits {
  const UnitStops& stops;
  explicit PlainUnits(const UnitStops& stops) : stops(stops) {}
  std::uint64_t Mask(const std::uint8_t* p) const {
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < kBlockUnits; ++k) {
      const char16_t u = UTF16UnitAt(p + 2 * k, kBigEndian);
      for (int t = 0; t < kTables; ++t) {
        const PairTables& table = stops.tables[t];
        const bool may = (table.leadHigh[u >> 12] & table.leadLow[u >> 8 & 15] &
                          table.nextHigh[u >> 4 & 15] & table.nextLow[u & 15]) != 0;
        mask |= std::uint64_t{may} << k;
      }
    }
    return mask;
  }
  bool Any(const std::uint8_t* p) const { return Mask(p) != 0; }
};

#if defined(__x86_64__)
template <bool kBigEndian, int kTables>
struct Ssse3Units {
  __m128i tables[kTables][4];
  __attribute__((target("ssse3"))) explicit Ssse3Units(const UnitStops& stops) {
    for (int t = 0; t < kTables; ++t) {
      const PairTables& table = stops.tables[t];
      const std::uint8_t* const halves[4] = {table.leadHigh.data(), table.leadLow.data(),
                                             table.nextHigh.data(), table.nextLow.data()};
      for (int h = 0; h < 4; ++h) {
        tables[t][h] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(halves[h]));
      }
    }
  }
  // Lanes of units, not 0 where a unit may stop the scan.
  __attribute__((target("ssse3"))) __m128i Flags(const std::uint8_t* p) const {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i nibbles = _mm_set1_epi8(0x0F);
    const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibbles);
    const __m128i low = _mm_and_si128(bytes, nibbles);
    __m128i flags = _mm_setzero_si128();
    for (int t = 0; t < kTables; ++t) {
      const __m128i lead =
          _mm_and_si128(_mm_shuffle_epi8(tables[t][0], high), _mm_shuffle_epi8(tables[t][1], low));
      const __m128i next =
          _mm_and_si128(_mm_shuffle_epi8(tables[t][2], high), _mm_shuffle_epi8(tables[t][3], low));
      flags = _mm_or_si128(flags, _mm_and_si128(lead, kBigEndian ? _mm_srli_epi16(next, 8)
                                                                 : _mm_slli_epi16(next, 8)));
    }
    return flags;
  }
  __attribute__((target("ssse3"))) bool Any(const std::uint8_t* p) const {
    __m128i any = _mm_setzero_si128();
    for (std::size_t at = 0; at < 2 * kBlockUnits; at += 16) any = _mm_or_si128(any, Flags(p + at));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) != 0xFFFF;
  }
  __attribute__((target("ssse3"))) std::uint64_t Mask(const std::uint8_t* p) const {
    std::uint64_t mask = 0;
    for (std::size_t at = 0; at < 2 * kBlockUnits; at += 32) {
      const __m128i none =
          _mm_packs_epi16(_mm_cmpeq_epi16(Flags(p + at), _mm_setzero_si128()),
                          _mm_cmpeq_epi16(Flags(p + at + 16), _mm_setzero_si128()));
      mask |= std::uint64_t{~static_cast<std::uint32_t>(_mm_movemask_epi8(none)) & 0xFFFF}
              << at / 2;
    }
    return mask;
  }
};

template <bool kBigEndian, int kTables>
struct Avx2Units {
  __m256i tables[kTables][4];
  __attribute__((target("avx2"))) explicit Avx2Units(const UnitStops& stops) {
    for (int t = 0; t < kTables; ++t) {
      const PairTables& table = stops.tables[t];
      const std::uint8_t* const halves[4] = {table.leadHigh.data(), table.leadLow.data(),
                                             table.nextHigh.data(), table.nextLow.data()};
      for (int h = 0; h < 4; ++h) {
        tables[t][h] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(halves[h])));
      }
    }
  }
  __attribute__((target("avx2"))) __m256i Flags(const std::uint8_t* p) const {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i nibbles = _mm256_set1_epi8(0x0F);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibbles);
    const __m256i low = _mm256_and_si256(bytes, nibbles);
    __m256i flags = _mm256_setzero_si256();
    for (int t = 0; t < kTables; ++t) {
      const __m256i lead = _mm256_and_si256(_mm256_shuffle_epi8(tables[t][0], high),
                                            _mm256_shuffle_epi8(tables[t][1], low));
      const __m256i next = _mm256_and_si256(_mm256_shuffle_epi8(tables[t][2], high),
                                            _mm256_shuffle_epi8(tables[t][3], low));
      flags =
          _mm256_or_si256(flags, _mm256_and_si256(lead, kBigEndian ? _mm256_srli_epi16(next, 8)
                                                                   : _mm256_slli_epi16(next, 8)));
    }
    return flags;
  }
  __attribute__((target("avx2"))) bool Any(const std::uint8_t* p) const {
    __m256i any = _mm256_setzero_si256();
    for (std::size_t at = 0; at < 2 * kBlockUnits; at += 32) {
      any = _mm256_or_si256(any, Flags(p + at));
    }
    return !_mm256_testz_si256(any, any);
  }
  __attribute__((target("avx2"))) std::uint64_t Mask(const std::uint8_t* p) const {
    std::uint64_t mask = 0;
    for (std::size_t at = 0; at < 2 * kBlockUnits; at += 64) {
      // Packing goes by halves of 128 bits: the order of the units is mended after.
      const __m256i none =
          _mm256_packs_epi16(_mm256_cmpeq_epi16(Flags(p + at), _mm256_setzero_si256()),
                             _mm256_cmpeq_epi16(Flags(p + at + 32), _mm256_setzero_si256()));
      const auto bits =
          static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_permute4x64_epi64(none, 0xD8)));
      mask |= std::uint64_t{~bits} << at / 2;
    }
    return mask;
  }
};
#endif

#if defined(__aarch64__)
template <bool kBigEndian, int kTables>
struct NeonUnits {
  uint8x16_t tables[kTables][4];
  explicit NeonUnits(const UnitStops& stops) {
    for (int t = 0; t < kTables; ++t) {
      const PairTables& table = stops.tables[t];
      tables[t][0] = vld1q_u8(table.leadHigh.data());
      tables[t][1] = vld1q_u8(table.leadLow.data());
      tables[t][2] = vld1q_u8(table.nextHigh.data());
      tables[t][3] = vld1q_u8(table.nextLow.data());
    }
  }
  uint16x8_t Flags(const std::uint8_t* p) const {
    const uint8x16_t bytes = vld1q_u8(p);
    const uint8x16_t high = vshrq_n_u8(bytes, 4);
    const uint8x16_t low = vandq_u8(bytes, vdupq_n_u8(0x0F));
    uint16x8_t flags = vdupq_n_u16(0);
    for (int t = 0; t < kTables; ++t) {
      const uint8x16_t lead =
          vandq_u8(vqtbl1q_u8(tables[t][0], high), vqtbl1q_u8(tables[t][1], low));
      const uint16x8_t next = vreinterpretq_u16_u8(
          vandq_u8(vqtbl1q_u8(tables[t][2], high), vqtbl1q_u8(tables[t][3], low)));
      flags = vorrq_u16(flags, vandq_u16(vreinterpretq_u16_u8(lead),
                                         kBigEndian ? vshrq_n_u16(next, 8) : vshlq_n_u16(next, 8)));
    }
    return flags;
  }
  bool Any(const std::uint8_t* p) const {
    uint16x8_t any = vdupq_n_u16(0);
    for (std::size_t at = 0; at < 2 * kBlockUnits; at += 16) any = vorrq_u16(any, Flags(p + at));
    return vmaxvq_u16(any) != 0;
  }
  std::uint64_t Mask(const std::uint8_t* p) const {
    // Bit k from unit k of eight.
    alignas(8) static constexpr std::uint8_t kBits[8] = {1, 2, 4, 8, 16, 32, 64, 128};
    std::uint64_t mask = 0;
    for (std::size_t at = 0; at < 2 * kBlockUnits; at += 16) {
      const uint16x8_t flags = Flags(p + at);
      const uint8x8_t may = vmovn_u16(vtstq_u16(flags, flags));
      mask |= std::uint64_t{vaddv_u8(vand_u8(may, vld1_u8(kBits)))} << at / 2;
    }
    return mask;
  }
};
#endif

// The first (forward) or last (backward) unit that stops the scan of those from the second to the
// last but one, each with both its neighbours read, kBlockUnits at a time; where none does, the
// first or last of the units too few for a block. The end units are for the caller.
template <class Units, bool kBigEndian>
std::size_t PassForward(const std::uint8_t* p, std::size_t count, const UnitStops& stops) {
  const Units units(stops);
  std::size_t i = 1;
  for (; i + kBlockUnits < count; i += kBlockUnits) {
    if (!units.Any(p + 2 * i)) continue;
    for (std::uint64_t may = units.Mask(p + 2 * i); may != 0; may &= may - 1) {
      const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(may));
      if (StopsAt(p, at, count, kBigEndian, stops)) return at;
    }
  }
  return i;
}
template <class Units, bool kBigEndian>
std::size_t PassBackward(const std::uint8_t* p, std::size_t count, const UnitStops& stops) {
  const Units units(stops);
  if (count < 2) return count;
  std::size_t end = count - 1;
  for (; end > kBlockUnits; end -= kBlockUnits) {
    const std::size_t first = end - kBlockUnits;
    if (!units.Any(p + 2 * first)) continue;
    for (std::uint64_t may = units.Mask(p + 2 * first); may != 0;) {
      const int k = 63 - std::countl_zero(may);
      may &= ~(std::uint64_t{1} << k);
      if (StopsAt(p, first + k, count, kBigEndian, stops)) return first + k + 1;
    }
  }
  return end;
}

// The instructions the scans and counts use.
std::atomic<UnitVectors>& Vectors() {
  static std::atomic<UnitVectors> vectors = AvailableUnitVectors().front();
  return vectors;
}

// The passes of each set of instructions, each for a byte order and a number of tables, every
// function that takes or gives vectors inlined into them.
template <template <bool, int> class Units, bool kBigEndian, int kTables>
struct PassOf {
  [[gnu::flatten]] static std::size_t Forward(const std::uint8_t* p, std::size_t count,
                                              const UnitStops& stops) {
    return PassForward<Units<kBigEndian, kTables>, kBigEndian>(p, count, stops);
  }
  [[gnu::flatten]] static std::size_t Backward(const std::uint8_t* p, std::size_t count,
                                               const UnitStops& stops) {
    return PassBackward<Units<kBigEndian, kTables>, kBigEndian>(p, count, stops);
  }
};
template <bool kBigEndian, int kTables>
using PlainPass = PassOf<PlainUnits, kBigEndian, kTables>;
#if defined(__x86_64__)
template <bool kBigEndian, int kTables>
struct Ssse3Pass {
  [[gnu::flatten]] __attribute__((target("ssse3"))) static std::size_t Forward(
      const std::uint8_t* p, std::size_t count, const UnitStops& stops) {
    return PassForward<Ssse3Units<kBigEndian, kTables>, kBigEndian>(p, count, stops);
  }
  [[gnu::flatten]] __attribute__((target("ssse3"))) static std::size_t Backward(
      const std::uint8_t* p, std::size_t count, const UnitStops& stops) {
    return PassBackward<Ssse3Units<kBigEndian, kTables>, kBigEndian>(p, count, stops);
  }
};
template <bool kBigEndian, int kTables>
struct Avx2Pass {
  [[gnu::flatten]] __attribute__((target("avx2"))) static std::size_t Forward(
      const std::uint8_t* p, std::size_t count, const UnitStops& stops) {
    return PassForward<Avx2Units<kBigEndian, kTables>, kBigEndian>(p, count, stops);
  }
  [[gnu::flatten]] __attribute__((target("avx2"))) static std::size_t Backward(
      const std::uint8_t* p, std::size_t count, const UnitStops& stops) {
    return PassBackward<Avx2Units<kBigEndian, kTables>, kBigEndian>(p, count, stops);
  }
};
#endif
#if defined(__aarch64__)
template <bool kBigEndian, int kTables>
using NeonPass = PassOf<NeonUnits, kBigEndian, kTables>;
#endif

using Pass = std::size_t (*)(const std::uint8_t*, std::size_t, const UnitStops&);
struct Passes {
  Pass forward, backward;
};
template <template <bool, int> class P>
Passes PassesOf(bool bigEndian, int tables) {
  static constexpr Passes kPasses[2][2] = {{{&P<false, 1>::Forward, &P<false, 1>::Backward},
                                            {&P<false, 2>::Forward, &P<false, 2>::Backward}},
                                           {{&P<true, 1>::Forward, &P<true, 1>::Backward},
                                            {&P<true, 2>::Forward, &P<true, 2>::Backward}}};
  return kPasses[bigEndian][tables - 1];
}
Passes PassesFor(const UnitStops& stops, bool bigEndian) {
  switch (Vectors().load(std::memory_order_relaxed)) {
#if defined(__x86_64__)
    case UnitVectors::kAvx2:
      return PassesOf<Avx2Pass>(bigEndian, stops.tableCount);
    case UnitVectors::kSsse3:
      return PassesOf<Ssse3Pass>(bigEndian, stops.tableCount);
#endif
#if defined(__aarch64__)
    case UnitVectors::kNeon:
      return PassesOf<NeonPass>(bigEndian, stops.tableCount);
#endif
    default:
      return PassesOf<PlainPass>(bigEndian, stops.tableCount);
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
template <class Counted>
__attribute__((target("avx2"))) Sums<Counted> WideTally(const std::uint8_t* p, std::size_t count,
                                                        bool swap, std::size_t& done) {
  return Tally<WideUnitLanes, Counted>(p, count, swap, done);
}
#endif

template <class Counted>
Sums<Counted> TallyOf(const std::uint8_t* p, std::size_t count, bool swap, std::size_t& done) {
#if defined(__x86_64__)
  // Twice the units an instruction where the processor has AVX2.
  if (Vectors().load(std::memory_order_relaxed) == UnitVectors::kAvx2) {
    return WideTally<Counted>(p, count, swap, done);
  }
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
    {0xDC00, 0xDFFF},  // the low surrogates after them
    {0xFF00, 0xFFEF},  // full-width forms
};

// A class of the tables: the units whose high byte has its high half in leadHigh and its low half
// in leadLow, and whose low byte has its halves in nextHigh and nextLow (bit h for half h).
struct UnitClass {
  std::uint16_t leadHigh, leadLow, nextHigh, nextLow;
};

// Each byte of `halves`: bit b for byte b.
std::bitset<256> BytesOf(std::uint16_t high, std::uint16_t low) {
  std::bitset<256> bytes;
  for (int b = 0; b < 256; ++b) bytes[b] = (high >> (b >> 4) & 1) && (low >> (b & 15) & 1);
  return bytes;
}

// The low bytes of units of the dense blocks, by their high byte.
using DenseUnits = std::array<std::bitset<256>, 256>;
const DenseUnits& Dense() {
  // Never destroyed: a count or a find still running on its thread as the program exits goes on
  // reading it.
  static const DenseUnits& dense = *new DenseUnits([] {
    DenseUnits made;
    for (const auto& [first, last] : kDenseBlocks) {
      for (int unit = first; unit <= last; ++unit) made[unit >> 8][unit & 0xFF] = true;
    }
    return made;
  }());
  return dense;
}

// What it costs to stop at the units of a class: as many as they are, those of dense blocks each as
// many as a plane.
std::uint64_t CostOf(const UnitClass& c) {
  const std::bitset<256> leads = BytesOf(c.leadHigh, c.leadLow);
  const std::bitset<256> nexts = BytesOf(c.nextHigh, c.nextLow);
  std::uint64_t cost = 0;
  for (int lead = 0; lead < 256; ++lead) {
    if (leads[lead]) cost += nexts.count() + 0xFFFF * (nexts & Dense()[lead]).count();
  }
  return cost;
}

UnitClass Joined(const UnitClass& a, const UnitClass& b) {
  return {static_cast<std::uint16_t>(a.leadHigh | b.leadHigh),
          static_cast<std::uint16_t>(a.leadLow | b.leadLow),
          static_cast<std::uint16_t>(a.nextHigh | b.nextHigh),
          static_cast<std::uint16_t>(a.nextLow | b.nextLow)};
}

// Classes that hold `units` exactly: for each set of low bytes that high bytes share, told by
// the high halves that share a set of low halves; and the high bytes that share one, told by the
// rows of high bytes (high halves) that share a set of low halves.
std::vector<UnitClass> ExactClasses(const std::bitset<0x10000>& units) {
  // The sets of low bytes, each as the low halves that go with each high half.
  using Nexts = std::array<std::uint16_t, 16>;
  std::map<Nexts, std::array<std::uint16_t, 16>> leadsOf;  // by row of high bytes: low halves
  for (int lead = 0; lead < 256; ++lead) {
    Nexts nexts{};
    for (int next = 0; next < 256; ++next) {
      if (units[lead << 8 | next]) nexts[next >> 4] |= std::uint16_t(1 << (next & 15));
    }
    if (nexts != Nexts{}) leadsOf[nexts][lead >> 4] |= std::uint16_t(1 << (lead & 15));
  }
  std::vector<UnitClass> classes;
  // Halves that share the same set of the other halves, as a class: by that set, the halves.
  const auto rows = [](const std::array<std::uint16_t, 16>& others) {
    std::map<std::uint16_t, std::uint16_t> sharing;
    for (int h = 0; h < 16; ++h) {
      if (others[h] != 0) sharing[others[h]] |= std::uint16_t(1 << h);
    }
    return sharing;
  };
  for (const auto& [nexts, leads] : leadsOf) {
    for (const auto& [leadLow, leadHigh] : rows(leads)) {
      for (const auto& [nextLow, nextHigh] : rows(nexts)) {
        classes.push_back({leadHigh, leadLow, nextHigh, nextLow});
      }
    }
  }
  return classes;
}

// Joins the classes that cost least to join until there are at most `most`, and then while
// joining costs no unit of a dense block, down to `fewest`.
void JoinCheapest(std::vector<UnitClass>& classes, std::size_t most, std::size_t fewest) {
  std::vector<std::uint64_t> costs;
  for (const UnitClass& c : classes) costs.push_back(CostOf(c));
  const auto signedCost = [](std::uint64_t cost) { return static_cast<std::int64_t>(cost); };
  while (classes.size() > fewest) {
    std::int64_t cheapest = INT64_MAX;
    std::size_t into = 0, from = 0;
    for (std::size_t a = 0; a < classes.size(); ++a) {
      for (std::size_t b = a + 1; b < classes.size(); ++b) {
        // Less than nothing where both classes held the same units.
        const std::int64_t added = signedCost(CostOf(Joined(classes[a], classes[b]))) -
                                   signedCost(costs[a]) - signedCost(costs[b]);
        if (added < cheapest) std::tie(cheapest, into, from) = std::tuple(added, a, b);
      }
    }
    if (classes.size() <= most && cheapest >= 0xFFFF) return;
    classes[into] = Joined(classes[into], classes[from]);
    costs[into] = CostOf(classes[into]);
    classes.erase(classes.begin() + static_cast<std::ptrdiff_t>(from));
    costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(from));
  }
}

}  // namespace

UnitStops UnitStopsOf(const std::bitset<0x10000>& units, bool unpaired) {
  UnitStops made;
  made.units = units;
  made.unpaired = unpaired;
  std::bitset<0x10000> stopping = units;
  for (int unit = 0xD800; unpaired && unit <= 0xDFFF; ++unit) stopping[unit] = true;
  std::vector<UnitClass> classes = ExactClasses(stopping);
  constexpr std::size_t kClasses = 8;  // of a table
  JoinCheapest(classes, kClasses * made.tables.size(), kClasses);
  made.tableCount = static_cast<int>((classes.size() + kClasses - 1) / kClasses);
  for (std::size_t c = 0; c < classes.size(); ++c) {
    PairTables& table = made.tables[c / kClasses];
    const auto bit = static_cast<std::uint8_t>(1 << (c % kClasses));
    const auto set = [bit](std::array<std::uint8_t, 16>& halves, std::uint16_t of) {
      for (int h = 0; h < 16; ++h) halves[h] |= (of >> h & 1) ? bit : 0;
    };
    set(table.leadHigh, classes[c].leadHigh);
    set(table.leadLow, classes[c].leadLow);
    set(table.nextHigh, classes[c].nextHigh);
    set(table.nextLow, classes[c].nextLow);
  }
  return made;
}

std::size_t FindUnitForward(const std::uint8_t* p, std::size_t count, bool bigEndian,
                            const UnitStops& stops) {
  if (stops.tableCount == 0) return count;
  if (count == 0 || StopsAt(p, 0, count, bigEndian, stops)) return 0;
  std::size_t i = PassesFor(stops, bigEndian).forward(p, count, stops);
  while (i < count && !StopsAt(p, i, count, bigEndian, stops)) ++i;
  return i;
}

std::size_t FindUnitBackward(const std::uint8_t* p, std::size_t count, bool bigEndian,
                             const UnitStops& stops) {
  if (stops.tableCount == 0) return 0;
  if (count == 0 || StopsAt(p, count - 1, count, bigEndian, stops)) return count;
  std::size_t end = PassesFor(stops, bigEndian).backward(p, count, stops);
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

std::vector<UnitVectors> AvailableUnitVectors() {
  std::vector<UnitVectors> available;
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) available.push_back(UnitVectors::kAvx2);
  if (__builtin_cpu_supports("ssse3")) available.push_back(UnitVectors::kSsse3);
#endif
#if defined(__aarch64__)
  available.push_back(UnitVectors::kNeon);
#endif
  available.push_back(UnitVectors::kPlain);
  return available;
}

void UseUnitVectors(UnitVectors vectors) { Vectors() = vectors; }

}  // namespace quillet
