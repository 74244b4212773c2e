#include "content/search/CharacterKinds.h"

#include "platform/text/UnicodeCharacters.h"

namespace quillet {

bool IsOfKinds(CharacterKinds kinds, char32_t codePoint, bool invalid, bool leading) {
  return ((kinds & kNonAscii) && (invalid || codePoint > 0x7F)) || ((kinds & kInvalid) && invalid) ||
         ((kinds & kInvisible) && !invalid && IsInvisibleCharacter(codePoint)) ||
         ((kinds & kControl) && !invalid && IsControlCharacter(codePoint)) ||
         ((kinds & kByteOrderMark) && !invalid && !leading && codePoint == kByteOrderMarkCharacter);
}

}  // namespace quillet
