#include "content/search/IllFormedUTF8.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quillet {
namespace {

constexpr std::size_t kBlock = 64;

using Classes = IllFormedUTF8::Classes;

// Bit planes of 64 bytes: bit i of planes[k] is bit k of byte i.
using Planes = std::array<std::uint64_t, 8>;

#if defined(__x86_64__)
// The high bit of each byte, doubled seven times (ASCII too, whose controls are told from its
// low bits). SSE2, which every x86-64 processor has, or AVX2, which takes twice the bytes at once.
Planes Sse2PlanesOf(const std::uint8_t* p) {
  __m128i bytes[4];
  for (int k = 0; k < 4; ++k) {
    bytes[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
  }
  Planes planes{};
#pragma GCC unroll 8
  for (int bit = 7; bit >= 0; --bit) {
    std::uint64_t plane = 0;
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      plane |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(bytes[k]))} << (16 * k);
      bytes[k] = _mm_add_epi8(bytes[k], bytes[k]);
    }
    planes[bit] = plane;
  }
  return planes;
}

__attribute__((target("avx2"))) Planes Avx2PlanesOf(const std::uint8_t* p) {
  __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  Planes planes{};
#pragma GCC unroll 8
  for (int bit = 7; bit >= 0; --bit) {
    planes[bit] = std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(low))} |
                  std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
    low = _mm256_add_epi8(low, low);
    high = _mm256_add_epi8(high, high);
  }
  return planes;
}

Planes PlanesOf(const std::uint8_t* p) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2 ? Avx2PlanesOf(p) : Sse2PlanesOf(p);
}
#else
Planes PlanesOf(const std::uint8_t* p) {
  Planes planes{};
  for (std::size_t i = 0; i < kBlock; ++i) {
    for (int bit = 0; bit < 8; ++bit) planes[bit] |= std::uint64_t{(p[i] >> bit) & 1u} << i;
  }
  return planes;
}
#endif

// The mask of the bytes `k` places before each of `current`'s, `earlier` being the 64 before.
std::uint64_t Back(std::uint64_t current, std::uint64_t earlier, int k) {
  return current << k | earlier >> (64 - k);
}
// The mask of the bytes `k` places after each of `current`'s, `later` being the 64 after.
std::uint64_t Ahead(std::uint64_t current, std::uint64_t later, int k) {
  return current >> k | later << (64 - k);
}

// Which continuation bytes fit after the lead byte before them, the bytes before `classes` being
// those of `earlier`: after E0 only A0 to BF, after ED 80 to 9F, after F0 90 to BF, after F4 80
// to 8F, after other lead bytes any.
std::uint64_t FitsSecond(const Classes& classes, const Classes& earlier) {
  const std::uint64_t afterE0 = Back(classes.e0, earlier.e0, 1);
  const std::uint64_t afterED = Back(classes.ed, earlier.ed, 1);
  const std::uint64_t afterF0 = Back(classes.f0, earlier.f0, 1);
  const std::uint64_t afterF4 = Back(classes.f4, earlier.f4, 1);
  const std::uint64_t lead = classes.lead2 | classes.lead3 | classes.lead4;
  const std::uint64_t afterLead = Back(lead, earlier.lead2 | earlier.lead3 | earlier.lead4, 1);
  return classes.continuation & afterLead & ~(afterE0 & ~classes.fromA0) &
         ~(afterED & classes.fromA0) & ~(afterF0 & ~classes.from90) & ~(afterF4 & classes.from90);
}

// All but fitsSecond, which takes the bytes before. Each bit plane is read once: the bytes of the
// classes share their high and low halves.
inline Classes ClassesOf(const Planes& bits) {
  Classes classes;
  const std::uint64_t fromC0 = bits[7] & bits[6];
  const std::uint64_t fromE0 = fromC0 & bits[5];
  const std::uint64_t fromF0 = fromE0 & bits[4];
  // Low halves 0, 4 and D.
  const std::uint64_t low0 = ~(bits[3] | bits[2] | bits[1] | bits[0]);
  const std::uint64_t low4 = ~(bits[3] | bits[1] | bits[0]) & bits[2];
  const std::uint64_t lowD = bits[3] & bits[2] & ~bits[1] & bits[0];
  // C0 and C1; F5 to F7 and F8 to FF.
  const std::uint64_t c0c1 = fromC0 & ~(bits[5] | bits[4] | bits[3] | bits[2] | bits[1]);
  const std::uint64_t fromF5 = fromF0 & (bits[3] | (bits[2] & (bits[1] | bits[0])));
  classes.continuation = bits[7] & ~bits[6];
  classes.lead2 = fromC0 & ~bits[5] & ~c0c1;
  classes.lead3 = fromE0 & ~bits[4];
  classes.lead4 = fromF0 & ~fromF5;
  classes.alone = c0c1 | fromF5;
  classes.e0 = classes.lead3 & low0;
  classes.ed = classes.lead3 & lowD;
  classes.f0 = fromF0 & low0;
  classes.f4 = fromF0 & low4;
  // Of a continuation byte: A0 to BF, and 90 to BF.
  classes.fromA0 = bits[5];
  classes.from90 = bits[5] | bits[4];
  // Below 20 but 09, 0A and 0D (whose low three bits are 001, 010 and 101), and 7F.
  const std::uint64_t below20 = ~(bits[7] | bits[6] | bits[5]);
  const std::uint64_t layout =
      ~bits[4] & bits[3] & (((bits[1] ^ bits[0]) & ~bits[2]) | (bits[2] & ~bits[1] & bits[0]));
  const std::uint64_t del =
      ~bits[7] & bits[6] & bits[5] & bits[4] & bits[3] & bits[2] & bits[1] & bits[0];
  classes.controls = (below20 & ~layout) | del;
  return classes;
}

}  // namespace

