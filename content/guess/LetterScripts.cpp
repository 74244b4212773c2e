#include "content/guess/LetterScripts.h"

#include <algorithm>
#include <array>

namespace quillet {
namespace {

struct ScriptRange {
  char32_t last;  // the range runs from the end of the one before it
  Script script;
};

// Blocks by their last code point; gaps between them are Other.
constexpr std::array kRanges{
    ScriptRange{0x0040, Script::Other},      ScriptRange{0x02AF, Script::Latin},
    ScriptRange{0x036F, Script::Other},      ScriptRange{0x03FF, Script::Greek},
    ScriptRange{0x052F, Script::Cyrillic},   ScriptRange{0x058F, Script::Armenian},
    ScriptRange{0x05FF, Script::Hebrew},     ScriptRange{0x06FF, Script::Arabic},
    ScriptRange{0x074F, Script::Other},      ScriptRange{0x077F, Script::Arabic},
    ScriptRange{0x089F, Script::Other},      ScriptRange{0x08FF, Script::Arabic},
    ScriptRange{0x097F, Script::Devanagari}, ScriptRange{0x0DFF, Script::Other},
    ScriptRange{0x0E7F, Script::Thai},       ScriptRange{0x109F, Script::Other},
    ScriptRange{0x10FF, Script::Georgian},   ScriptRange{0x11FF, Script::Hangul},
    ScriptRange{0x1C8F, Script::Other},      ScriptRange{0x1CBF, Script::Georgian},
    ScriptRange{0x1DFF, Script::Other},      ScriptRange{0x1EFF, Script::Latin},
    ScriptRange{0x1FFF, Script::Greek},      ScriptRange{0x2C5F, Script::Other},
    ScriptRange{0x2C7F, Script::Latin},      ScriptRange{0x2CFF, Script::Other},
    ScriptRange{0x2D2F, Script::Georgian},   ScriptRange{0x2DDF, Script::Other},
    ScriptRange{0x2DFF, Script::Cyrillic},   ScriptRange{0x2E7F, Script::Other},
    ScriptRange{0x2FDF, Script::Han},        ScriptRange{0x3004, Script::Other},
    ScriptRange{0x3007, Script::Han},        ScriptRange{0x3020, Script::Other},
    ScriptRange{0x3029, Script::Han},        ScriptRange{0x3030, Script::Other},
    ScriptRange{0x3035, Script::Kana},       ScriptRange{0x303F, Script::Other},
    ScriptRange{0x30FF, Script::Kana},       ScriptRange{0x312F, Script::Other},
    ScriptRange{0x318F, Script::Hangul},     ScriptRange{0x31EF, Script::Other},
    ScriptRange{0x31FF, Script::Kana},       ScriptRange{0x33FF, Script::Other},
    ScriptRange{0x4DBF, Script::Han},        ScriptRange{0x4DFF, Script::Other},
    ScriptRange{0x9FFF, Script::Han},        ScriptRange{0xA63F, Script::Other},
    ScriptRange{0xA69F, Script::Cyrillic},   ScriptRange{0xA71F, Script::Other},
    ScriptRange{0xA7FF, Script::Latin},      ScriptRange{0xA95F, Script::Other},
    ScriptRange{0xA97F, Script::Hangul},     ScriptRange{0xAB2F, Script::Other},
    ScriptRange{0xAB6F, Script::Latin},      ScriptRange{0xABFF, Script::Other},
    ScriptRange{0xD7FF, Script::Hangul},     ScriptRange{0xF8FF, Script::Other},
    ScriptRange{0xFAFF, Script::Han},        ScriptRange{0xFB1C, Script::Other},
    ScriptRange{0xFB4F, Script::Hebrew},     ScriptRange{0xFDFF, Script::Arabic},
    ScriptRange{0xFE6F, Script::Other},      ScriptRange{0xFEFF, Script::Arabic},
    ScriptRange{0xFF65, Script::Other},      ScriptRange{0xFF9F, Script::Kana},
    ScriptRange{0xFFDC, Script::Hangul},     ScriptRange{0x1FFFF, Script::Other},
    ScriptRange{0x323AF, Script::Han},
};

}  // namespace

Script LetterScriptOf(char32_t letter) {
  const auto* range =
      std::lower_bound(kRanges.begin(), kRanges.end(), letter,
                       [](const ScriptRange& r, char32_t value) { return r.last < value; });
  return range == kRanges.end() ? Script::Other : range->script;
}

}  // namespace quillet
