#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "content/rows/ContentRows.h"
#include "content/search/ByteScan.h"
#include "content/search/CharacterKinds.h"
#include "content/search/UTF16Scan.h"

namespace quillet {

// Whether a KindScanner finds the ASCII characters of its kinds, or passes over them for a caller
// that counts them another way: in UTF-8 and the single-byte sets, where each is a byte (in UTF-16
// it finds them all the same).
enum class AsciiCharacters : std::uint8_t { kFound, kPassedOver };

// Where the characters of some kinds start among the rows of a ContentRows, for the searches
// that find them (RowFinder, ChosenRows).
//
// In UTF-8 and the single-byte sets, stretches that cannot hold the start of one are passed over
// sixteen bytes at a time (see ByteScan.h): the bytes that may start a chosen character, and
// with invalid characters chosen the places where UTF-8 turns ill-formed, stop the scan, and a
// UTF-8 lead byte whose next byte starts no chosen character lets it go on (with mojibake chosen,
// unless it may go on from a character right before it that may start a run). Elsewhere, where
// characters start comes from the rows' tags, 64 rows at once, and only the starts whose byte
// does not rule the character out are decoded.
class KindScanner {
 public:
  // `rows` must outlive this.
  KindScanner(const ContentRows& rows, CharacterKinds kinds,
              AsciiCharacters ascii = AsciiCharacters::kFound);

  // Bit i set where row `start + i` starts a character of the kinds, for `count` rows (at most
  // 64) from FirstRow() to Count().
  std::uint64_t StartsIn(RowIndex start, int count) const;
  // A row in [from, limit] before which, from `from` on, no character of the kinds starts:
  // where the search must look next.
  RowIndex SkipForward(RowIndex from, RowIndex limit) const;
  // A row in [limit, from] from which, up to `from`, no character of the kinds starts.
  RowIndex SkipBackward(RowIndex from, RowIndex limit) const;
  // Whether the character that starts at `row` is of the kinds.
  bool ChosenAt(RowIndex row) const;
  // The rows from `row`, which starts a chosen character, that belong to it: its bytes, or a
  // mojibake run's.
  RowCount ChosenLength(RowIndex row) const;
  // Whether a chosen character may take more rows than its own bytes: mojibake is chosen.
  bool ChoosesRuns() const { return mojibake_; }

 private:
  // What a scan needs that depends on the kinds and the character set alone: made once for each,
  // and shared by every scanner after (a check of many small files makes one for each file).
  struct Tables {
    std::array<bool, 256> candidate{};  // by byte
    bool anyAsciiChosen = false;
    bool scans = false;  // whether the rows are scanned a stretch at a time
    ByteClasses classes;
    std::array<bool, 256> stopsScan{};  // by byte: what classes tell, exactly
    // By a UTF-8 lead byte and the byte after it: whether they may start a chosen character.
    std::bitset<256 * 256> leadPairs;
    // In UTF-16: the units that may start a chosen character, which a scan stops at.
    UnitStops unitStops;
  };
  static const Tables& SharedTables(const TextEncoding& encoding, CharacterKinds kinds,
                                    bool asciiBytesAreCharacters, AsciiCharacters ascii);
  static void MakeScanTables(const TextEncoding& encoding, CharacterKinds kinds, Tables& made);
  static void MakeUnitTables(CharacterKinds kinds, Tables& made);
  // SkipForward and SkipBackward in UTF-16, for from < limit and from > limit.
  RowIndex SkipUnitsForward(RowIndex from, RowIndex limit) const;
  RowIndex SkipUnitsBackward(RowIndex from, RowIndex limit) const;
  // Whether the unit at `row`, a whole one, may start a chosen character.
  bool ChosenUnitAt(RowIndex row) const;
  // Bit i set where the scan stops at the character of row `start + i`, for `count` rows (at
  // most 64), and for those at the end too few for a step of the scan.
  std::uint64_t ScanStopsIn(RowIndex start, int count) const;
  // Bit i set where the byte of row `start + i` does not rule out a chosen character.
  std::uint64_t Candidates(RowIndex start, int count) const;
  // How many bytes past a character's lead byte the scan stops at it: 1 where pairs stop it.
  RowIndex PairLag() const;
  // Whether the byte at `row`, of a class the scan stops at, may start a chosen character.
  bool StopsAt(RowIndex row) const;
  // Whether the character before the one at `row` may start a mojibake run in one of `sets`, those
  // that the character at `row` may go on a run in (every character that may start one is of two
  // or three bytes).
  bool AfterMojibakeStart(RowIndex row, std::uint8_t sets) const;
  // How many bytes before `row` can be read.
  std::size_t ReadableBefore(RowIndex row) const;

  const ContentRows& rows_;
  CharacterKinds kinds_;
  // In UTF-8 and the single-byte sets a byte below 80 is a character of its own, its code point,
  // and a byte from 80 on starts no ASCII character.
  bool asciiBytesAreCharacters_;
  bool utf8_;
  bool utf16_;
  bool bigEndian_;  // of UTF-16
  bool mojibake_;   // chosen, in UTF-8
  const Tables& tables_;
};

}  // namespace quillet