IllFormedUTF8::IllFormedUTF8(const std::uint8_t* lowest, const std::uint8_t* begin,
                             const std::uint8_t* end, const std::uint8_t* highest)
    : lowest_(lowest), begin_(begin), end_(end), highest_(highest), next_(begin) {
  // Zeros, ASCII, stand for the bytes before `lowest`: a continuation byte there fits nothing.
  previous_ = ClassesAt(begin - kBlock);
  previous_.fitsSecond = FitsSecond(previous_, ClassesAt(begin - 2 * kBlock));
  current_ = ClassesAt(begin);
  current_.fitsSecond = FitsSecond(current_, previous_);
  following_ = ClassesAt(begin + kBlock);
  following_.fitsSecond = FitsSecond(following_, current_);
}

Classes IllFormedUTF8::ClassesAt(const std::uint8_t* p) const {
  // Bytes outside [lowest, highest) read as zeros; they end every sequence.
  if (p >= lowest_ && p + kBlock <= highest_) return ClassesOf(PlanesOf(p));
  alignas(16) std::uint8_t copy[kBlock] = {};
  const std::uint8_t* from = std::max(p, lowest_);
  const std::uint8_t* to = std::min(p + kBlock, highest_);
  if (from < to) std::memcpy(copy + (from - p), from, static_cast<std::size_t>(to - from));
  return ClassesOf(PlanesOf(copy));
}

IllFormedBlock IllFormedUTF8::Next() {
  const Classes& c = current_;
  const Classes& before = previous_;
  const Classes& after = following_;
  const std::uint64_t lead = c.lead2 | c.lead3 | c.lead4;
  // A lead byte whose sequence is whole: its second byte fits, and so do the continuation bytes
  // it needs after that.
  const std::uint64_t second = Ahead(c.fitsSecond, after.fitsSecond, 1);
  const std::uint64_t third = Ahead(c.continuation, after.continuation, 2);
  const std::uint64_t fourth = Ahead(c.continuation, after.continuation, 3);
  const std::uint64_t whole =
      (c.lead2 & second) | (c.lead3 & second & third) | (c.lead4 & second & third & fourth);
  // A continuation byte that a lead byte takes: the second that fits, the third after a second
  // that fits after a lead of three or four bytes, the fourth after those after one of four.
  const std::uint64_t fit1 = Back(c.fitsSecond, before.fitsSecond, 1);
  const std::uint64_t cont1 = Back(c.continuation, before.continuation, 1);
  const std::uint64_t lead34At2 = Back(c.lead3 | c.lead4, before.lead3 | before.lead4, 2);
  const std::uint64_t lead4At3 = Back(c.lead4, before.lead4, 3);
  const std::uint64_t fit2 = Back(c.fitsSecond, before.fitsSecond, 2);
  const std::uint64_t taken = c.fitsSecond | (c.continuation & fit1 & lead34At2) |
                              (c.continuation & cont1 & fit2 & lead4At3);
  IllFormedBlock block;
  block.strays = c.continuation & ~taken;
  block.starts = block.strays | c.alone | (lead & ~whole);
  block.wellFormed = whole;
  block.fromC0 = lead | c.alone;
  block.controls = c.controls;
  const auto left = static_cast<std::size_t>(end_ - next_);
  if (left < kBlock) {
    const std::uint64_t kept = (std::uint64_t{1} << left) - 1;
    for (std::uint64_t* bits :
         {&block.strays, &block.starts, &block.wellFormed, &block.fromC0, &block.controls}) {
      *bits &= kept;
    }
  }
  next_ += kBlock;
  previous_ = current_;
  current_ = following_;
  following_ = ClassesAt(next_ + kBlock);
  following_.fitsSecond = FitsSecond(following_, current_);
  return block;
}

}  // namespace quillet
