#pragma once

#include <vector>

#include "platform/text/Text.h"

namespace quillet {

// The code points of `text` that no font installed on this system has a glyph for, each once in
// the order they come: Qt draws an empty box for them, whatever font it falls back on. Asked on
// the interface thread only.
std::vector<char32_t> CodePointsNoFontDraws(const Text& text);

}  // namespace quillet
