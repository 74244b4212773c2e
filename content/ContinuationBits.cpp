#include "content/ContinuationBits.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillet {
namespace {

constexpr std::int64_t kWordBits = 64;
// The hardware prefetcher alone leaves the pass waiting on memory when the bytes are random.
constexpr std::int64_t kPrefetchAhead = 4096;

std::uint64_t LowBits(std::int64_t count) {
  return count >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// Bit j of the result is the parity of bits 0..j of `bits`.
std::uint64_t PrefixXor(std::uint64_t bits) {
  for (int shift = 1; shift < kWordBits; shift *= 2) bits ^= bits << shift;
  return bits;
}

// Solves C[j] = (!C[j-1] & lead[j-1]) | (C[j-1] & keep[j]) a word at a time, branch-free, carrying
// lead and C of the last position into the next word. Each position applies one of four functions
// to the previous bit, chosen by (lead[j-1], keep[j]): (0,0) gives 0, (1,1) gives 1, (0,1) passes
// it on and (1,0) flips it. So C[j] is the value of the last constant at or before j, flipped by
// every flip after it: prefix parities of the flips plus one forward fill over the constants.
class ContinuationRecurrence {
 public:
  std::uint64_t Next(std::uint64_t lead, std::uint64_t keep) {
    // Without a lead every position is the constant 0 (keep implies lead): plain ASCII text, and
    // UTF-16 without surrogates, skip the arithmetic.
    if ((lead | leadCarry_) == 0) {
      continuedCarry_ = 0;
      return 0;
    }
    const std::uint64_t shiftedLead = (lead << 1) | leadCarry_;
    leadCarry_ = lead >> (kWordBits - 1);
    const std::uint64_t constants = ~(shiftedLead ^ keep);
    const std::uint64_t flipParity = PrefixXor(shiftedLead & ~keep);
    // Constants whose value, with the flips up to them taken back out, is 1.
    const std::uint64_t setConstants = ((shiftedLead & keep) ^ flipParity) & constants;
    // An addition carries a 1 from each set constant (and from the previous word) through the
    // positions that are not constants, up to the next constant that is clear.
    const std::uint64_t open = ~constants | setConstants;
    const std::uint64_t filled = (open & ~(open + setConstants + continuedCarry_)) | setConstants;
    const std::uint64_t continued = filled ^ flipParity;
    continuedCarry_ = continued >> (kWordBits - 1);
    return continued;
  }

 private:
  std::uint64_t leadCarry_ = 0;
  std::uint64_t continuedCarry_ = 0;
};

struct ByteClasses {
  std::uint64_t lead = 0;  // 80 to FF: a byte that starts a character takes the next one
  std::uint64_t keep = 0;  // 80 to BF: continues a character already continued
};

#if defined(__SSE2__)

void Prefetch(const std::uint8_t* address) {
  _mm_prefetch(reinterpret_cast<const char*>(address), _MM_HINT_T0);
}

std::uint64_t LaneMask(__m128i lanes, int part) {
  return std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(lanes))} << (16 * part);
}

ByteClasses ClassifyUTF8(const std::uint8_t* block) {
  // As signed bytes, 80 to BF are exactly those below C0.
  const __m128i firstNonContinuation = _mm_set1_epi8(static_cast<char>(0xC0));
  ByteClasses classes;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block) + part);
    classes.lead |= LaneMask(bytes, part);
    classes.keep |= LaneMask(_mm_cmplt_epi8(bytes, firstNonContinuation), part);
  }
  return classes;
}

// One bit per 16-bit unit of a 128-byte block: set where the unit is a high surrogate.
std::uint64_t HighSurrogates(const std::uint8_t* block, bool bigEndian) {
  // Lanes load little-endian, so a big-endian unit's high byte is the lane's low byte.
  const __m128i highBits = _mm_set1_epi16(static_cast<short>(bigEndian ? 0x00FC : 0xFC00));
  const __m128i highSurrogate = _mm_set1_epi16(static_cast<short>(bigEndian ? 0x00D8 : 0xD800));
  const auto* lanes = reinterpret_cast<const __m128i*>(block);
  std::uint64_t units = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i first = _mm_loadu_si128(lanes + 2 * part);
    const __m128i second = _mm_loadu_si128(lanes + 2 * part + 1);
    const __m128i firstHigh = _mm_cmpeq_epi16(_mm_and_si128(first, highBits), highSurrogate);
    const __m128i secondHigh = _mm_cmpeq_epi16(_mm_and_si128(second, highBits), highSurrogate);
    units |= LaneMask(_mm_packs_epi16(firstHigh, secondHigh), part);
  }
  return units;
}

#else

void Prefetch(const std::uint8_t*) {}

ByteClasses ClassifyUTF8(const std::uint8_t* block) {
  ByteClasses classes;
  for (int i = 0; i < kWordBits; ++i) {
    classes.lead |= std::uint64_t{block[i] >= 0x80} << i;
    classes.keep |= std::uint64_t{block[i] >= 0x80 && block[i] <= 0xBF} << i;
  }
  return classes;
}

