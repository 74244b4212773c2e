#include "platform/text/EscapedName.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdio>

namespace quillet {
namespace {

void AppendHexBytes(std::string_view bytes, std::string& out) {
  static const char kDigits[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Each byte becomes four characters, its high and low nibble as digits: 0xC3 gives \xC3.
    out += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
  }
}

void AppendCodePoint(UChar32 codePoint, std::string& out) {
  char escape[12];
  std::snprintf(escape, sizeof escape, codePoint > 0xFFFF ? "\\U%08X" : "\\u%04X",
                static_cast<unsigned>(codePoint));
  out += escape;
}

// Characters that show nothing or change how the text around them reads.
bool IsHidden(UChar32 codePoint) {
  // The general categories Cf (such as U+200B), Zl and Zp.
  switch (u_charType(codePoint)) {
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return false;
  }
}

void AppendCharacter(UChar32 codePoint, std::string_view bytes, std::string& out) {
  switch (codePoint) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\\':  // else a name holding "\x1B" would show as one holding ESC does
      out += "\\\\";
      return;
    default:
      break;
  }
  // Other control characters show as their bytes, so U+001B reads \x1B, as a stray byte would.
  if (u_charType(codePoint) == U_CONTROL_CHAR) {
    AppendHexBytes(bytes, out);
  } else if (IsHidden(codePoint)) {
    AppendCodePoint(codePoint, out);
  } else {
    out += bytes;
  }
}

}  // namespace

std::string HiddenCharactersAsJsonEscapes(std::string_view text) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::string escaped;
  escaped.reserve(text.size());
  for (std::int32_t i = 0; i < length;) {
    const std::int32_t start = i;
    UChar32 codePoint = 0;
    // U8_NEXT moves i past the piece and gives a negative code point for ill-formed bytes, which
    // are copied unchanged.
    U8_NEXT(data, i, length, codePoint);
    if (codePoint < 0 || !IsHidden(codePoint)) {
      escaped += text.substr(start, i - start);
    } else if (codePoint > 0xFFFF) {
      AppendCodePoint(U16_LEAD(codePoint), escaped);
      AppendCodePoint(U16_TRAIL(codePoint), escaped);
    } else {
      AppendCodePoint(codePoint, escaped);
    }
  }
  return escaped;
}

bool IsUTF8(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto length = static_cast<std::int32_t>(bytes.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 codePoint = 0;
    U8_NEXT(data, i, length, codePoint);
    if (codePoint < 0) return false;
  }
  return true;
}

std::string EscapedName(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto length = static_cast<std::int32_t>(bytes.size());
  std::string shown;
  shown.reserve(bytes.size());
  for (std::int32_t i = 0; i < length;) {
    const std::int32_t start = i;
    UChar32 codePoint = 0;
    U8_NEXT(data, i, length, codePoint);
    const std::string_view piece = bytes.substr(start, i - start);
    // The ill-formed run U8_NEXT grouped shows byte by byte as \xHH.
    if (codePoint < 0) {
      AppendHexBytes(piece, shown);
    } else {
      AppendCharacter(codePoint, piece, shown);
    }
  }
  return shown;
}

}  // namespace quillet
