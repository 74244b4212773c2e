/*
 * Builds the TSV and JSON escape tables once each, on first use, and escapes a whole cell into a
 * string. Each table starts with every control character below kEscapableEnd written through a
 * printf pattern. It then overwrites the characters its format has a shorter escape for.
 */
#include "content/rows/CellEscaping.h"

#include <cstdio>

#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// Every control character written by `pattern`, which takes its code point.
CellEscapes ControlsAs(const char* pattern) {
  CellEscapes escapes;
  for (char32_t codePoint = 0; codePoint < kEscapableEnd; ++codePoint) {
    if (!IsControlCharacter(codePoint)) continue;
    char escape[8];
    std::snprintf(escape, sizeof escape, pattern, static_cast<unsigned>(codePoint));
    escapes[codePoint] = escape;
  }
  return escapes;
}

CellEscapes Tsv() {
  CellEscapes escapes = ControlsAs("\\x%02X");
  escapes['\\'] = "\\\\";
  escapes['\t'] = "\\t";
  escapes['\n'] = "\\n";
  escapes['\r'] = "\\r";
  return escapes;
}

CellEscapes Json() {
  CellEscapes escapes = ControlsAs("\\u%04x");
  escapes['"'] = "\\\"";
  escapes['\\'] = "\\\\";
  escapes['\b'] = "\\b";
  escapes['\f'] = "\\f";
  escapes['\n'] = "\\n";
  escapes['\r'] = "\\r";
  escapes['\t'] = "\\t";
  return escapes;
}

}  // namespace

const CellEscapes& TsvEscapes() {
  static const CellEscapes kEscapes = Tsv();
  return kEscapes;
}

const CellEscapes& JsonEscapes() {
  static const CellEscapes kEscapes = Json();
  return kEscapes;
}

std::string EscapedCell(std::string_view cell, const CellEscapes& escapes) {
  std::string escaped;
  // Escapes only ever lengthen the text, so the unescaped size is a lower bound on the room
  // needed.
  escaped.reserve(cell.size());
  AppendEscapedCell(cell, [&escaped](std::string_view piece) { escaped += piece; }, escapes);
  return escaped;
}

}  // namespace quillet
