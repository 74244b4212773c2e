#include "content/search/ByteScan.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUILLET_SCAN_SSSE3 1
#elif defined(__aarch64__)
#include <arm_neon.h>
#define QUILLET_SCAN_NEON 1
#endif

namespace quillet {
namespace {

constexpr std::size_t kStep = 16;

// The three tables of the UTF-8 check, by the high half of a byte, the low half of the same byte
// and the high half of the byte after it; a bit set in all three is an error of the pair.
constexpr std::uint8_t kTooShort = 1 << 0;          // a lead byte, then no continuation byte
constexpr std::uint8_t kTooLong = 1 << 1;           // ASCII, then a continuation byte
constexpr std::uint8_t kOverlong3 = 1 << 2;         // E0, then 80 to 9F
constexpr std::uint8_t kTooLarge = 1 << 3;          // F4, then 90 to BF; F5 to FF, then 90 to BF
constexpr std::uint8_t kSurrogate = 1 << 4;         // ED, then A0 to BF
constexpr std::uint8_t kOverlong2 = 1 << 5;         // C0 or C1, then a continuation byte
constexpr std::uint8_t kTooLarge1000 = 1 << 6;      // F5 to FF, then 80 to 8F
constexpr std::uint8_t kOverlong4 = 1 << 6;         // F0, then 80 to 8F
constexpr std::uint8_t kTwoContinuations = 1 << 7;  // a continuation byte, then another
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoContinuations;

alignas(16) constexpr std::uint8_t kFirstHigh[16] = {
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTooLong,
    kTwoContinuations,
    kTwoContinuations,
    kTwoContinuations,
    kTwoContinuations,
    kTooShort | kOverlong2,
    kTooShort,
    kTooShort | kOverlong3 | kSurrogate,
    kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
alignas(16) constexpr std::uint8_t kFirstLow[16] = {kCarry | kOverlong3 | kOverlong2 | kOverlong4,
                                                    kCarry | kOverlong2,
                                                    kCarry,
                                                    kCarry,
                                                    kCarry | kTooLarge,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000 | kSurrogate,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000};
alignas(16) constexpr std::uint8_t kSecondHigh[16] = {
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooLong | kOverlong2 | kTwoContinuations | kOverlong3 | kTooLarge1000 | kOverlong4,
    kTooLong | kOverlong2 | kTwoContinuations | kOverlong3 | kTooLarge,
    kTooLong | kOverlong2 | kTwoContinuations | kSurrogate | kTooLarge,
    kTooLong | kOverlong2 | kTwoContinuations | kSurrogate | kTooLarge,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort};

// The sixteen bytes before the step at `p`, of which `before` can be read, zeros for the others
// (zeros are ASCII, which leaves the check of the step as it would be at the start of the text).
void BytesBefore(const std::uint8_t* p, std::size_t before, std::uint8_t (&out)[kStep]) {
  std::memset(out, 0, kStep);
  const std::size_t n = before < kStep ? before : kStep;
  std::memcpy(out + kStep - n, p - n, n);
}

#if QUILLET_SCAN_SSSE3

// A pair's four tables (see PairTables), loaded once for a whole scan.
struct Ssse3Pair {
  __m128i leadHigh, leadLow, nextHigh, nextLow;
};

// The high and low halves of each byte.
struct Ssse3Halves {
  __m128i high, low;
};

__attribute__((target("ssse3"))) inline Ssse3Halves HalvesOf(__m128i bytes) {
  const __m128i nibbles = _mm_set1_epi8(0x0F);
  return {_mm_and_si128(_mm_srli_epi16(bytes, 4), nibbles), _mm_and_si128(bytes, nibbles)};
}

// Lanes not 0 where a byte of `lead` then the byte of `next` are a pair of `pair`.
__attribute__((target("ssse3"))) inline __m128i PairIn(const Ssse3Pair& pair, Ssse3Halves lead,
                                                       Ssse3Halves next) {
  return _mm_and_si128(_mm_and_si128(_mm_shuffle_epi8(pair.leadHigh, lead.high),
                                     _mm_shuffle_epi8(pair.leadLow, lead.low)),
                       _mm_and_si128(_mm_shuffle_epi8(pair.nextHigh, next.high),
                                     _mm_shuffle_epi8(pair.nextLow, next.low)));
}

// One step: its bytes of a class, its pairs, and where its UTF-8 is ill-formed.
struct Ssse3Step {
  const ByteClasses& classes;
  // The tables, loaded once for the whole scan.
  __m128i high = Table(classes.high.data()), low = Table(classes.low.data());
  Ssse3Pair pairs[2] = {Pair(classes.pairs[0]), Pair(classes.pairs[1])};
  __m128i firstHigh = Table(kFirstHigh), firstLow = Table(kFirstLow),
          secondHigh = Table(kSecondHigh);

  static __attribute__((target("ssse3"))) __m128i Table(const std::uint8_t* table) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(table));
  }
  static __attribute__((target("ssse3"))) Ssse3Pair Pair(const PairTables& tables) {
    return {Table(tables.leadHigh.data()), Table(tables.leadLow.data()),
            Table(tables.nextHigh.data()), Table(tables.nextLow.data())};
  }
  static __attribute__((target("ssse3"))) std::uint32_t Lanes(__m128i bytes) {
    return ~_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) & 0xFFFF;
  }

