#pragma once

#include <cstdint>

namespace quillet {

// The writing systems a language's letters are in, as far as telling one reading of bytes from
// another needs: those the legacy character sets carry, and a few more. Japanese kana is one
// script, hiragana and katakana alike; Han is the ideographs of Chinese and Japanese.
enum class Script : std::uint8_t {
  Latin,
  Cyrillic,
  Greek,
  Hebrew,
  Arabic,
  Thai,
  Han,
  Kana,
  Hangul,
  Armenian,
  Georgian,
  Devanagari,
  Other,  // letters of any other script, and those common to several (combining accents)
};
inline constexpr int kScriptCount = static_cast<int>(Script::Other) + 1;

constexpr std::uint32_t ScriptBit(Script script) { return 1u << static_cast<unsigned>(script); }

// The script the character database gives a letter or combining mark; Other for marks that go
// with any script.
Script LetterScript(char32_t letter);

}  // namespace quillet
