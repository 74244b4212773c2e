#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// How the text of a cell is written into a text format, so that no character of a file can
// break a line, end a field or drive the reader's terminal.

// Cells are UTF-8. Every character that a format escapes lies below U+00A0: the C0 controls,
// ASCII punctuation, delete and the C1 controls U+0080 to U+009F, which are two bytes in UTF-8
// (C2 80 to C2 9F), so escaping goes by character, not by byte.
inline constexpr char32_t kEscapableEnd = 0xA0;

// What each character below kEscapableEnd is written as; empty where it stays as it is.
using CellEscapes = std::array<std::string, kEscapableEnd>;

// Tab-separated values: \\, \t, \n and \r, and \xHH for every other control character (U+0000
// to U+001F, U+007F to U+009F).
const CellEscapes& TsvEscapes();
// JSON strings: \", \\, \b, \f, \n, \r and \t, and \u00HH for every other control character.
const CellEscapes& JsonEscapes();

// Gives UTF-8 `text` in order to keep(std::string_view), the runs that stay as they are, and
// to escape(char32_t), each character that `escapes` replaces.
template <typename Keep, typename Escape>
void EscapeCell(std::string_view text, const CellEscapes& escapes, Keep&& keep, Escape&& escape) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char32_t next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const bool isC1 = byte == 0xC2 && next >= 0x80 && next < kEscapableEnd;
    const char32_t codePoint = isC1 ? next : byte;
    if ((byte >= 0x80 && !isC1) || escapes[codePoint].empty()) continue;
    if (i > kept) keep(text.substr(kept, i - kept));
    escape(codePoint);
    i += isC1 ? 1 : 0;
    kept = i + 1;
  }
  if (kept < text.size()) keep(text.substr(kept));
}

// Gives `cell` with `escapes` applied to `append(std::string_view)`, piece by piece.
template <typename Append>
void AppendEscapedCell(std::string_view cell, Append&& append,
                       const CellEscapes& escapes = TsvEscapes()) {
  EscapeCell(cell, escapes, append, [&](char32_t codePoint) { append(escapes[codePoint]); });
}

// `cell` with `escapes` applied: by default one cell as a row of tab-separated values holds it.
std::string EscapedCell(std::string_view cell, const CellEscapes& escapes = TsvEscapes());

}  // namespace quillet
