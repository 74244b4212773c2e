#pragma once

#include <array>
#include <string>

#include "content/search/CharacterKinds.h"
#include "content/search/KindCounts.h"

namespace quillet {

// A kind of character as every list of kinds names it: the find bar's popup and the window's
// counts, quillet-dump's options, its checks and its summary.
struct KindEntry {
  CharacterKind kind;
  KindTally KindCounts::*tally;
  const char* option;  // as --only and --check name it; none for a kind they do not take
  const char* one;     // "3 controls", "1 control"
  const char* many;
  const char* key;       // of the count in JSON
  const char* firstKey;  // of the first one's position in JSON
  const char* hint;      // what the find bar's field says while it looks for the kind
};

// In the order every list shows them: invalid characters, the reason for most looks, first.
inline constexpr std::array<KindEntry, 7> kKindTable{{
    {kInvalid, &KindCounts::invalid, "invalid", "invalid", "invalid", "invalid", "firstInvalid",
     "Any invalid"},
    {kInvisible, &KindCounts::invisible, "invisible", "invisible", "invisible", "invisible",
     "firstInvisible", "Any invisible"},
    {kControl, &KindCounts::controls, "controls", "control", "controls", "controls", "firstControl",
     "Any control"},
    {kNonAscii, &KindCounts::nonAscii, "non-ascii", "non-ASCII", "non-ASCII", "nonAscii",
     "firstNonAscii", "Any non-ASCII"},
    {kByteOrderMark, &KindCounts::byteOrderMarks, nullptr, "byte-order mark", "byte-order marks",
     "byteOrderMarks", "firstByteOrderMark", "Any U+FEFF"},
    {kBidi, &KindCounts::bidi, "bidi", "bidi control", "bidi controls", "bidi", "firstBidi",
     "Any bidi control"},
    {kMojibake, &KindCounts::mojibake, "mojibake", "mojibake", "mojibake", "mojibake",
     "firstMojibake", "Any mojibake"},
}};

// `text` with its first letter upper case: "Controls" as a heading, "Control" as a title.
std::string Capitalized(const char* text);

// The kinds --only and --check take, named as they take them: "non-ascii, invalid, ...".
std::string KindOptionNames();

}  // namespace quillet
