#pragma once

#include <cstdint>
#include <optional>

#include "content/rows/ContentRows.h"
#include "content/search/CharacterKinds.h"

namespace quillet {

// One kind's number of characters, and the row where the first of them starts.
struct KindTally {
  std::uint64_t characters = 0;
  std::optional<RowIndex> first;

  // Counts `count` characters more, the first of them at `row`.
  void Add(RowIndex row, std::uint64_t count = 1);
  friend bool operator==(const KindTally&, const KindTally&) = default;
};

// Characters of no kind but non-ASCII, the most of any text beyond ASCII, tallied in the order
// they come and added to their tally at once.
struct NonAsciiRun {
  std::uint64_t characters = 0;
  RowIndex first = 0;

  void Add(RowIndex row) {
    if (characters++ == 0) first = row;
  }
  void AddTo(KindTally& tally) const {
    if (characters > 0) tally.Add(first, characters);
  }
};

// The characters of each kind among some rows. byteOrderMarks counts U+FEFF past the file's first
// character, mojibake the runs (each the character it was).
struct KindCounts {
  KindTally invalid, invisible, controls, nonAscii, byteOrderMarks, bidi, mojibake;
};

// Every kind a count takes; byte-order marks are counted with invisible characters.
inline constexpr CharacterKinds kAllKinds =
    kNonAscii | kInvalid | kInvisible | kControl | kBidi | kMojibake;

// Adds the character of `codePoint` (U+FFFD when `invalid`) that starts at `row` to the tallies
// of `kinds` it is of.
void CountCharacter(RowIndex row, char32_t codePoint, bool invalid, CharacterKinds kinds,
                    KindCounts& counts);
// The same for a character of the kinds `all` (as KindsOf tells them), looked up beforehand.
void CountCharacterOf(RowIndex row, CharacterKinds all, CharacterKinds kinds, KindCounts& counts);

// Adds the characters that start in rows [first, end) of `rows` to `counts`; calling again with
// the following range goes on where the last call ended (so a caller may count in chunks, checking
// a stop flag between them, or slice by slice for a stream).
//
// In UTF-8 and the single-byte sets, ASCII bytes are characters of their own: their controls are
// counted sixteen bytes at a time, and with them the bytes that start non-ASCII characters (in
// UTF-8, those from C0 on). Of the rest, ChosenRows finds the few invalid, invisible and control
// characters and mojibake runs past text that holds none (checked as UTF-8, and by each lead byte
// with the byte after it); only they are decoded. Where UTF-8 is dense with ill-formed bytes
// (data of every byte value), every kind is counted instead in one pass over the bit masks of
// IllFormedUTF8, and only the characters whose first two bytes may be of a rarer kind are decoded.
// In UTF-16 every character is decoded.
void CountKinds(const ContentRows& rows, RowIndex first, RowIndex end, KindCounts& counts);

// The same for the characters of `kinds` alone, byte-order marks with invisible ones, leaving the
// other tallies as they are: as fast as ChosenRows finds those characters, for a check of a few
// kinds that most text has none of.
void CountKinds(const ContentRows& rows, RowIndex first, RowIndex end, CharacterKinds kinds,
                KindCounts& counts);

}  // namespace quillet
