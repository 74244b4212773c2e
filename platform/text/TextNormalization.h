#pragma once

#include <string>
#include <string_view>

namespace quillet {

// Unicode normalization and look-alike skeletons, for telling apart texts that read the same.

// `text` in normalization form C (composed: "é" as U+00E9) or D (decomposed: "e" and U+0301).
std::u32string ComposedForm(std::u32string_view text);
std::u32string DecomposedForm(std::u32string_view text);

// Whether normalization never joins `codePoint` with what comes before it: a stretch of text from
// one such character to the next normalizes on its own.
bool StartsNormalizationRun(char32_t codePoint);

// The skeleton ICU's spoof checker gives `text` (Unicode's confusables data): two texts with the
// same skeleton look alike, as a Cyrillic "а" and a Latin "a" do. Empty when the checker is not
// available.
std::u32string LookAlikeSkeleton(std::u32string_view text);

}  // namespace quillet