  // Lanes not 0 where a byte is of a class, the second of a pair, or where UTF-8 is ill-formed.
  struct Parts {
    __m128i classes, pairs, illFormed;
  };

  __attribute__((target("ssse3"))) Parts Of(__m128i bytes, __m128i before) const {
    const __m128i zero = _mm_setzero_si128();
    const Ssse3Halves halves = HalvesOf(bytes);
    Parts parts{_mm_and_si128(_mm_shuffle_epi8(this->high, halves.high),
                              _mm_shuffle_epi8(this->low, halves.low)),
                zero, zero};
    if (classes.pairTables == 0 && !classes.utf8 && !classes.findsRuns) return parts;
    const __m128i prev1 = _mm_alignr_epi8(bytes, before, 15);
    const Ssse3Halves prevHalves = HalvesOf(prev1);
    for (int t = 0; t < classes.pairTables; ++t) {
      parts.pairs = _mm_or_si128(parts.pairs, PairIn(pairs[t], prevHalves, halves));
    }
    const __m128i prev2 = _mm_alignr_epi8(bytes, before, 14);
    const __m128i prev3 = _mm_alignr_epi8(bytes, before, 13);
    if (classes.findsRuns) {
      // The character before a run's second one ends with a byte from 80 on: most text has few
      // pairs of `next` there, and the lookups of `after` are made only for those.
      const __m128i next = _mm_and_si128(PairIn(Pair(classes.runs.next), prevHalves, halves),
                                         _mm_cmplt_epi8(prev2, _mm_setzero_si128()));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(next, _mm_setzero_si128())) != 0xFFFF) {
        const Ssse3Halves halves2 = HalvesOf(prev2), halves3 = HalvesOf(prev3);
        const Ssse3Halves halves4 = HalvesOf(_mm_alignr_epi8(bytes, before, 12));
        const Ssse3Pair runAfter = Pair(classes.runs.after);
        const __m128i after =
            _mm_or_si128(_mm_and_si128(PairIn(runAfter, halves3, halves2),
                                       _mm_set1_epi8(static_cast<char>(classes.runs.afterTwo))),
                         _mm_and_si128(PairIn(runAfter, halves4, halves3),
                                       _mm_set1_epi8(static_cast<char>(classes.runs.afterThree))));
        // Not 0 where both are not.
        parts.pairs = _mm_or_si128(parts.pairs, _mm_min_epu8(next, after));
      }
    }
    if (!classes.utf8) return parts;
    const __m128i pairErrors =
        _mm_and_si128(_mm_and_si128(_mm_shuffle_epi8(firstHigh, prevHalves.high),
                                    _mm_shuffle_epi8(firstLow, prevHalves.low)),
                      _mm_shuffle_epi8(secondHigh, halves.high));
    // After E0 to FF two bytes back, or F0 to FF three, a byte must continue the sequence.
    const __m128i mustContinue =
        _mm_and_si128(_mm_or_si128(_mm_subs_epu8(prev2, _mm_set1_epi8(0xE0 - 0x80)),
                                   _mm_subs_epu8(prev3, _mm_set1_epi8(0xF0 - 0x80))),
                      _mm_set1_epi8(static_cast<char>(0x80)));
    parts.illFormed = _mm_xor_si128(mustContinue, pairErrors);
    return parts;
  }

  __attribute__((target("ssse3"))) ScanStop operator()(__m128i bytes, __m128i before,
                                                       std::size_t offset) const {
    const Parts parts = Of(bytes, before);
    return {offset, Lanes(parts.classes), Lanes(parts.pairs), Lanes(parts.illFormed)};
  }

  // Whether four steps after `before` stop the scan nowhere.
  __attribute__((target("ssse3"))) bool Passes(const __m128i (&bytes)[4], __m128i before) const {
    __m128i any = _mm_setzero_si128();
    for (const __m128i& step : bytes) {
      const Parts parts = Of(step, before);
      any = _mm_or_si128(any,
                         _mm_or_si128(parts.classes, _mm_or_si128(parts.pairs, parts.illFormed)));
      before = step;
    }
    return Lanes(any) == 0;
  }
};

