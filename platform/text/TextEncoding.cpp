#include "platform/text/TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/Exceptions.h"
#include "platform/text/ConverterPieces.h"

namespace quillet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

using ConverterHandle = std::unique_ptr<UConverter, ConverterCloser>;

ConverterHandle OpenConverter(const char* icuName) {
  UErrorCode status = U_ZERO_ERROR;
  ConverterHandle converter(ucnv_open(icuName, &status));
  if (U_FAILURE(status)) {
    throw RuntimeException(std::string("The character set ") + icuName + " is not available.");
  }
  return converter;
}

// The first character of [p, end) as rows show it, with p past its bytes, and past bytes before
// it that make none (escape sequences, shifts). A reader is not safe to share between threads,
// and opening one costs far more than a character: each thread keeps one per set.
char32_t DecodeThroughConverter(const TextEncoding& encoding, const std::uint8_t*& p,
                                const std::uint8_t* end) {
  thread_local std::map<std::string, std::unique_ptr<PieceReader>, std::less<>> readers;
  auto found = readers.find(encoding.ConverterName());
  if (found == readers.end()) {
    found =
        readers.emplace(encoding.ConverterName(), std::make_unique<PieceReader>(encoding)).first;
  }
  PieceReader& reader = *found->second;
  thread_local BytePieces pieces;
  // No character takes more bytes than this, escape sequences before it included.
  constexpr std::ptrdiff_t kWindow = 16;
  const std::uint8_t* windowEnd = std::min(end, p + kWindow);
  reader.Reset();
  pieces.clear();
  reader.Read(p, windowEnd, 0, windowEnd == end, pieces);
  for (const BytePiece& piece : pieces) {
    if (piece.kind == PieceKind::kShift) continue;
    p += piece.position + piece.length;
    return piece.kind == PieceKind::kCharacter ? piece.codePoints[0] : kReplacement;
  }
  p = windowEnd;
  return kReplacement;
}

// One ICU conversion per byte value, done once per set when the catalogue is first used.
std::array<char32_t, 256> SingleByteTable(const char* icuName) {
  const ConverterHandle converter = OpenConverter(icuName);
  UErrorCode status = U_ZERO_ERROR;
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

// A converter is not safe to share between threads, and opening one costs far more than a
// character: each thread keeps one per set.
UConverter& ThreadConverter(const std::string& icuName) {
  thread_local std::map<std::string, ConverterHandle, std::less<>> converters;
  auto found = converters.find(icuName);
  if (found == converters.end()) {
    found = converters.emplace(icuName, OpenConverter(icuName.c_str())).first;
  }
  ucnv_reset(found->second.get());
  return *found->second;
}

// A code point the set cannot hold becomes the converter's substitute bytes.
void EncodeThroughConverter(UConverter& converter, char32_t codePoint, std::string& out) {
  if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = kReplacement;
  UChar units[2];
  int32_t length = 0;
  U16_APPEND_UNSAFE(units, length, codePoint);
  char bytes[32];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t count = ucnv_fromUChars(&converter, bytes, sizeof bytes, units, length, &status);
  if (U_SUCCESS(status)) out.append(bytes, count);
}

}  // namespace

