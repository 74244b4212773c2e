#pragma once

#include <cstdint>
#include <string_view>

namespace quillet {

// The first place in [begin, end) where `needle` (not empty) starts, or nullptr.
//
// Sixteen places at a time (SSE2 or NEON, else the C library's memmem): a place is a candidate
// when its byte is the needle's first and the byte needle.size() - 1 further is its last, as
// "SIMD-friendly algorithms for substring searching" (Wojciech Muła, 2016) has it; only
// candidates are compared whole. A pair of bytes rules out far more places than one byte does
// ("00 E9" in UTF-16 text, where 00 is every other byte).
const std::uint8_t* FindBytes(const std::uint8_t* begin, const std::uint8_t* end,
                              std::string_view needle);

}  // namespace quillet
