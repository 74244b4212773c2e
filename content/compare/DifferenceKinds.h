#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

// Why two texts differ at a place. All but changed text and confusable characters are
// equivalences a comparison may set aside: the texts then read the same.
enum class DifferenceKind : std::uint8_t {
  kLineEnd,         // CRLF against LF or CR
  kByteOrderMark,   // one file starts with a byte-order mark, the other not
  kNormalization,   // the same characters composed (NFC) and decomposed (NFD)
  kCharset,         // the same characters in other bytes: told once, of the whole files
  kInvisible,       // a character that shows nothing, on one side only: ZWSP, U+FEFF, U+00AD...
  kSpace,           // a space of another kind: a no-break space for a space
  kTrailingSpaces,  // spaces or tabs before a line's end on one side, or others on the other
  kConfusable,      // a character for another that looks the same: Cyrillic а for Latin a
  kChangedText,     // anything else
};
inline constexpr std::size_t kDifferenceKindCount = 9;

// The kinds set aside, bit (1 << kind) for each.
using DifferenceKinds = std::uint16_t;
constexpr DifferenceKinds KindBit(DifferenceKind kind) {
  return static_cast<DifferenceKinds>(1u << static_cast<unsigned>(kind));
}

// What each kind is called.
struct DifferenceKindNames {
  DifferenceKind kind;
  std::string_view key;    // in --ignore lists and JSON: "line-ends", "changed-text"
  bool equivalence;        // whether it may be set aside
  std::string_view one;    // a difference of it: "line end"
  std::string_view aside;  // the kind set aside, in a verdict: "line ends"
};
extern const std::array<DifferenceKindNames, kDifferenceKindCount> kDifferenceKinds;

const DifferenceKindNames& NamesOf(DifferenceKind kind);

// The kind an --ignore list names: "bom", "line-ends", ...; none for another name.
std::optional<DifferenceKind> KindSetAsideAs(std::string_view option);

}  // namespace quillet