// Whether four steps of ASCII, after `before`, stop no scan: none of their bytes is of a class,
// and `before` ends with no UTF-8 sequence that wants more bytes (which the UTF-8 check would
// find ill-formed).
// Inlined into the loops of the scans, which pass over most text with it.
__attribute__((target("ssse3"), always_inline)) inline bool AsciiPasses(
    const __m128i (&bytes)[4], __m128i before, const ByteClasses& classes) {
  const __m128i nibbles = _mm_set1_epi8(0x0F);
  const __m128i high = Ssse3Step::Table(classes.high.data());
  const __m128i low = Ssse3Step::Table(classes.low.data());
  __m128i ofClass = _mm_setzero_si128();
  for (const __m128i& step : bytes) {
    ofClass = _mm_or_si128(
        ofClass,
        _mm_and_si128(_mm_shuffle_epi8(high, _mm_and_si128(_mm_srli_epi16(step, 4), nibbles)),
                      _mm_shuffle_epi8(low, _mm_and_si128(step, nibbles))));
  }
  if (Ssse3Step::Lanes(ofClass) != 0) return false;
  if (!classes.utf8) return true;
  // Lead bytes from C0 in the last place, E0 in the one before, F0 in the one before that.
  alignas(16) static constexpr std::uint8_t kMost[16] = {
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,     0xFF,     0xFF,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0 - 1, 0xE0 - 1, 0xC0 - 1};
  return Ssse3Step::Lanes(_mm_subs_epu8(before, Ssse3Step::Table(kMost))) == 0;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// A table of sixteen bytes in both lanes.
__attribute__((target("avx2"))) inline __m256i Avx2Table(const std::uint8_t* bytes) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
}

struct Avx2Halves {
  __m256i high, low;
};

__attribute__((target("avx2"))) inline Avx2Halves Avx2HalvesOf(__m256i bytes) {
  const __m256i nibbles = _mm256_set1_epi8(0x0F);
  return {_mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibbles), _mm256_and_si256(bytes, nibbles)};
}

// Lanes not 0 where a byte of `lead` then the byte of `next` are a pair of `pair`.
__attribute__((target("avx2"))) inline __m256i Avx2PairIn(const PairTables& pair, Avx2Halves lead,
                                                          Avx2Halves next) {
  return _mm256_and_si256(
      _mm256_and_si256(_mm256_shuffle_epi8(Avx2Table(pair.leadHigh.data()), lead.high),
                       _mm256_shuffle_epi8(Avx2Table(pair.leadLow.data()), lead.low)),
      _mm256_and_si256(_mm256_shuffle_epi8(Avx2Table(pair.nextHigh.data()), next.high),
                       _mm256_shuffle_epi8(Avx2Table(pair.nextLow.data()), next.low)));
}

