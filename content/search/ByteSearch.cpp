/*
 * Finds where a byte needle first occurs in [begin, end). A one-byte needle goes to memchr. With
 * SSE2 or on Arm64, each sixteen-place step first marks the places whose first and last bytes both
 * match, and only those places get a full compare. The tail that whole steps can't cover goes to
 * memmem.
 */
#include "content/search/ByteSearch.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace quillet {
namespace {

constexpr std::size_t kStep = 16;

// Bit i set where place i of the sixteen from `p` has the needle's first and last bytes.
std::uint32_t Candidates(const std::uint8_t* p, std::size_t last, std::uint8_t firstByte,
                         std::uint8_t lastByte) {
#if defined(__SSE2__)
  const __m128i firsts = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                        _mm_set1_epi8(static_cast<char>(firstByte)));
  const __m128i lasts = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + last)),
                                       _mm_set1_epi8(static_cast<char>(lastByte)));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_and_si128(firsts, lasts)));
#elif defined(__aarch64__)
  const uint8x16_t both = vandq_u8(vceqq_u8(vld1q_u8(p), vdupq_n_u8(firstByte)),
                                   vceqq_u8(vld1q_u8(p + last), vdupq_n_u8(lastByte)));
  // Four bits a lane, narrowed from the sixteen all-ones or all-zeros lanes.
  const std::uint64_t nibbles =
      vget_lane_u64(vreinterpret_u64_u8(vshrn_n_u16(vreinterpretq_u16_u8(both), 4)), 0);
  std::uint32_t bits = 0;
  // Keeping one bit of each four-bit lane leaves one bit per matching byte, and countr_zero / 4
  // gives that byte's place: lane 3 all-ones puts its low bit at 12, and 12 / 4 is 3.
  for (std::uint64_t left = nibbles & 0x1111111111111111; left != 0; left &= left - 1) {
    bits |= std::uint32_t{1} << (std::countr_zero(left) / 4);
  }
  return bits;
#else
  (void)p, (void)last, (void)firstByte, (void)lastByte;
  return 0xFFFF;
#endif
}

}  // namespace

const std::uint8_t* FindBytes(const std::uint8_t* begin, const std::uint8_t* end,
                              std::string_view needle) {
  const std::size_t size = needle.size();
  // An empty needle, or a range shorter than the needle, gives null.
  if (size == 0 || static_cast<std::size_t>(end - begin) < size) return nullptr;
  if (size == 1)
    return static_cast<const std::uint8_t*>(std::memchr(begin, needle[0], end - begin));
#if defined(__SSE2__) || defined(__aarch64__)
  const std::size_t last = size - 1;
  const auto firstByte = static_cast<std::uint8_t>(needle.front());
  const auto lastByte = static_cast<std::uint8_t>(needle.back());
  const std::uint8_t* p = begin;
  // Whole steps while the last byte of each place can be read.
  for (; end - p >= static_cast<std::ptrdiff_t>(kStep + last); p += kStep) {
    for (std::uint32_t left = Candidates(p, last, firstByte, lastByte); left != 0;
         left &= left - 1) {
      const std::uint8_t* place = p + std::countr_zero(left);
      // The first and last bytes already match, so only the bytes between them are compared; for a
      // needle of two this compares zero bytes, which always matches.
      if (std::memcmp(place + 1, needle.data() + 1, last - 1) == 0) return place;
    }
  }
  // No place from p on has been tried yet, so memmem searches from there to the end.
  begin = p;
#endif
  return static_cast<const std::uint8_t*>(memmem(begin, end - begin, needle.data(), size));
}

}  // namespace quillet