TextEncoding::TextEncoding(std::string internetName, const char* icuName)
    : internetName_(std::move(internetName)),
      kind_(Kind::SingleByte),
      converterName_(icuName),
      toUnicode_(SingleByteTable(icuName)) {
  for (int byte = 255; byte >= 0; --byte) {
    fromUnicode_.emplace_back(toUnicode_[byte], static_cast<std::uint8_t>(byte));
  }
  // Stable, so where two bytes share a code point the lower byte is the one encoded.
  std::stable_sort(fromUnicode_.begin(), fromUnicode_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  asciiBytesAreCharacters_ = true;
  for (char32_t byte = 0; byte < 0x80; ++byte) {
    asciiBytesAreCharacters_ = asciiBytesAreCharacters_ && toUnicode_[byte] == byte;
  }
}

TextEncoding::TextEncoding(std::string internetName, Kind kind)
    : internetName_(std::move(internetName)),
      kind_(kind),
      asciiBytesAreCharacters_(kind == Kind::UTF8) {}

TextEncoding TextEncoding::ThroughConverter(std::string internetName, std::string icuName,
                                            bool stateful) {
  OpenConverter(icuName.c_str());
  TextEncoding encoding(std::move(internetName), Kind::Converter);
  encoding.converterName_ = std::move(icuName);
  encoding.stateful_ = stateful;
  if (stateful) return encoding;
  encoding.pieceStarts_ = BytesThatStartAPiece(encoding);
  // Every ASCII byte starts a piece and reads alone as itself.
  bool ascii = true;
  for (std::uint8_t byte = 0; byte < 0x80 && ascii; ++byte) {
    const std::uint8_t* p = &byte;
    ascii = encoding.pieceStarts_[byte] && encoding.DecodeNext(p, p + 1) == byte;
  }
  encoding.asciiBytesAreCharacters_ = ascii;
  return encoding;
}

std::optional<std::size_t> TextEncoding::LastPieceStart(
    std::span<const std::uint8_t> bytes) const {
  const auto last = std::find_if(bytes.rbegin(), bytes.rend(),
                                 [this](std::uint8_t byte) { return pieceStarts_[byte]; });
  if (last == bytes.rend()) return std::nullopt;
  return static_cast<std::size_t>(bytes.rend() - last) - 1;
}

// ICU's ISO-2022-JP keeps one designation, of G0: -JP-1 adds none that persists, where -JP-2's
// G2 outlives the sequences that designate G0. Every ESC starts an escape sequence whatever
// precedes it (a lead byte before one is reported alone, and a sequence found wrong gives back
// all but its ESC), so a sequence that designates a set the version holds leaves the same state
// after it, wherever reading began; but for the flag of a sequence that follows another without
// text between, which the next byte that starts no sequence clears.
std::optional<std::size_t> TextEncoding::LastPlaceAfterDesignation(
    std::span<const std::uint8_t> bytes) const {
  constexpr std::uint8_t kEscape = 0x1B;
  if (converterName_ != "ISO_2022,locale=ja,version=0" &&
      converterName_ != "ISO_2022,locale=ja,version=1") {
    return std::nullopt;
  }
  const auto designates = [](const std::uint8_t* sequence) {
    const std::string_view after(reinterpret_cast<const char*>(sequence + 1), 2);
    return sequence[0] == kEscape &&
           (after == "(B" || after == "(J" || after == "$@" || after == "$B");
  };
  for (std::size_t at = bytes.size(); at-- > kDesignationBytes;) {
    if (bytes[at] != kEscape && designates(&bytes[at - kDesignationBytes])) return at;
  }
  return std::nullopt;
}

char32_t TextEncoding::DecodeNext(const std::uint8_t*& p, const std::uint8_t* end) const {
  switch (kind_) {
    case Kind::UTF8:
      return DecodeUTF8(p, end);
    case Kind::UTF16:
      return DecodeUTF16LowByteFirst(p, end);
    case Kind::Converter:
      return DecodeThroughConverter(*this, p, end);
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
    case Kind::Converter:
      return EncodeThroughConverter(ThreadConverter(converterName_), codePoint, out);
    case Kind::SingleByte:
      break;
  }
  const auto found =
      std::lower_bound(fromUnicode_.begin(), fromUnicode_.end(), codePoint,
                       [](const auto& entry, char32_t value) { return entry.first < value; });
  const bool mapped = found != fromUnicode_.end() && found->first == codePoint;
  out.push_back(static_cast<char>(mapped ? found->second : 0x1A));
}

std::string TextEncoding::EncodeText(std::string_view utf8) const {
  if (kind_ != Kind::Converter) {
    std::string bytes;
    const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) Encode(DecodeUTF8(p, end), bytes);
    return bytes;
  }
  const ConverterHandle from = OpenConverter("UTF-8");
  UConverter& to = ThreadConverter(converterName_);
  std::string bytes(utf8.size() * 4 + 16, '\0');
  char* target = bytes.data();
  const char* source = utf8.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_convertEx(&to, from.get(), &target, bytes.data() + bytes.size(), &source,
                 source + utf8.size(), nullptr, nullptr, nullptr, nullptr, true, true, &status);
  bytes.resize(U_SUCCESS(status) ? target - bytes.data() : 0);
  return bytes;
}

// The five sets are never destroyed, as the catalogue's are not: a count or a find still
// running on its thread as the program exits goes on reading them.
const TextEncoding& Encodings::ISOLatin1() {
  static const TextEncoding& encoding = *new TextEncoding("ISO-8859-1", "ISO-8859-1");
  return encoding;
}

const TextEncoding& Encodings::MacRoman() {
  static const TextEncoding& encoding = *new TextEncoding("macintosh", "macintosh");
  return encoding;
}

const TextEncoding& Encodings::UTF8() {
  static const TextEncoding& encoding = *new TextEncoding("UTF-8", TextEncoding::Kind::UTF8);
  return encoding;
}

const TextEncoding& Encodings::UTF16() {
  static const TextEncoding& encoding = *new TextEncoding("UTF-16", TextEncoding::Kind::UTF16);
  return encoding;
}

const TextEncoding& Encodings::WindowsLatin1() {
  static const TextEncoding& encoding = *new TextEncoding("windows-1252", "windows-1252");
  return encoding;
}

}  // namespace quillet
