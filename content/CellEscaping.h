#pragma once

#include <string>
#include <string_view>

namespace quillet {

// A cell's text as it goes into tab-separated text, one row a line: backslash, tab, line feed
// and carriage return become \\, \t, \n and \r, and every other control character (U+0000 to
// U+001F, U+007F to U+009F) becomes \x and its code point in two upper-case hexadecimal
// digits, so a row never breaks, a cell never splits, and an invisible control shows.
// `cell` is UTF-8; `append(std::string_view)` receives the escaped text piece by piece.
template <typename Append>
void AppendEscapedCell(std::string_view cell, Append&& append) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::size_t plain = 0;  // start of the text not yet given to `append`
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cell[i]);
    // A C1 control is C2 80 to C2 9F in UTF-8.
    const bool c1 = byte == 0xC2 && i + 1 < cell.size() &&
                    static_cast<unsigned char>(cell[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(cell[i + 1]) <= 0x9F;
    if (byte >= 0x20 && byte != 0x7F && byte != '\\' && !c1) continue;
    append(cell.substr(plain, i - plain));
    const unsigned codePoint = c1 ? static_cast<unsigned char>(cell[++i]) : byte;
    switch (codePoint) {
      case '\\': append("\\\\"); break;
      case '\t': append("\\t"); break;
      case '\n': append("\\n"); break;
      case '\r': append("\\r"); break;
      default: {
        const char escape[] = {'\\', 'x', kHexDigits[codePoint >> 4], kHexDigits[codePoint & 0xF]};
        append(std::string_view(escape, sizeof escape));
      }
    }
    plain = i + 1;
  }
  append(cell.substr(plain));
}

inline std::string EscapedCell(std::string_view cell) {
  std::string escaped;
  AppendEscapedCell(cell, [&escaped](std::string_view piece) { escaped += piece; });
  return escaped;
}

}  // namespace quillet