// Whether the 64 bytes at `p`, after `before`, stop the scan nowhere: the check of Ssse3Step, two
// steps at once where the processor has AVX2 (twice the bytes an instruction, for text that is
// not ASCII, which the scan goes through step by step otherwise).
__attribute__((target("avx2"))) bool Avx2Passes(const std::uint8_t* p, __m128i before,
                                                const ByteClasses& classes) {
  const __m256i halves[2] = {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32))};
  // The sixteen bytes before each lane of each half.
  const __m256i earlier[2] = {
      _mm256_inserti128_si256(_mm256_castsi128_si256(before), _mm256_castsi256_si128(halves[0]), 1),
      _mm256_permute2x128_si256(halves[0], halves[1], 0x21)};
  __m256i any = _mm256_setzero_si256();
  for (int h = 0; h < 2; ++h) {
    const __m256i bytes = halves[h];
    const Avx2Halves own = Avx2HalvesOf(bytes);
    any = _mm256_or_si256(
        any, _mm256_and_si256(_mm256_shuffle_epi8(Avx2Table(classes.high.data()), own.high),
                              _mm256_shuffle_epi8(Avx2Table(classes.low.data()), own.low)));
    const Avx2Halves prev1 = Avx2HalvesOf(_mm256_alignr_epi8(bytes, earlier[h], 15));
    for (int t = 0; t < classes.pairTables; ++t) {
      any = _mm256_or_si256(any, Avx2PairIn(classes.pairs[t], prev1, own));
    }
    const __m256i prev2 = _mm256_alignr_epi8(bytes, earlier[h], 14);
    const __m256i prev3 = _mm256_alignr_epi8(bytes, earlier[h], 13);
    if (classes.findsRuns) {
      // As in Ssse3Step.
      const __m256i next = _mm256_and_si256(Avx2PairIn(classes.runs.next, prev1, own),
                                            _mm256_cmpgt_epi8(_mm256_setzero_si256(), prev2));
      if (!_mm256_testz_si256(next, next)) {
        const Avx2Halves halves2 = Avx2HalvesOf(prev2), halves3 = Avx2HalvesOf(prev3);
        const Avx2Halves halves4 = Avx2HalvesOf(_mm256_alignr_epi8(bytes, earlier[h], 12));
        const __m256i after = _mm256_or_si256(
            _mm256_and_si256(Avx2PairIn(classes.runs.after, halves3, halves2),
                             _mm256_set1_epi8(static_cast<char>(classes.runs.afterTwo))),
            _mm256_and_si256(Avx2PairIn(classes.runs.after, halves4, halves3),
                             _mm256_set1_epi8(static_cast<char>(classes.runs.afterThree))));
        any = _mm256_or_si256(any, _mm256_min_epu8(next, after));
      }
    }
    if (!classes.utf8) continue;
    const __m256i pairErrors =
        _mm256_and_si256(_mm256_and_si256(_mm256_shuffle_epi8(Avx2Table(kFirstHigh), prev1.high),
                                          _mm256_shuffle_epi8(Avx2Table(kFirstLow), prev1.low)),
                         _mm256_shuffle_epi8(Avx2Table(kSecondHigh), own.high));
    const __m256i mustContinue =
        _mm256_and_si256(_mm256_or_si256(_mm256_subs_epu8(prev2, _mm256_set1_epi8(0xE0 - 0x80)),
                                         _mm256_subs_epu8(prev3, _mm256_set1_epi8(0xF0 - 0x80))),
                         _mm256_set1_epi8(static_cast<char>(0x80)));
    any = _mm256_or_si256(any, _mm256_xor_si256(mustContinue, pairErrors));
  }
  return _mm256_testz_si256(any, any) != 0;
}

constexpr std::size_t kQuad = 4 * kStep;

__attribute__((target("ssse3"))) void LoadQuad(const std::uint8_t* p, __m128i (&bytes)[4]) {
  for (int i = 0; i < 4; ++i) {
    bytes[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i * kStep));
  }
}

// Whether the four steps of `bytes`, at `p`, after `previous`, stop the scan nowhere: ASCII ones
// (the most of most text) quicker, others two steps at once where the processor has AVX2 (`wide`).
__attribute__((target("ssse3"), always_inline)) inline bool QuadPasses(const Ssse3Step& step,
                                                                       bool wide,
                                                                       const std::uint8_t* p,
                                                                       const __m128i (&bytes)[4],
                                                                       __m128i previous) {
  const __m128i all =
      _mm_or_si128(_mm_or_si128(bytes[0], bytes[1]), _mm_or_si128(bytes[2], bytes[3]));
  if (_mm_movemask_epi8(all) == 0) return AsciiPasses(bytes, previous, step.classes);
  return wide ? Avx2Passes(p, previous, step.classes) : step.Passes(bytes, previous);
}

