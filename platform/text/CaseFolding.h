#pragma once

#include <string>

namespace quillet {

// Unicode's simple case folding of a code point, as ICU gives it: "É" and "é" give "é", "Σ", "σ"
// and "ς" give "σ". Text matched whatever its case compares foldings.
char32_t FoldedCase(char32_t codePoint);

// Every code point that folds as `codePoint` does, itself included: for "k", "k", "K" and the
// Kelvin sign.
std::u32string CaseVariantsOf(char32_t codePoint);

}  // namespace quillet
