#include "platform/text/TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

#include "platform/Exceptions.h"

namespace quillet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// One ICU conversion per byte value, done once per set when the catalogue is first used.
std::array<char32_t, 256> SingleByteTable(const char* icuName) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(icuName, &status));
  if (U_FAILURE(status)) {
    throw RuntimeException(std::string("The character set ") + icuName + " is not available.");
  }
  std::array<char32_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const char source = static_cast<char>(byte);
    UChar target[4];
    status = U_ZERO_ERROR;
    ucnv_reset(converter.get());
    const int32_t units = ucnv_toUChars(converter.get(), target, 4, &source, 1, &status);
    table[byte] = (U_SUCCESS(status) && units == 1) ? target[0] : kReplacement;
  }
  return table;
}

char32_t DecodeUTF8(const std::uint8_t*& p, const std::uint8_t* end) {
  const int32_t length = static_cast<int32_t>(std::min<std::ptrdiff_t>(end - p, 4));
  int32_t i = 0;
  UChar32 codePoint;
  U8_NEXT_OR_FFFD(p, i, length, codePoint);
  p += i;
  return static_cast<char32_t>(codePoint);
}

char32_t DecodeUTF16LowByteFirst(const std::uint8_t*& p, const std::uint8_t* end) {
  if (end - p < 2) {
    p = end;
    return kReplacement;
  }
  const char16_t unit = static_cast<char16_t>(p[0] | (p[1] << 8));
  p += 2;
  if (!U16_IS_SURROGATE(unit)) return unit;
  if (U16_IS_SURROGATE_LEAD(unit) && end - p >= 2) {
    const char16_t trail = static_cast<char16_t>(p[0] | (p[1] << 8));
    if (U16_IS_TRAIL(trail)) {
      p += 2;
      return static_cast<char32_t>(U16_GET_SUPPLEMENTARY(unit, trail));
    }
  }
  return kReplacement;
}

void EncodeUTF8(char32_t codePoint, std::string& out) {
  if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = kReplacement;
  std::uint8_t bytes[4];
  int32_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, codePoint);
  out.append(reinterpret_cast<const char*>(bytes), length);
}

void EncodeUTF16LowByteFirst(char32_t codePoint, std::string& out) {
  if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = kReplacement;
  char16_t units[2];
  int32_t length = 0;
  U16_APPEND_UNSAFE(units, length, codePoint);
  for (int32_t i = 0; i < length; ++i) {
    out.push_back(static_cast<char>(units[i] & 0xFF));
    out.push_back(static_cast<char>(units[i] >> 8));
  }
}

}  // namespace

TextEncoding::TextEncoding(std::string internetName, const char* icuName)
    : internetName_(std::move(internetName)),
      kind_(Kind::SingleByte),
      toUnicode_(SingleByteTable(icuName)) {
  for (int byte = 255; byte >= 0; --byte) {
    fromUnicode_.emplace_back(toUnicode_[byte], static_cast<std::uint8_t>(byte));
  }
  // Stable, so where two bytes share a code point the lower byte is the one encoded.
  std::stable_sort(fromUnicode_.begin(), fromUnicode_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

TextEncoding::TextEncoding(std::string internetName, Kind kind)
    : internetName_(std::move(internetName)), kind_(kind) {}

char32_t TextEncoding::DecodeNext(const std::uint8_t*& p, const std::uint8_t* end) const {
  switch (kind_) {
    case Kind::UTF8:
      return DecodeUTF8(p, end);
    case Kind::UTF16:
      return DecodeUTF16LowByteFirst(p, end);
    case Kind::SingleByte:
      break;
  }
  return toUnicode_[*p++];
}

void TextEncoding::Encode(char32_t codePoint, std::string& out) const {
  switch (kind_) {
    case Kind::UTF8:
      return EncodeUTF8(codePoint, out);
    case Kind::UTF16:
      return EncodeUTF16LowByteFirst(codePoint, out);
    case Kind::SingleByte:
      break;
  }
  const auto found = std::lower_bound(
      fromUnicode_.begin(), fromUnicode_.end(), codePoint,
      [](const auto& entry, char32_t value) { return entry.first < value; });
  const bool mapped = found != fromUnicode_.end() && found->first == codePoint;
  out.push_back(static_cast<char>(mapped ? found->second : 0x1A));
}

const TextEncoding& Encodings::ISOLatin1() {
  static const TextEncoding encoding("ISO-8859-1", "ISO-8859-1");
  return encoding;
}

const TextEncoding& Encodings::MacRoman() {
  static const TextEncoding encoding("macintosh", "macintosh");
  return encoding;
}

const TextEncoding& Encodings::UTF8() {
  static const TextEncoding encoding("UTF-8", TextEncoding::Kind::UTF8);
  return encoding;
}

const TextEncoding& Encodings::UTF16() {
  static const TextEncoding encoding("UTF-16", TextEncoding::Kind::UTF16);
  return encoding;
}

const TextEncoding& Encodings::WindowsLatin1() {
  static const TextEncoding encoding("windows-1252", "windows-1252");
  return encoding;
}

}  // namespace quillet
