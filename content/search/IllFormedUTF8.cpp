#include "content/search/IllFormedUTF8.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace quillet {
namespace {

constexpr std::size_t kBlock = 64;

using Classes = IllFormedUTF8::Classes;

// Bits i set where byte i is at least some value, or equals it, for 64 bytes.
struct RawMasks {
  std::uint64_t from80, fromC0, fromC2, fromE0, fromF0, fromF5, fromA0, from90;
  std::uint64_t e0, ed, f0, f4;
};

#if defined(__x86_64__)
// SSE2, which every x86-64 processor has.
RawMasks MasksOf(const std::uint8_t* p) {
  RawMasks masks{};
  for (std::size_t i = 0; i < kBlock; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const auto atLeast = [&](int value) {
      const __m128i bound = _mm_set1_epi8(static_cast<char>(value));
      return static_cast<std::uint64_t>(static_cast<std::uint16_t>(
                 _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(bytes, bound), bytes))))
             << i;
    };
    const auto equal = [&](int value) {
      return static_cast<std::uint64_t>(static_cast<std::uint16_t>(
                 _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(value))))))
             << i;
    };
    masks.from80 |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(bytes)))
                    << i;
    masks.fromC0 |= atLeast(0xC0);
    masks.fromC2 |= atLeast(0xC2);
    masks.fromE0 |= atLeast(0xE0);
    masks.fromF0 |= atLeast(0xF0);
    masks.fromF5 |= atLeast(0xF5);
    masks.fromA0 |= atLeast(0xA0);
    masks.from90 |= atLeast(0x90);
    masks.e0 |= equal(0xE0);
    masks.ed |= equal(0xED);
    masks.f0 |= equal(0xF0);
    masks.f4 |= equal(0xF4);
  }
  return masks;
}
#else
RawMasks MasksOf(const std::uint8_t* p) {
  RawMasks masks{};
  for (std::size_t i = 0; i < kBlock; ++i) {
    const std::uint8_t b = p[i];
    const std::uint64_t bit = std::uint64_t{1} << i;
    masks.from80 |= b >= 0x80 ? bit : 0;
    masks.fromC0 |= b >= 0xC0 ? bit : 0;
    masks.fromC2 |= b >= 0xC2 ? bit : 0;
    masks.fromE0 |= b >= 0xE0 ? bit : 0;
    masks.fromF0 |= b >= 0xF0 ? bit : 0;
    masks.fromF5 |= b >= 0xF5 ? bit : 0;
    masks.fromA0 |= b >= 0xA0 ? bit : 0;
    masks.from90 |= b >= 0x90 ? bit : 0;
    masks.e0 |= b == 0xE0 ? bit : 0;
    masks.ed |= b == 0xED ? bit : 0;
    masks.f0 |= b == 0xF0 ? bit : 0;
    masks.f4 |= b == 0xF4 ? bit : 0;
  }
  return masks;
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

// All but fitsSecond, which takes the bytes before.
Classes ClassesOf(const RawMasks& m) {
  Classes classes;
  classes.continuation = m.from80 & ~m.fromC0;
  classes.lead2 = m.fromC2 & ~m.fromE0;
  classes.lead3 = m.fromE0 & ~m.fromF0;
  classes.lead4 = m.fromF0 & ~m.fromF5;
  classes.alone = (m.fromC0 & ~m.fromC2) | m.fromF5;
  classes.e0 = m.e0;
  classes.ed = m.ed;
  classes.f0 = m.f0;
  classes.f4 = m.f4;
  classes.fromA0 = m.fromA0;
  classes.from90 = m.from90;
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
  if (p >= lowest_ && p + kBlock <= highest_) return ClassesOf(MasksOf(p));
  alignas(16) std::uint8_t copy[kBlock] = {};
  const std::uint8_t* from = std::max(p, lowest_);
  const std::uint8_t* to = std::min(p + kBlock, highest_);
  if (from < to) std::memcpy(copy + (from - p), from, static_cast<std::size_t>(to - from));
  return ClassesOf(MasksOf(copy));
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
  const auto left = static_cast<std::size_t>(end_ - next_);
  if (left < kBlock) {
    const std::uint64_t kept = (std::uint64_t{1} << left) - 1;
    block.strays &= kept;
    block.starts &= kept;
  }
  next_ += kBlock;
  previous_ = current_;
  current_ = following_;
  following_ = ClassesAt(next_ + kBlock);
  following_.fitsSecond = FitsSecond(following_, current_);
  return block;
}

}  // namespace quillet
