/*
 * Converts UTF-32 text to UTF-16 for ICU's normalizer and spoof checker, then rebuilds code points
 * from ICU's UTF-16 result. Each public function converts with UTF16Of, calls ICU through Filled,
 * which retries once at the length ICU asks for, and converts back with UTF32Of. When ICU cannot
 * give a normalizer, the text comes back unchanged; when the spoof checker cannot open, the
 * skeleton is empty.
 */
#include "platform/text/TextNormalization.h"

#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <memory>

namespace quillet {
namespace {

std::u16string UTF16Of(std::u32string_view text) {
  std::u16string units;
  for (const char32_t c : text) {
    if (c >= 0x10000) {
      // 0xD7C0 is 0xD800 minus 0x10000 >> 10, so the lead unit needs no subtraction first: U+1F600
      // gives 0xD7C0 + 0x7D = 0xD83D, and 0xDC00 | 0x200 = 0xDE00.
      units += static_cast<char16_t>(0xD7C0 + (c >> 10));
      units += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    } else {
      units += static_cast<char16_t>(c);
    }
  }
  return units;
}

std::u32string UTF32Of(std::u16string_view units) {
  std::u32string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    // Only a lead unit followed by a trail unit joins, and the ++i below consumes the trail; an
    // unpaired surrogate passes through as its own value.
    const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() &&
                      units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
    text += pair ? 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00) : unit;
  }
  return text;
}

// Calls `fill(buffer, capacity, status)` once, and again with the length it asks for.
template <typename Fill>
std::u16string Filled(std::size_t guess, Fill&& fill) {
  std::u16string out(guess, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = fill(out.data(), static_cast<int32_t>(out.size()), &status);
  // ICU reports the length it needs along with U_BUFFER_OVERFLOW_ERROR, so the second call gets an
  // exact buffer. Any other failure, on either call, gives empty text.
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.assign(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    length = fill(out.data(), static_cast<int32_t>(out.size()), &status);
  }
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::u32string Normalized(const UNormalizer2* form, std::u32string_view text) {
  if (form == nullptr) return std::u32string(text);
  const std::u16string units = UTF16Of(text);
  // The guess only spares a second call; a longer result is still produced through the retry in
  // Filled.
  return UTF32Of(Filled(units.size() * 3 + 4, [&](UChar* out, int32_t capacity, UErrorCode* s) {
    return unorm2_normalize(form, reinterpret_cast<const UChar*>(units.data()),
                            static_cast<int32_t>(units.size()), out, capacity, s);
  }));
}

const UNormalizer2* NFC() {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* form = unorm2_getNFCInstance(&status);
  return U_SUCCESS(status) ? form : nullptr;
}

const UNormalizer2* NFD() {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* form = unorm2_getNFDInstance(&status);
  return U_SUCCESS(status) ? form : nullptr;
}

struct SpoofCheckerClose {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// One checker for the program's life: opening it loads the confusables data. uspoof_getSkeleton
// does not change the checker, so threads may share it.
const USpoofChecker* Checker() {
  // A checker that fails to open leaves a null handle, which is never retried. Every later call
  // then gets null, and LookAlikeSkeleton returns empty text.
  static const std::unique_ptr<USpoofChecker, SpoofCheckerClose> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* opened = uspoof_open(&status);
    if (U_FAILURE(status)) opened = nullptr;
    return std::unique_ptr<USpoofChecker, SpoofCheckerClose>(opened);
  }();
  return checker.get();
}

}  // namespace

std::u32string ComposedForm(std::u32string_view text) { return Normalized(NFC(), text); }

std::u32string DecomposedForm(std::u32string_view text) { return Normalized(NFD(), text); }

bool StartsNormalizationRun(char32_t codePoint) {
  // The form is fetched only once. Without NFC, every code point counts as a boundary, so each
  // character forms its own run.
  static const UNormalizer2* form = NFC();
  return form == nullptr || unorm2_hasBoundaryBefore(form, static_cast<UChar32>(codePoint));
}

std::u32string LookAlikeSkeleton(std::u32string_view text) {
  const USpoofChecker* checker = Checker();
  if (checker == nullptr) return {};
  const std::u16string units = UTF16Of(text);
  return UTF32Of(Filled(units.size() * 2 + 4, [&](UChar* out, int32_t capacity, UErrorCode* s) {
    return uspoof_getSkeleton(checker, 0, reinterpret_cast<const UChar*>(units.data()),
                              static_cast<int32_t>(units.size()), out, capacity, s);
  }));
}

}  // namespace quillet