std::uint64_t HighSurrogates(const std::uint8_t* block, bool bigEndian) {
  std::uint64_t units = 0;
  for (int unit = 0; unit < kWordBits; ++unit) {
    const std::uint8_t high = block[2 * unit + (bigEndian ? 0 : 1)];
    units |= std::uint64_t{(high & 0xFC) == 0xD8} << unit;
  }
  return units;
}

#endif

// Calls `process(block, position)` for each `kBlock` bytes, the last part copied into a block
// padded with zero bytes, which start characters of their own and so change no earlier bit.
template <std::int64_t kBlock, typename Process>
void ForEachBlock(const std::uint8_t* bytes, std::int64_t count, Process process) {
  const std::int64_t fullEnd = count - count % kBlock;
  for (std::int64_t position = 0; position < fullEnd; position += kBlock) {
    if (position + kPrefetchAhead < fullEnd) {
      for (std::int64_t line = 0; line < kBlock; line += 64) {
        Prefetch(bytes + position + kPrefetchAhead + line);
      }
    }
    process(bytes + position, position);
  }
  if (fullEnd < count) {
    std::uint8_t padded[kBlock] = {};
    std::memcpy(padded, bytes + fullEnd, count - fullEnd);
    process(padded, fullEnd);
  }
}

// Byte bits for 32 units: bit u of `units` goes to bit 2u, the first byte of the unit; the second
// byte of a unit always continues.
std::uint64_t UnitsToBytes(std::uint32_t units) {
  std::uint64_t bits = units;
  bits = (bits | bits << 16) & 0x0000FFFF0000FFFFull;
  bits = (bits | bits << 8) & 0x00FF00FF00FF00FFull;
  bits = (bits | bits << 4) & 0x0F0F0F0F0F0F0F0Full;
  bits = (bits | bits << 2) & 0x3333333333333333ull;
  return ((bits | bits << 1) & 0x5555555555555555ull) | 0xAAAAAAAAAAAAAAAAull;
}

}  // namespace

ContinuationBits::ContinuationBits(std::int64_t count)
    : wordCount_((count + kWordBits - 1) / kWordBits) {
  words_ = AllocateLargeArray<std::uint64_t>(wordCount_);
}

void ContinuationBits::ClearFrom(std::int64_t position) {
  const std::size_t word = position / kWordBits;
  if (word < wordCount_) words_[word] &= LowBits(position % kWordBits);
}

ContinuationBits ContinuationBits::ForUTF8(const std::uint8_t* bytes, std::int64_t count) {
  if (count <= 0) return {};
  ContinuationBits bits(count);
  ContinuationRecurrence recurrence;
  ForEachBlock<kWordBits>(bytes, count, [&](const std::uint8_t* block, std::int64_t position) {
    const ByteClasses classes = ClassifyUTF8(block);
    bits.words_[position / kWordBits] = recurrence.Next(classes.lead, classes.keep);
  });
  // The padding after a lead byte at the end would otherwise read as its continuation.
  bits.ClearFrom(count);
  return bits;
}

ContinuationBits ContinuationBits::ForUTF16(const std::uint8_t* bytes, std::int64_t count,
                                            bool bigEndian) {
  if (count <= 0) return {};
  ContinuationBits bits(count);
  ContinuationRecurrence recurrence;
  // A unit continues when the one before it is a high surrogate that starts a character.
  ForEachBlock<2 * kWordBits>(bytes, count, [&](const std::uint8_t* block, std::int64_t position) {
    const std::uint64_t units = recurrence.Next(HighSurrogates(block, bigEndian), 0);
    const std::size_t word = position / kWordBits;
    bits.words_[word] = UnitsToBytes(static_cast<std::uint32_t>(units));
    if (word + 1 < bits.wordCount_) {
      bits.words_[word + 1] = UnitsToBytes(static_cast<std::uint32_t>(units >> 32));
    }
  });
  // A lone last byte starts a character: no surrogate pair can reach it, as the pair would need
  // its unit complete.
  bits.ClearFrom(count & ~std::int64_t{1});
  return bits;
}

std::int64_t ContinuationBits::RunAfter(std::int64_t position, std::int64_t limit) const {
  const std::int64_t start = position + 1;
  if (!words_ || limit <= 0 || start < 0) return 0;
  std::size_t word = start / kWordBits;
  if (word >= wordCount_) return 0;
  const std::int64_t offset = start % kWordBits;
  // Shifting brings in clear bits, so the count stops at the end of the word.
  std::int64_t run = std::countr_one(words_[word] >> offset);
  bool wholeWord = run == kWordBits - offset;
  while (wholeWord && run < limit && ++word < wordCount_) {
    const int ones = std::countr_one(words_[word]);
    run += ones;
    wholeWord = ones == kWordBits;
  }
  return std::min(run, limit);
}

}  // namespace quillet
