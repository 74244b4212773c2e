#pragma once

#include <cstdint>

#include "content/search/CharacterKinds.h"
#include "platform/text/Text.h"

namespace quillet {

// What the find bar looks for, in the order its popup lists them: something the user types in
// the field, or a kind of character, in the order of kKindTable.
enum class FindChoice {
  kText,  // whatever its case
  kTextMatchingCase,
  kHexBytes,
  kCodePoint,
  kPosition,
  kInvalid,
  kInvisible,
  kControl,
  kNonAscii,
  kByteOrderMark,
  kBidi,
  kMojibake,
};

// The popup's entries, separated by carriage returns.
Text FindChoiceEntries();
// The choice of the popup's row `row`.
FindChoice FindChoiceAt(std::int64_t row);
std::int64_t RowOfFindChoice(FindChoice choice);
// The choice of the kind of kKindTable's entry `entry`.
FindChoice FindChoiceOfKind(std::size_t entry);

// Whether the field holds what to look for; for a kind of character it holds nothing.
bool IsTyped(FindChoice choice);
// The kinds of character a choice looks for; none for a typed one.
CharacterKinds KindsOf(FindChoice choice);
// What the field says it will look for while it is empty: "Text in UTF-8", "Bytes in hex, as EF
// BB BF", ... `encodingEntry` names the character set text is matched in.
Text FindHint(FindChoice choice, const Text& encodingEntry);

}  // namespace quillet
