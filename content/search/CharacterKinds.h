#pragma once

#include <array>
#include <cstdint>

#include "content/rows/CellFormat.h"

namespace quillet {

// The kinds of character a reader looks for in a file, as flags that combine.
enum CharacterKind : std::uint8_t {
  kNonAscii = 1 << 0,       // any character but U+0000 to U+007F, ill-formed ones included
  kInvalid = 1 << 1,        // an ill-formed sequence, shown as U+FFFD
  kInvisible = 1 << 2,      // see IsInvisibleKind, but for the mark at the file's start
  kControl = 1 << 3,        // see IsControlCharacter, but for tab, line feed and carriage return
  kByteOrderMark = 1 << 4,  // U+FEFF anywhere but at the start of the file, where it is the mark
  kBidi = 1 << 5,           // see IsBidiControl
  // The first character of a run of mojibake in UTF-8 (see Mojibake.h): told by the characters
  // around it, never by KindsOf, which knows a character alone.
  kMojibake = 1 << 6,
};
using CharacterKinds = std::uint8_t;
inline constexpr CharacterKinds kEveryKind = 0x7F;

// The spaces that are the gaps their languages write between words, seen as gaps by every reader:
// the no-break space, the narrow one of French and the ideographic space of Chinese and Japanese.
bool IsVisibleGap(char32_t codePoint);
// Whether a character is of the kind "invisible": one that draws nothing (IsInvisibleCharacter)
// but for the visible gaps, which a check of text in their languages must not fail on.
bool IsInvisibleKind(char32_t codePoint);

// The controls that change the order in which text is shown (U+202A to U+202E, U+2066 to
// U+2069) and the marks that set a direction (U+200E, U+200F, U+061C): what makes source code
// read otherwise than it compiles.
bool IsBidiControl(char32_t codePoint);

// The kinds of the character of `codePoint` (U+FFFD for an ill-formed sequence, told by
// `invalid`); `leading`: the character starts the file, so a U+FEFF is its mark and of no kind.
// From tables made once, the first time it is asked.
CharacterKinds KindsOf(char32_t codePoint, bool invalid, bool leading = false);

// The kinds of each character of the first plane, U+0000 to U+FFFF, as KindsOf tells them of one
// that does not start the file; a surrogate's are those of no character.
const std::array<CharacterKinds, 0x10000>& FirstPlaneKinds();
// Whether a well-formed character of one of `kinds` lies in [first, last] (the leading mark aside);
// for mojibake, a character that a run may hold after its first, where a scan stops to look back.
bool AnyOfKindsIn(CharacterKinds kinds, char32_t first, char32_t last);

// Whether the character is of one of `kinds`.
inline bool IsOfKinds(CharacterKinds kinds, char32_t codePoint, bool invalid,
                      bool leading = false) {
  return (KindsOf(codePoint, invalid, leading) & kinds) != 0;
}

}  // namespace quillet
