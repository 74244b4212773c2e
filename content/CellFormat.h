#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/CharacterFormat.h"
#include "platform/text/TextEncoding.h"

namespace quillet {

// The pieces every cell of the content list is made of, written straight into memory so that a
// single cell for the window and millions of rows for a dump come from the same code.

inline constexpr char32_t kByteOrderMark = 0xFEFF;
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr std::string_view kReplacementCharacterUTF8 = "\xEF\xBF\xBD";

// What the code-point column shows on a row that continues a character (its character column
// stays empty).
inline constexpr std::string_view kContinuationMark = "⦙⦙";

// Room that WriteHex and WriteDecimal never exceed.
inline constexpr std::size_t kNumberCellMax = 20;

// `value` in upper-case hexadecimal, padded with one "0" to an even number of digits: 00, 09,
// 20AC, 01F600. Returns the end of the digits; the bytes after them, within kNumberCellMax, may
// be overwritten.
char* WriteHex(std::uint32_t value, char* out);
char* WriteDecimal(std::int64_t value, char* out);

// The bracketed names shown in place of the null, bell, backspace, tab, line feed, carriage
// return, escape, space, delete and no-break space characters.
class CharacterNames {
 public:
  explicit CharacterNames(const SpaceNames& spaces);

  // Empty for a character that is shown as itself.
  std::string_view For(char32_t codePoint) const;
  std::size_t LongestName() const;

 private:
  std::string space_;
  std::string nonBreakingSpace_;
};

// What the first row shows for a byte-order mark read in `encoding`: "UTF-8 BOM", "UTF-16BE BOM"
// or "UTF-16LE BOM"; empty for a single-byte set, which has none.
std::string_view ByteOrderMarkLabel(const TextEncoding& encoding, bool bigEndian);

// Gives the character column of the character whose bytes are [begin, end) (UTF-16 units low
// byte first, as DecodeNext reads them) to `append(std::string_view)`, piece by piece so that
// even a character of a billion bytes needs no memory of its own: `markLabel` when the character
// is a byte-order mark and the label is not empty, else its name, else its first `maxCharacters`
// decoded code points in UTF-8. Returns the first code point, the code-point column's value.
template <typename Append>
char32_t AppendCharacterCell(const TextEncoding& encoding, const std::uint8_t* begin,
                             const std::uint8_t* end, std::string_view markLabel,
                             const CharacterNames& names, std::size_t maxCharacters,
                             Append&& append) {
  const std::uint8_t* p = begin;
  const char32_t first = encoding.DecodeNext(p, end);
  const std::string_view name =
      first == kByteOrderMark && !markLabel.empty() ? markLabel : names.For(first);
  if (!name.empty()) {
    append(name);
    return first;
  }
  // Read as UTF-8, a code point other than U+FFFD is exactly the bytes it was decoded from.
  const bool readAsUTF8 = encoding.GetKind() == TextEncoding::Kind::UTF8;
  std::string converted;  // short enough never to allocate
  const std::uint8_t* from = begin;
  char32_t codePoint = first;
  for (std::size_t shown = 1;; ++shown) {
    if (codePoint == kReplacementCharacter) {
      append(kReplacementCharacterUTF8);
    } else if (readAsUTF8) {
      append(std::string_view(reinterpret_cast<const char*>(from), p - from));
    } else {
      converted.clear();
      Encodings::UTF8().Encode(codePoint, converted);
      append(std::string_view(converted));
    }
    if (shown >= maxCharacters || p >= end) return first;
    from = p;
    codePoint = encoding.DecodeNext(p, end);
  }
}

}  // namespace quillet
