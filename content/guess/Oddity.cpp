#include "content/guess/Oddity.h"

#include <algorithm>
#include <string_view>

#include "platform/text/CharsetDetection.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

bool IsAsciiLetter(char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Whether two letters of `a` and `b` side by side make an odd word: scripts that a set read in
// place of another mixes (Latin with Greek or Cyrillic...). Han, kana and hangul, which text
// mixes as it is, are told apart by ICU's detector instead.
bool ScriptsClash(char32_t a, char32_t b) {
  static const int kAlphabets[] = {ScriptOf(U'a'), ScriptOf(U'α'), ScriptOf(U'а'), ScriptOf(U'ا'),
                                   ScriptOf(U'א')};
  const int sa = ScriptOf(a);
  const int sb = ScriptOf(b);
  const auto alphabetic = [](int script) {
    return std::find(std::begin(kAlphabets), std::end(kAlphabets), script) != std::end(kAlphabets);
  };
  return sa != sb && alphabetic(sa) && alphabetic(sb);
}

}  // namespace

double Oddity(const std::u32string& text) {
  double odd = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c < 0x80) continue;
    const char32_t before = i > 0 ? text[i - 1] : U' ';
    const char32_t after = i + 1 < text.size() ? text[i + 1] : U' ';
    const std::string_view category = UnicodeCategoryName(c);
    if (c == 0xFFFD || IsControlCharacter(c) || category == "unassigned" ||
        category == "private use character") {
      odd += 8;
      continue;
    }
    if ((c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xF900 && c <= 0xFAFF)) odd += 3;
    const bool letterBefore = IsLetterCharacter(before);
    const bool letterAfter = IsLetterCharacter(after);
    if (!IsLetterCharacter(c)) {
      // Quotes, brackets, dashes and spaces stand beside words; other signs seldom touch them.
      const bool besideWords =
          (c >= 0x2010 && c <= 0x2027) || (c >= 0x3000 && c <= 0x303F) ||
          (c >= 0xFF01 && c <= 0xFF65) || c == 0x02BC || c == 0x00A1 || c == 0x00B7 ||
          c == 0x00BF || (category.ends_with("punctuation") && category != "other punctuation") ||
          category == "space separator" || category == "nonspacing mark";
      if (!besideWords)
        odd += letterBefore && letterAfter ? 3 : letterBefore || letterAfter ? 2 : 0;
      if (!letterBefore && letterAfter &&
          (category == "final punctuation" || category == "close punctuation")) {
        odd += 2;
      }
      continue;
    }
    if (letterBefore && IsLowercaseLetter(before) && IsUppercaseLetter(c)) odd += 2;
    if (letterAfter && IsLowercaseLetter(c) && IsUppercaseLetter(after) && before < 0x80 &&
        !letterBefore) {
      odd += 2;
    }
    if ((letterBefore && ScriptsClash(before, c)) || (letterAfter && ScriptsClash(c, after))) {
      odd += 4;
    }
    if (ScriptOf(c) == ScriptOf(U'a') && letterBefore && !IsAsciiLetter(before) && letterAfter &&
        !IsAsciiLetter(after) && ScriptOf(before) == ScriptOf(c)) {
      odd += 2;
    }
  }
  return odd;
}

}  // namespace quillet
