#pragma once

#include <cstddef>
#include <cstdint>

namespace quillet {

// Sixteen bytes side by side, for counting bytes of some kind sixteen at a time: each lane adds
// up its own count, and the lanes are summed once per chunk, before any could overflow.
using ByteLanes = std::uint8_t __attribute__((vector_size(16)));
constexpr std::size_t kByteLanes = sizeof(ByteLanes);
// Lanes count up to 255 before they overflow.
constexpr std::size_t kLaneChunkBytes = 255 * kByteLanes;

// Thirty-two, for processors with AVX2 (two steps at once).
using WideByteLanes = std::uint8_t __attribute__((vector_size(32)));

template <class Lanes>
inline std::uint64_t SumOfLanes(Lanes lanes) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < sizeof(Lanes); ++i) sum += lanes[i];
  return sum;
}

}  // namespace quillet
