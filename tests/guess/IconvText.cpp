#include "tests/guess/IconvText.h"

#include <iconv.h>

#include <stdexcept>

namespace quillet::testing {
namespace {

// Converts what it can of `input`: with `skip`, bytes iconv cannot convert are dropped one by
// one; without, the conversion stops at them and says so.
bool Convert(const std::string& input, const char* to, const char* from, std::string& out,
             bool skip) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no iconv ") + to);
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  bool whole = true;
  while (inLeft > 0) {
    char buffer[4096];
    char* outP = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(cd, &in, &inLeft, &outP, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outP - buffer));
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    whole = false;
    if (!skip) break;
    // A character the set lacks: pass over it whole.
    const auto lead = static_cast<unsigned char>(*in);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::size_t step = std::min(length, inLeft);
    in += step;
    inLeft -= step;
  }
  iconv_close(cd);
  return whole;
}

}  // namespace

std::string IconvFromUTF8(const std::string& utf8, const char* set) {
  std::string out;
  Convert(utf8, set, "UTF-8", out, true);
  return out;
}

std::string MadeMojibake(std::string utf8, const char* set, int times) {
  for (int time = 0; time < times; ++time) {
    std::string again;
    for (const char byte : utf8) {
      std::string character;
      if (!Convert(std::string(1, byte), "UTF-8", set, character, false)) {
        const auto b = static_cast<unsigned char>(byte);
        character = {static_cast<char>(0xC0 | b >> 6), static_cast<char>(0x80 | (b & 0x3F))};
      }
      again += character;
    }
    utf8 = again;
  }
  return utf8;
}

}  // namespace quillet::testing