// The scans, for a processor with SSSE3 and, where `wide`, AVX2: see Ssse3Forward and
// Avx2Forward, which take them whole.
__attribute__((target("ssse3"))) inline ScanStop ForwardSteps(const std::uint8_t* p,
                                                              std::size_t size, std::size_t before,
                                                              const ByteClasses& classes,
                                                              bool wide) {
  const Ssse3Step step{classes};
  std::uint8_t first[kStep];
  BytesBefore(p, before, first);
  __m128i previous = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
  std::size_t offset = 0;
  // Four steps at once while none stops the scan.
  while (offset + kQuad <= size) {
    __m128i bytes[4];
    for (int i = 0; i < 4; ++i) {
      bytes[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + offset + i * kStep));
    }
    const __m128i all =
        _mm_or_si128(_mm_or_si128(bytes[0], bytes[1]), _mm_or_si128(bytes[2], bytes[3]));
    const bool ascii = _mm_movemask_epi8(all) == 0;
    const bool passes =
        ascii ? AsciiPasses(bytes, previous, classes)
              : (wide ? Avx2Passes(p + offset, previous, classes) : step.Passes(bytes, previous));
    if (passes) {
      previous = bytes[3];
      offset += kQuad;
      continue;
    }
    for (int i = 0; i < 4; ++i, offset += kStep) {
      const ScanStop stop = step(bytes[i], previous, offset);
      if (stop.Any()) return stop;
      previous = bytes[i];
    }
  }
  for (; offset + kStep <= size; offset += kStep) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + offset));
    const ScanStop stop = step(bytes, previous, offset);
    if (stop.Any()) return stop;
    previous = bytes;
  }
  return {offset};
}

__attribute__((target("ssse3"))) inline ScanStop BackwardSteps(const std::uint8_t* p,
                                                               std::size_t size, std::size_t before,
                                                               const ByteClasses& classes,
                                                               bool wide) {
  const Ssse3Step step{classes};
  std::size_t offset = size;
  // Four steps at once while none stops the scan, as forward, down to the first step whose bytes
  // before it start before p.
  while (offset >= kQuad + kStep) {
    const std::size_t at = offset - kQuad;
    __m128i bytes[4];
    LoadQuad(p + at, bytes);
    const __m128i previous = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at - kStep));
    offset = at;
    if (QuadPasses(step, wide, p + at, bytes, previous)) continue;
    for (int i = 3; i >= 0; --i) {
      const ScanStop stop = step(bytes[i], i > 0 ? bytes[i - 1] : previous, at + i * kStep);
      if (stop.Any()) return stop;
    }
  }
  for (; offset >= kStep; offset -= kStep) {
    const std::size_t at = offset - kStep;
    std::uint8_t earlier[kStep];
    if (at < kStep) BytesBefore(p + at, before + at, earlier);
    const __m128i previous =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(at >= kStep ? p + at - kStep : earlier));
    const ScanStop stop =
        step(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), previous, at);
    if (stop.Any()) return stop;
  }
  return {offset};
}

__attribute__((target("ssse3"))) ScanStop Ssse3Forward(const std::uint8_t* p, std::size_t size,
                                                       std::size_t before,
                                                       const ByteClasses& classes) {
  return ForwardSteps(p, size, before, classes, false);
}

__attribute__((target("ssse3"))) ScanStop Ssse3Backward(const std::uint8_t* p, std::size_t size,
                                                        std::size_t before,
                                                        const ByteClasses& classes) {
  return BackwardSteps(p, size, before, classes, false);
}

// With every step taken in, the AVX2 passes among them, whose tables are then loaded once for a
// whole scan rather than for every four steps.
__attribute__((target("avx2"), flatten)) ScanStop Avx2Forward(const std::uint8_t* p,
                                                              std::size_t size, std::size_t before,
                                                              const ByteClasses& classes) {
  return ForwardSteps(p, size, before, classes, true);
}

__attribute__((target("avx2"), flatten)) ScanStop Avx2Backward(const std::uint8_t* p,
                                                               std::size_t size, std::size_t before,
                                                               const ByteClasses& classes) {
  return BackwardSteps(p, size, before, classes, true);
}

bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

#elif QUILLET_SCAN_NEON

std::uint32_t Lanes(uint8x16_t bytes) {
  // Bit i from lane i, which is all ones or all zeros once tested.
  alignas(16) static constexpr std::uint8_t kBits[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                                         1, 2, 4, 8, 16, 32, 64, 128};
  const uint8x16_t bits = vandq_u8(vtstq_u8(bytes, bytes), vld1q_u8(kBits));
  return vaddv_u8(vget_low_u8(bits)) | static_cast<std::uint32_t>(vaddv_u8(vget_high_u8(bits)))
                                           << 8;
}

