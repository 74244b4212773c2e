/*
 * Wraps ICU for text of unknown character set: guessing the set, reading bytes with a named
 * converter, giving a standard name for a set, and looking up a code point's script. Each call
 * opens its own detector or converter and holds it in a unique_ptr with a closer, so it is closed
 * on every return path and nothing is shared between calls. ConvertWith hands CountingCallback the
 * result's counter as its context, so the count of unreadable sequences grows during the
 * conversion itself.
 */
#include "platform/text/CharsetDetection.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucsdet.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <memory>

namespace quillet {
namespace {

struct DetectorCloser {
  void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};
struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Counts each sequence the converter cannot read, then reads it as U+FFFD.
void CountingCallback(const void* context, UConverterToUnicodeArgs* args, const char* codeUnits,
                      int32_t length, UConverterCallbackReason reason, UErrorCode* status) {
  // Reasons above UCNV_IRREGULAR are ICU's reset, close and clone notices, not unreadable bytes.
  if (reason > UCNV_IRREGULAR) return;
  ++*static_cast<std::int64_t*>(const_cast<void*>(context));
  static const UChar kReplacement = 0xFFFD;
  *status = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
  (void)codeUnits;
  (void)length;
}

}  // namespace

std::vector<DetectedCharset> DetectCharsets(std::span<const std::uint8_t> bytes) {
  std::vector<DetectedCharset> detected;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
  // Empty input gives an empty list without running the detector.
  if (U_FAILURE(status) || bytes.empty()) return detected;
  ucsdet_setText(detector.get(), reinterpret_cast<const char*>(bytes.data()),
                 static_cast<int32_t>(bytes.size()), &status);
  int32_t count = 0;
  // The matches belong to the detector, so their names are copied into strings before it is
  // closed.
  const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
  if (U_FAILURE(status)) return detected;
  for (int32_t i = 0; i < count; ++i) {
    UErrorCode matchStatus = U_ZERO_ERROR;
    const char* name = ucsdet_getName(matches[i], &matchStatus);
    const int32_t confidence = ucsdet_getConfidence(matches[i], &matchStatus);
    const char* language = ucsdet_getLanguage(matches[i], &matchStatus);
    // One status is shared by all three queries, so any failure drops the whole match.
    if (U_FAILURE(matchStatus) || name == nullptr) continue;
    detected.push_back({name, confidence, language != nullptr ? language : ""});
  }
  return detected;
}

std::optional<ConvertedText> ConvertWith(const std::string& name,
                                         std::span<const std::uint8_t> bytes, bool whole) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status)) return std::nullopt;
  ConvertedText converted;
  ucnv_setToUCallBack(converter.get(), CountingCallback, &converted.invalid, nullptr, nullptr,
                      &status);
  // Two units per byte plus 16: 10 bytes give room for 36 units.
  std::u16string units(bytes.size() * 2 + 16, u'\0');
  const char* source = reinterpret_cast<const char*>(bytes.data());
  UChar* target = units.data();
  ucnv_toUnicode(converter.get(), &target, units.data() + units.size(), &source,
                 source + bytes.size(), nullptr, whole, &status);
  if (U_FAILURE(status)) return std::nullopt;
  const auto length = static_cast<int32_t>(target - units.data());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    // Joins a surrogate pair into one code point: D83D DE00 gives U+1F600.
    U16_NEXT(units.data(), i, length, c);
    converted.text.push_back(static_cast<char32_t>(c));
  }
  return converted;
}

std::string StandardCharsetName(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status)) return {};
  // The canonical converter name, whatever alias was passed in.
  const char* canonical = ucnv_getName(converter.get(), &status);
  if (U_FAILURE(status)) return {};
  // MIME is tried before IANA; if neither standard has a name, the canonical name is returned.
  for (const char* standard : {"MIME", "IANA"}) {
    status = U_ZERO_ERROR;
    const char* named = ucnv_getStandardName(canonical, standard, &status);
    if (U_SUCCESS(status) && named != nullptr) return named;
  }
  return canonical;
}

int ScriptOf(char32_t codePoint) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(codePoint), &status);
  // A failed lookup gives USCRIPT_INVALID_CODE, which IsCommonScript counts as common.
  return U_SUCCESS(status) ? script : USCRIPT_INVALID_CODE;
}

bool IsCommonScript(int script) {
  return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_INVALID_CODE;
}

}  // namespace quillet
