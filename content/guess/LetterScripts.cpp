/*
 * Maps a letter to a Script by comparing the character database's script code for it with the
 * codes of one sample letter of each script. The table is built once, on the first call, and both
 * kana samples map to Kana.
 */
#include "content/guess/LetterScripts.h"

#include <array>
#include <utility>

#include "platform/text/CharsetDetection.h"

namespace quillet {

Script LetterScript(char32_t letter) {
  // The character database's script of a letter of each, told by one of its letters.
  static const std::array<std::pair<int, Script>, 13> kScripts{{
      {ScriptOf(U'a'), Script::Latin},
      {ScriptOf(U'я'), Script::Cyrillic},
      {ScriptOf(U'α'), Script::Greek},
      {ScriptOf(U'א'), Script::Hebrew},
      {ScriptOf(U'ا'), Script::Arabic},
      {ScriptOf(U'ก'), Script::Thai},
      {ScriptOf(U'中'), Script::Han},
      {ScriptOf(U'あ'), Script::Kana},
      {ScriptOf(U'ア'), Script::Kana},
      {ScriptOf(U'한'), Script::Hangul},
      {ScriptOf(U'ա'), Script::Armenian},
      {ScriptOf(U'ა'), Script::Georgian},
      {ScriptOf(U'क'), Script::Devanagari},
  }};
  const int script = ScriptOf(letter);
  for (const auto& [code, known] : kScripts) {
    if (code == script) return known;
  }
  // A code no sample letter shares gives Other.
  return Script::Other;
}

}  // namespace quillet
