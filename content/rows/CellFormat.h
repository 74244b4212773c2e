#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/rows/CharacterFormat.h"
#include "platform/text/TextEncoding.h"

namespace quillet {

// The pieces every cell of the content list is made of, written straight into memory so that a
// single cell for the window and millions of rows for a dump come from the same code.

inline constexpr char32_t kByteOrderMarkCharacter = 0xFEFF;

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
// return, escape, space, delete and no-break space characters. Other characters that draw
// nothing or a box have short names (AppendShortName).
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

// Appends what the character column shows for `codePoint` to `out`: `markLabel` when the code
// point is a byte-order mark and the label is not empty, else its bracketed name, else for a
// character that draws nothing or a box (see DrawsNoGlyph) its short name, else the character
// itself in UTF-8.
void AppendCharacterCell(char32_t codePoint, std::string_view markLabel,
                         const CharacterNames& names, std::string& out);

// Appends the bracketed short name of `codePoint`: its abbreviation where the Unicode standard
// gives one, "(ZWSP)", "(RLO)", "(NEL)", else its code point, "(U+2064)".
void AppendShortName(char32_t codePoint, std::string& out);
// The longest of them: "(U+10FFFF)".
inline constexpr std::size_t kLongestShortName = 10;

}  // namespace quillet