uint8x16_t Look(const std::uint8_t* table, uint8x16_t halves) {
  return vqtbl1q_u8(vld1q_u8(table), halves);
}

// Lanes not 0 where a byte of `lead` then the byte of `next` are a pair of `pair`.
uint8x16_t NeonPairIn(const PairTables& pair, uint8x16_t lead, uint8x16_t next) {
  const uint8x16_t nibbles = vdupq_n_u8(0x0F);
  return vandq_u8(vandq_u8(Look(pair.leadHigh.data(), vshrq_n_u8(lead, 4)),
                           Look(pair.leadLow.data(), vandq_u8(lead, nibbles))),
                  vandq_u8(Look(pair.nextHigh.data(), vshrq_n_u8(next, 4)),
                           Look(pair.nextLow.data(), vandq_u8(next, nibbles))));
}

ScanStop NeonStep(uint8x16_t bytes, uint8x16_t before, const ByteClasses& classes,
                  std::size_t offset) {
  const uint8x16_t nibbles = vdupq_n_u8(0x0F);
  const uint8x16_t high = vshrq_n_u8(bytes, 4);
  const uint8x16_t low = vandq_u8(bytes, nibbles);
  ScanStop stop{offset};
  stop.classes = Lanes(vandq_u8(Look(classes.high.data(), high), Look(classes.low.data(), low)));
  if (classes.pairTables == 0 && !classes.utf8 && !classes.findsRuns) return stop;
  const uint8x16_t prev1 = vextq_u8(before, bytes, 15);
  const uint8x16_t prevHigh = vshrq_n_u8(prev1, 4);
  const uint8x16_t prevLow = vandq_u8(prev1, nibbles);
  for (int t = 0; t < classes.pairTables; ++t) {
    stop.pairs |= Lanes(NeonPairIn(classes.pairs[t], prev1, bytes));
  }
  const uint8x16_t prev2 = vextq_u8(before, bytes, 14);
  const uint8x16_t prev3 = vextq_u8(before, bytes, 13);
  if (classes.findsRuns) {
    const uint8x16_t prev4 = vextq_u8(before, bytes, 12);
    const uint8x16_t after = vorrq_u8(
        vandq_u8(NeonPairIn(classes.runs.after, prev3, prev2), vdupq_n_u8(classes.runs.afterTwo)),
        vandq_u8(NeonPairIn(classes.runs.after, prev4, prev3),
                 vdupq_n_u8(classes.runs.afterThree)));
    const uint8x16_t next =
        vandq_u8(NeonPairIn(classes.runs.next, prev1, bytes), vcgeq_u8(prev2, vdupq_n_u8(0x80)));
    stop.pairs |= Lanes(vminq_u8(next, after));
  }
  if (!classes.utf8) return stop;
  const uint8x16_t pairErrors = vandq_u8(
      vandq_u8(Look(kFirstHigh, prevHigh), Look(kFirstLow, prevLow)), Look(kSecondHigh, high));
  const uint8x16_t mustContinue = vandq_u8(vorrq_u8(vqsubq_u8(prev2, vdupq_n_u8(0xE0 - 0x80)),
                                                    vqsubq_u8(prev3, vdupq_n_u8(0xF0 - 0x80))),
                                           vdupq_n_u8(0x80));
  stop.illFormed = Lanes(veorq_u8(mustContinue, pairErrors));
  return stop;
}

ScanStop NeonForward(const std::uint8_t* p, std::size_t size, std::size_t before,
                     const ByteClasses& classes) {
  std::uint8_t first[kStep];
  BytesBefore(p, before, first);
  uint8x16_t previous = vld1q_u8(first);
  std::size_t offset = 0;
  for (; offset + kStep <= size; offset += kStep) {
    const uint8x16_t bytes = vld1q_u8(p + offset);
    const ScanStop stop = NeonStep(bytes, previous, classes, offset);
    if (stop.Any()) return stop;
    previous = bytes;
  }
  return {offset};
}

