#pragma once

#include <cstdint>

namespace quillet {

// The kinds of character a reader looks for in a file, as flags that combine.
enum CharacterKind : std::uint8_t {
  kNonAscii = 1 << 0,   // any character but U+0000 to U+007F, ill-formed ones included
  kInvalid = 1 << 1,    // an ill-formed sequence, shown as U+FFFD
  kInvisible = 1 << 2,  // see IsInvisibleCharacter
  kControl = 1 << 3,    // see IsControlCharacter
};
using CharacterKinds = std::uint8_t;

// Whether the character of `codePoint` (U+FFFD for an ill-formed sequence, told by `invalid`) is
// of one of `kinds`.
bool IsOfKinds(CharacterKinds kinds, char32_t codePoint, bool invalid);

}  // namespace quillet
