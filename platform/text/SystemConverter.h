#pragma once

#include <array>

namespace quillet {

// What the C library's own converter (iconv) reads each byte of the single-byte set `name` as
// (U+FFFD where it reads none): a second opinion beside ICU's, for the few bytes converters read
// differently (CP437 E6 is U+03BC to ICU and U+00B5 to iconv; Mac OS Roman C6 is U+2206 or
// U+0394), since text read in a wrong set may have been read by either.
std::array<char32_t, 256> SystemSingleByteTable(const char* name);

}  // namespace quillet
