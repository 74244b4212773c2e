#include "platform/text/CaseFolding.h"

#include <unicode/uchar.h>
#include <unicode/uniset.h>

namespace quillet {

char32_t FoldedCase(char32_t codePoint) {
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(codePoint), U_FOLD_CASE_DEFAULT));
}

// The closure over case holds the strings of full case folding too ("ss" for "ß"); only single
// code points fold simply.
std::u32string CaseVariantsOf(char32_t codePoint) {
  icu::UnicodeSet variants(static_cast<UChar32>(codePoint), static_cast<UChar32>(codePoint));
  variants.closeOver(USET_CASE_INSENSITIVE);
  std::u32string found;
  const char32_t folded = FoldedCase(codePoint);
  for (int32_t range = 0; range < variants.getRangeCount(); ++range) {
    for (UChar32 c = variants.getRangeStart(range); c <= variants.getRangeEnd(range); ++c) {
      if (FoldedCase(static_cast<char32_t>(c)) == folded) found += static_cast<char32_t>(c);
    }
  }
  return found;
}

}  // namespace quillet
