#pragma once

#include <cstdint>

#include "platform/text/Text.h"

namespace quillet {

// The localized names of the two space characters, looked up by the caller.
struct SpaceNames {
  Text space;
  Text nonBreakingSpace;
};

// The code of the text's first character in hexadecimal, upper case, padded with one "0" to an
// even number of digits: 00, 09, 20AC, 01F600.
Text HexValueOf(const Text& text);

// What the character column shows for a decoded character (its first one): a bracketed name for
// the null, bell, backspace, tab, line feed, carriage return, escape, space, delete and no-break
// space characters, a short name for the others that draw nothing or a box, else the character.
Text CharacterDisplayName(const Text& character, const SpaceNames& names);

// The UTF-16 unit stored at `position` and `position + 1` of raw `bytes`, as two bytes tagged
// UTF-16 with the low byte first; a byte past the end is simply absent.
Text UTF16CharacterAt(const Text& bytes, std::int64_t position, bool bigEndian);

}  // namespace quillet
