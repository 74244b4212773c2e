/*
 * Builds a table of what iconv reads each byte of a single-byte set as, converting each byte alone
 * to UTF-32LE.
 */
#include "platform/text/SystemConverter.h"

#include <iconv.h>

namespace quillet {

std::array<char32_t, 256> SystemSingleByteTable(const char* name) {
  std::array<char32_t, 256> table;
  table.fill(0xFFFD);
  const iconv_t converter = iconv_open("UTF-32LE", name);
  // Where iconv cannot open the set, every entry stays U+FFFD.
  if (converter == reinterpret_cast<iconv_t>(-1)) return table;
  for (int byte = 0; byte < 256; ++byte) {
    char source = static_cast<char>(byte);
    unsigned char target[8];
    char* in = &source;
    char* out = reinterpret_cast<char*>(target);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof target;
    // Resets the converter's state so that no byte is read after the one before it.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // Only exactly one code point, four output bytes, is taken; a failure or any other output
    // leaves U+FFFD.
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
        outLeft != sizeof target - 4) {
      continue;
    }
    table[byte] = static_cast<char32_t>(target[0] | target[1] << 8 | target[2] << 16 |
                                        static_cast<char32_t>(target[3]) << 24);
  }
  iconv_close(converter);
  return table;
}

}  // namespace quillet