ScanStop NeonBackward(const std::uint8_t* p, std::size_t size, std::size_t before,
                      const ByteClasses& classes) {
  std::size_t offset = size;
  for (; offset >= kStep; offset -= kStep) {
    const std::size_t at = offset - kStep;
    std::uint8_t earlier[kStep];
    if (at < kStep) BytesBefore(p + at, before + at, earlier);
    const uint8x16_t previous = vld1q_u8(at >= kStep ? p + at - kStep : earlier);
    const ScanStop stop = NeonStep(vld1q_u8(p + at), previous, classes, at);
    if (stop.Any()) return stop;
  }
  return {offset};
}

#endif

// The classes of `pair` that the bytes `lead` then `next` are a pair of.
std::uint8_t PairIn(const PairTables& pair, std::uint8_t lead, std::uint8_t next) {
  return pair.leadHigh[lead >> 4] & pair.leadLow[lead & 15] & pair.nextHigh[next >> 4] &
         pair.nextLow[next & 15];
}

// The same lookups a byte at a time, for processors without vector instructions here.
ScanStop PlainStep(const std::uint8_t* p, std::size_t before, const ByteClasses& classes,
                   std::size_t offset) {
  std::uint8_t earlier[kStep];
  BytesBefore(p + offset, before + offset, earlier);
  std::uint8_t bytes[2 * kStep];
  std::memcpy(bytes, earlier, kStep);
  std::memcpy(bytes + kStep, p + offset, kStep);
  ScanStop stop{offset};
  for (std::size_t i = 0; i < kStep; ++i) {
    const std::uint8_t b = bytes[kStep + i];
    const std::uint8_t prev1 = bytes[kStep + i - 1];
    const auto bit = std::uint32_t{1} << i;
    if (classes.high[b >> 4] & classes.low[b & 15]) stop.classes |= bit;
    for (int t = 0; t < classes.pairTables; ++t) {
      if (PairIn(classes.pairs[t], prev1, b)) stop.pairs |= bit;
    }
    if (classes.findsRuns && PairIn(classes.runs.next, prev1, b)) {
      const RunTables& runs = classes.runs;
      const std::uint8_t prev2 = bytes[kStep + i - 2];
      const std::uint8_t prev3 = bytes[kStep + i - 3];
      const std::uint8_t prev4 = bytes[kStep + i - 4];
      if (prev2 >= 0x80 && ((PairIn(runs.after, prev3, prev2) & runs.afterTwo) ||
                            (PairIn(runs.after, prev4, prev3) & runs.afterThree))) {
        stop.pairs |= bit;
      }
    }
    if (!classes.utf8) continue;
    const int pairErrors = kFirstHigh[prev1 >> 4] & kFirstLow[prev1 & 15] & kSecondHigh[b >> 4];
    const bool mustContinue = bytes[kStep + i - 2] >= 0xE0 || bytes[kStep + i - 3] >= 0xF0;
    if (pairErrors != (mustContinue ? 0x80 : 0)) stop.illFormed |= bit;
  }
  return stop;
}

}  // namespace

ScanStop ScanForward(const std::uint8_t* p, std::size_t size, std::size_t before,
                     const ByteClasses& classes) {
#if QUILLET_SCAN_SSSE3
  if (HasAvx2()) return Avx2Forward(p, size, before, classes);
  if (HasSsse3()) return Ssse3Forward(p, size, before, classes);
#elif QUILLET_SCAN_NEON
  return NeonForward(p, size, before, classes);
#endif
  std::size_t offset = 0;
  for (; offset + kStep <= size; offset += kStep) {
    const ScanStop stop = PlainStep(p, before, classes, offset);
    if (stop.Any()) return stop;
  }
  return {offset};
}

ScanStop ScanBackward(const std::uint8_t* p, std::size_t size, std::size_t before,
                      const ByteClasses& classes) {
#if QUILLET_SCAN_SSSE3
  if (HasAvx2()) return Avx2Backward(p, size, before, classes);
  if (HasSsse3()) return Ssse3Backward(p, size, before, classes);
#elif QUILLET_SCAN_NEON
  return NeonBackward(p, size, before, classes);
#endif
  std::size_t offset = size;
  for (; offset >= kStep; offset -= kStep) {
    const ScanStop stop = PlainStep(p, before, classes, offset - kStep);
    if (stop.Any()) return stop;
  }
  return {offset};
}

}  // namespace quillet
