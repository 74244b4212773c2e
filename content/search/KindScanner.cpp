#include "content/search/KindScanner.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "content/guess/MojibakeRows.h"
#include "content/guess/MojibakeSets.h"
#include "content/rows/UTF8Sequences.h"
#include "content/search/LeadPairKinds.h"

namespace quillet {
namespace {

constexpr int kStep = 16;
// The bytes of a character before the one where the scan for mojibake stops.
constexpr RowIndex kLookBackToRun = 4;

// Tables of the high and low halves of `bytes` (see ByteClasses): one class for the bytes of
// each set of low halves that some high halves share; past eight classes, the last takes the
// rest, and stops the scan at more bytes than it must.
void TablesOfBytes(const std::array<bool, 256>& bytes, std::array<std::uint8_t, 16>& high,
                   std::array<std::uint8_t, 16>& low) {
  std::array<std::uint16_t, 16> lowsOf{};
  for (int byte = 0; byte < 256; ++byte) {
    if (bytes[byte]) lowsOf[byte >> 4] |= std::uint16_t{1} << (byte & 15);
  }
  std::array<std::uint16_t, 8> classLows{};
  int classes = 0;
  for (int h = 0; h < 16; ++h) {
    if (lowsOf[h] == 0) continue;
    int c = 0;
    while (c < classes && classLows[c] != lowsOf[h]) ++c;
    if (c == classes) classes = std::min(classes + 1, 8);
    c = std::min(c, 7);
    classLows[c] |= lowsOf[h];
    high[h] |= static_cast<std::uint8_t>(1 << c);
  }
  for (int c = 0; c < classes; ++c) {
    for (int l = 0; l < 16; ++l) {
      if (classLows[c] >> l & 1) low[l] |= static_cast<std::uint8_t>(1 << c);
    }
  }
}

// The lead bytes of the letters of Latin-1, Greek and Cyrillic, which text is dense with: each has
// a class of its own, so that the scan passes over their letters when only a few of them start a
// chosen character (as mojibake chooses Cyrillic Ђ to Џ, and not А to я).
bool IsDenseLead(int lead) {
  return lead == 0xC3 || lead == 0xCE || lead == 0xCF || lead == 0xD0 || lead == 0xD1;
}

// The pairs of a UTF-8 lead byte and the byte after it, by `lead << 8 | next`.
using LeadPairs = std::bitset<256 * 256>;

// Pair tables of ByteClasses for `pairs`, each class a set of lead bytes and a set of next bytes
// told by their halves (any of the one, then any of the other, is a pair of the class), in as few
// tables as may be, taking as few pairs not in `pairs` as those tables allow:
// - a class for each lead and each set of low halves of its next bytes, which is exact;
// - or one for each lead;
// - or one for each lead from E0 to EF, which start the characters of most scripts, and for
//   each row of the other leads (C0 to DF and F0 to FF, whose characters are rarer); past eight
//   classes a table, the last class takes the rest.
struct PairClasses {
  int tables = 0;                         // how many of the tables they take
  std::array<std::uint8_t, 256> bitOf{};  // the class bits of each lead byte, 0 for none
};
PairClasses TablesOfPairs(const LeadPairs& pairs, std::span<PairTables> tables) {
  const int most = 8 * static_cast<int>(tables.size());
  std::array<std::array<std::uint16_t, 16>, 256> lowsOf{};  // by lead byte and high half
  for (int pair = 0; pair < 256 * 256; ++pair) {
    if (pairs[pair]) lowsOf[pair >> 8][pair >> 4 & 15] |= std::uint16_t(1 << (pair & 15));
  }
  const auto keyOf = [&lowsOf](int level, int lead, int high) -> std::uint32_t {
    if (level == 0) return static_cast<std::uint32_t>(lead << 16 | lowsOf[lead][high]);
    if (level == 1 || (lead >> 4) == 0xE || IsDenseLead(lead)) return lead;
    return lead >> 4;
  };
  const auto classesAt = [&](int level) {
    std::map<std::uint32_t, int> classOf;
    for (int lead = 0; lead < 256; ++lead) {
      for (int high = 0; high < 16; ++high) {
        if (lowsOf[lead][high] != 0) classOf.emplace(keyOf(level, lead, high), 0);
      }
    }
    return classOf;
  };
  // The fewest tables, each a few more lookups of every byte scanned, then the fewest pairs taken
  // that are not in `pairs`; where there are too few tables, the fewest classes, of which the last
  // takes the rest.
  const auto tablesAt = [&](int level) { return (std::ssize(classesAt(level)) + 7) / 8; };
  int level = 0;
  for (int coarser = 1; coarser <= 2; ++coarser) {
    const auto best = tablesAt(level);
    if (best > std::ssize(tables) || tablesAt(coarser) < best) level = coarser;
  }
  std::map<std::uint32_t, int> classOf = classesAt(level);
  int count = 0;
  for (auto& [key, c] : classOf) c = std::min(count++, most - 1);
  PairClasses classes;
  classes.tables = (std::min(count, most) + 7) / 8;
  for (int lead = 0; lead < 256; ++lead) {
    for (int high = 0; high < 16; ++high) {
      if (lowsOf[lead][high] == 0) continue;
      const int c = classOf[keyOf(level, lead, high)];
      PairTables& table = tables[c / 8];
      const auto bit = static_cast<std::uint8_t>(1 << (c % 8));
      table.leadHigh[lead >> 4] |= bit;
      table.leadLow[lead & 15] |= bit;
      table.nextHigh[high] |= bit;
      for (int low = 0; low < 16; ++low) {
        if (lowsOf[lead][high] >> low & 1) table.nextLow[low] |= bit;
      }
      classes.bitOf[lead] |= bit;
    }
  }
  return classes;
}

}  // namespace

KindScanner::KindScanner(const ContentRows& rows, CharacterKinds kinds, AsciiCharacters ascii)
    : rows_(rows),
      kinds_(kinds),
      asciiBytesAreCharacters_(rows.Encoding().AsciiBytesAreCharacters()),
      utf8_(rows.Encoding().GetKind() == TextEncoding::Kind::UTF8),
      utf16_(rows.Encoding().GetKind() == TextEncoding::Kind::UTF16),
      bigEndian_(rows.BigEndian()),
      mojibake_(utf8_ && (kinds & kMojibake)),
      tables_(SharedTables(rows.Encoding(), kinds, asciiBytesAreCharacters_, ascii)) {}

const KindScanner::Tables& KindScanner::SharedTables(const TextEncoding& encoding,
                                                     CharacterKinds kinds,
                                                     bool asciiBytesAreCharacters,
                                                     AsciiCharacters ascii) {
  // A few kinds and sets at most in a run of the program: the tables are kept for good.
  // Never destroyed: a count or a find still running on its thread as the program exits goes on
  // using them.
  static std::mutex& guard = *new std::mutex;
  static auto& made = *new std::map<std::string, std::unique_ptr<const Tables>>;
  const std::string key = encoding.InternetName() + '\0' + static_cast<char>(kinds) +
                          static_cast<char>(ascii) + static_cast<char>(asciiBytesAreCharacters);
  const std::lock_guard lock(guard);
  std::unique_ptr<const Tables>& tables = made[key];
  if (tables) return *tables;
  auto making = std::make_unique<Tables>();
  const bool asciiFound = ascii == AsciiCharacters::kFound;
  for (int byte = 0; byte < 256; ++byte) {
    const bool isAscii = byte < 0x80 && asciiBytesAreCharacters;
    making->candidate[byte] =
        kinds != 0 &&
        (!isAscii || (asciiFound && IsOfKinds(kinds, static_cast<char32_t>(byte), false)));
    making->anyAsciiChosen = making->anyAsciiChosen || (isAscii && making->candidate[byte]);
  }
  // The scan tables know UTF-8 and a byte a character; the rows of other sets tell.
  making->scans = kinds != 0 && (encoding.GetKind() == TextEncoding::Kind::UTF8 ||
                                 encoding.GetKind() == TextEncoding::Kind::SingleByte);
  if (making->scans) MakeScanTables(encoding, kinds, *making);
  if (kinds != 0 && encoding.GetKind() == TextEncoding::Kind::UTF16) MakeUnitTables(kinds, *making);
  tables = std::move(making);
  return *tables;
}

void KindScanner::MakeScanTables(const TextEncoding& encoding, CharacterKinds kinds, Tables& made) {
  if (encoding.GetKind() != TextEncoding::Kind::UTF8) {
    // A single-byte set: the bytes of the chosen characters, a byte each; a byte the set leaves
    // without a character reads as U+FFFD, and is invalid.
    for (int byte = 0; byte < 256; ++byte) {
      const auto b = static_cast<std::uint8_t>(byte);
      const std::uint8_t* p = &b;
      const char32_t codePoint = encoding.DecodeNext(p, &b + 1);
      made.stopsScan[byte] =
          made.candidate[byte] && IsOfKinds(kinds, codePoint, codePoint == kReplacementCharacter);
    }
    TablesOfBytes(made.stopsScan, made.classes.high, made.classes.low);
    return;
  }
  // Every byte from 80 on is non-ASCII, ill-formed ones included; other ill-formed bytes are
  // found by the UTF-8 check, and other characters by their lead byte and the byte after it.
  const bool allHigh = kinds & kNonAscii;
  made.classes.utf8 = (kinds & kInvalid) && !allHigh;
  std::array<bool, 256> single{};
  for (int byte = 0; byte < 256; ++byte) {
    single[byte] = byte < 0x80 ? made.candidate[byte] : allHigh;
  }
  TablesOfBytes(single, made.classes.high, made.classes.low);
  made.stopsScan = single;
  if (allHigh) return;
  // Mojibake runs are passed over but where a character that may go on from the one before it
  // comes right after one that may start a run.
  const bool runs = kinds & kMojibake;
  const auto others = static_cast<CharacterKinds>(kinds & ~kMojibake);
  LeadPairs chosen, goesOn, starts;
  for (int lead = 0xC2; lead <= 0xF4; ++lead) {
    for (int second = kUTF8Leads[lead].secondLow; second <= kUTF8Leads[lead].secondHigh; ++second) {
      const auto [first, last] = CodePointsStartingWith(lead, second);
      const int pair = lead << 8 | second;
      chosen[pair] = AnyOfKindsIn(others, first, last);
      goesOn[pair] = runs && AnyMayContinueMojibake(first, last);
      starts[pair] = runs && AnyMayStartMojibake(first, last);
      if (!chosen[pair] && !goesOn[pair]) continue;
      made.leadPairs.set(pair);
      made.stopsScan[lead] = true;
    }
  }
  made.classes.pairTables = TablesOfPairs(chosen, made.classes.pairs).tables;
  if (!runs) return;
  made.classes.findsRuns = true;
  TablesOfPairs(goesOn, std::span(&made.classes.runs.next, 1));
  const PairClasses after = TablesOfPairs(starts, std::span(&made.classes.runs.after, 1));
  for (int lead = 0xC2; lead <= 0xF4; ++lead) {
    (kUTF8Leads[lead].length == 2 ? made.classes.runs.afterTwo : made.classes.runs.afterThree) |=
        after.bitOf[lead];
  }
}

void KindScanner::MakeUnitTables(CharacterKinds kinds, Tables& made) {
  // A pair is a character of the plane its high surrogate tells; an unpaired surrogate is
  // invalid, and so non-ASCII, and told by the units beside it. The database's kinds are not
  // asked for invalid characters alone.
  const auto others = static_cast<CharacterKinds>(kinds & ~(kInvalid | kMojibake));
  std::bitset<0x10000> units;
  for (char32_t unit = 0; unit < 0x10000; ++unit) {
    const auto u = static_cast<char16_t>(unit);
    if (IsHighSurrogate(u)) {
      const char32_t first = 0x10000 + (unit - 0xD800) * 0x400;
      units[unit] = others != 0 && AnyOfKindsIn(others, first, first + 0x3FF);
    } else {
      units[unit] = others != 0 && IsOfKinds(others, unit, false);
    }
  }
  made.unitStops = UnitStopsOf(units, (kinds & kInvalid) && !(kinds & kNonAscii));
}

bool KindScanner::ChosenUnitAt(RowIndex row) const {
  const char16_t unit = UTF16UnitAt(rows_.BytesAt(row), bigEndian_);
  if (tables_.unitStops.units[unit]) return true;
  if (!(kinds_ & kInvalid)) return false;
  if (IsHighSurrogate(unit)) {
    return row + 3 >= rows_.BytesEnd() ||
           !IsLowSurrogate(UTF16UnitAt(rows_.BytesAt(row + 2), bigEndian_));
  }
  return IsLowSurrogate(unit) &&
         (row < 2 || !IsHighSurrogate(UTF16UnitAt(rows_.BytesAt(row - 2), bigEndian_)));
}

std::uint64_t KindScanner::StartsIn(RowIndex start, int count) const {
  std::uint64_t candidates = Candidates(start, count);
  // The bytes the scan stops at are the only ones that may start a chosen character, but for
  // ill-formed UTF-8, which the UTF-8 check finds instead; a mojibake run starts two or three
  // bytes before one of them (those that may start one that goes on past the rows are all asked).
  const bool stopsTell = tables_.scans && !(utf8_ && (kinds_ & kInvalid));
  if (stopsTell && candidates != 0) {
    const std::uint64_t stops = ScanStopsIn(start, count);
    candidates &=
        stops | (mojibake_ ? stops >> 2 | stops >> 3 | ~LowBits(std::max(0, count - 3)) : 0);
  }
  if (candidates == 0) return 0;
  std::uint64_t chosen = 0;
  const std::uint64_t starts = ~rows_.TagMask(start, count) & LowBits(count);
  for (std::uint64_t left = starts & candidates; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    // A mojibake run starts a character before the one the scan stops at: it is asked of its
    // own bytes.
    const bool chosenAt = stopsTell && !StopsAt(start + i)
                              ? mojibake_ && MojibakeAtRow(rows_, start + i).Found()
                              : ChosenAt(start + i);
    if (chosenAt) chosen |= std::uint64_t{1} << i;
  }
  return chosen;
}

std::uint64_t KindScanner::ScanStopsIn(RowIndex start, int count) const {
  const std::uint8_t* bytes = rows_.BytesAt(start);
  const std::size_t before = ReadableBefore(start);
  const auto size =
      static_cast<std::size_t>(std::min<RowIndex>(count + PairLag(), rows_.BytesEnd() - start));
  std::uint64_t stops = 0;
  for (std::size_t offset = 0;;) {
    const ScanStop stop =
        ScanForward(bytes + offset, size - offset, before + offset, tables_.classes);
    const std::size_t at = offset + stop.offset;
    // The last bytes, too few for a step, are not scanned: what starts there is kept, and so is a
    // lead byte whose pair the scan would stop at there.
    if (!stop.Any()) {
      return stops | ~LowBits(std::max(0, static_cast<int>(at) - static_cast<int>(PairLag())));
    }
    // A pair stops the scan on the byte after its lead byte.
    stops |= std::uint64_t{stop.classes} << at | std::uint64_t{stop.pairs} << at >> 1;
    offset = at + kStep;
  }
}

// The UTF-8 check stops at most three bytes from where each ill-formed sequence starts, before
// or after it (after a lead byte from E0 on, a stray continuation byte may show nothing where it
// stands, the byte before it having shown the error): the scan looks `lag` bytes further either
// way, and only takes for clean what lies that far from where it stopped. A pair stops the scan
// on its second byte: the scan looks a byte further on.
RowIndex KindScanner::SkipForward(RowIndex from, RowIndex limit) const {
  if (kinds_ == 0) return limit;
  if (utf16_ && from < limit) return SkipUnitsForward(from, limit);
  if (!tables_.scans || from >= limit) return from;
  const RowIndex lag = tables_.classes.utf8 ? 3 : 0;
  const RowIndex ahead = std::max<RowIndex>(lag, PairLag());
  const RowIndex start =
      from - std::min<RowIndex>(lag, static_cast<RowIndex>(ReadableBefore(from)));
  const RowIndex end = std::min(limit + ahead, rows_.BytesEnd());
  const std::uint8_t* bytes = rows_.BytesAt(start);
  const std::size_t before = ReadableBefore(start);
  for (std::size_t offset = 0;;) {
    const auto size = static_cast<std::size_t>(end - start) - offset;
    const ScanStop stop = ScanForward(bytes + offset, size, before + offset, tables_.classes);
    const RowIndex step = start + static_cast<RowIndex>(offset + stop.offset);
    if (stop.illFormed != 0 || !stop.Any()) {
      // Ill-formed bytes, or the last bytes, too few for a step: the rows look at them, and at
      // the character before them, which may start a mojibake run that goes on in them.
      return std::clamp(step - ahead - (mojibake_ ? kLookBackToRun : 0), from, limit);
    }
    // Bit k for the byte at step - 1 + k.
    for (std::uint64_t left = std::uint64_t{stop.classes} << 1 | stop.pairs; left != 0;
         left &= left - 1) {
      const RowIndex row = step - 1 + std::countr_zero(left);
      if (row >= limit) return limit;
      // A mojibake run starts a character before the one its scan stops at.
      if (row >= from && StopsAt(row))
        return mojibake_ ? std::max(from, row - kLookBackToRun) : row;
    }
    offset += stop.offset + kStep;
  }
}

RowIndex KindScanner::SkipBackward(RowIndex from, RowIndex limit) const {
  if (kinds_ == 0) return limit;
  if (utf16_ && from > limit) return SkipUnitsBackward(from, limit);
  const RowIndex lag = tables_.classes.utf8 ? 3 : 0;
  // A sequence cut short by the end of the bytes is not seen by the UTF-8 check.
  if (!tables_.scans || from <= limit || from + lag > rows_.BytesEnd()) return from;
  const RowIndex top = std::min(from + std::max<RowIndex>(lag, PairLag()), rows_.BytesEnd());
  const std::uint8_t* bytes = rows_.BytesAt(limit);
  const std::size_t before = ReadableBefore(limit);
  for (auto size = static_cast<std::size_t>(top - limit);;) {
    const ScanStop stop = ScanBackward(bytes, size, before, tables_.classes);
    const RowIndex step = limit + static_cast<RowIndex>(stop.offset);
    if (stop.illFormed != 0) return std::min(from, step + kStep + lag);
    if (!stop.Any()) return std::min(from, step + lag);
    for (std::uint64_t left = std::uint64_t{stop.classes} << 1 | stop.pairs; left != 0;) {
      const int k = 63 - std::countl_zero(left);
      left &= ~(std::uint64_t{1} << k);
      const RowIndex row = step - 1 + k;
      if (row >= limit && row < from && StopsAt(row)) return row + 1;
    }
    size = stop.offset;
  }
}

// Rows of odd positions continue a character; a lone last byte is no unit, and is left to the
// search.
RowIndex KindScanner::SkipUnitsForward(RowIndex from, RowIndex limit) const {
  // Whole units that start before `limit`.
  const RowIndex end = std::min(limit + 1, rows_.BytesEnd());
  RowIndex row = from + (from & 1);
  while (row + 1 < end) {
    const auto count = static_cast<std::size_t>((end - row) / 2);
    row += 2 * static_cast<RowIndex>(
                   FindUnitForward(rows_.BytesAt(row), count, bigEndian_, tables_.unitStops));
    if (row + 1 >= end || ChosenUnitAt(row)) break;
    row += 2;
  }
  return std::min(row, limit);
}

RowIndex KindScanner::SkipUnitsBackward(RowIndex from, RowIndex limit) const {
  const RowIndex lone = rows_.BytesEnd() - 1;
  if (lone % 2 == 0 && lone >= limit && lone < from) return from;
  // Whole units that start in [limit, from).
  const RowIndex start = limit + (limit & 1);
  const RowIndex end = std::min(from, lone);
  auto count = static_cast<std::size_t>(end > start ? (end - start + 1) / 2 : 0);
  while (count > 0) {
    count = FindUnitBackward(rows_.BytesAt(start), count, bigEndian_, tables_.unitStops);
    if (count == 0) break;
    const RowIndex row = start + 2 * static_cast<RowIndex>(count - 1);
    if (ChosenUnitAt(row)) return row + 1;
    --count;
  }
  return limit;
}

RowIndex KindScanner::PairLag() const {
  return tables_.classes.pairTables > 0 || tables_.classes.findsRuns ? 1 : 0;
}

bool KindScanner::StopsAt(RowIndex row) const {
  const std::uint8_t byte = rows_.ByteAt(row);
  if (!tables_.stopsScan[byte]) return false;
  if (!utf8_ || byte < 0xC0 || (kinds_ & kNonAscii)) return true;
  if (row + 1 < rows_.BytesEnd() && !tables_.leadPairs[byte << 8 | rows_.ByteAt(row + 1)])
    return false;
  // The whole character, but for ill-formed bytes, which are the UTF-8 check's.
  const DecodedSequence sequence =
      UTF8SequenceAt(rows_.BytesAt(row), rows_.BytesAt(rows_.BytesEnd()));
  return sequence.problem != IllFormed::kNone ||
         IsOfKinds(kinds_, sequence.codePoint, false, row == 0) ||
         (mojibake_ && AfterMojibakeStart(row, SetsContinuingMojibake(sequence.codePoint)));
}

bool KindScanner::AfterMojibakeStart(RowIndex row, std::uint8_t sets) const {
  if (sets == 0) return false;
  const std::size_t readable = ReadableBefore(row);
  const std::uint8_t* p = rows_.BytesAt(row);
  for (std::size_t k = 2; k <= 3 && k <= readable; ++k) {
    if (IsUTF8Trail(p[-static_cast<std::ptrdiff_t>(k)])) continue;
    const DecodedSequence sequence = UTF8SequenceAt(p - k, p);
    return sequence.problem == IllFormed::kNone && sequence.length == static_cast<int>(k) &&
           (SetsStartingMojibake(sequence.codePoint) & sets) != 0;
  }
  return false;
}

std::size_t KindScanner::ReadableBefore(RowIndex row) const {
  const RowIndex lowest = rows_.BytesBegin();
  return static_cast<std::size_t>(row - lowest);
}

bool KindScanner::ChosenAt(RowIndex row) const {
  const std::uint8_t byte = rows_.ByteAt(row);
  // Any UTF-8 character whose first byte is 80 or more is no ASCII one, ill-formed ones included
  // (in a single-byte set such a byte may be one: A9 is ` in HP Roman-8), but for the mark that
  // starts the file.
  if (utf8_ && byte >= 0x80 && (kinds_ & kNonAscii) && row > 0) return true;
  const CharacterSpan character = rows_.CharacterStartingAt(row);
  return IsOfKinds(kinds_, character.codePoint, character.invalid, row == 0) ||
         (mojibake_ && MojibakeAtRow(rows_, row).Found());
}

RowCount KindScanner::ChosenLength(RowIndex row) const {
  const RowCount own = rows_.CharacterStartingAt(row).length;
  return mojibake_ ? std::max<RowCount>(own, MojibakeAtRow(rows_, row).length) : own;
}

std::uint64_t KindScanner::Candidates(RowIndex start, int count) const {
  const std::uint8_t* bytes = rows_.BytesAt(start);
  if (utf16_) {
    // Rows of odd positions continue a character; a lone last byte is a character of its own.
    std::uint64_t candidates = 0;
    for (int i = static_cast<int>(start & 1); i < count; i += 2) {
      const RowIndex row = start + i;
      if (row + 1 >= rows_.BytesEnd() || ChosenUnitAt(row)) candidates |= std::uint64_t{1} << i;
    }
    return candidates;
  }
  if (!tables_.anyAsciiChosen && asciiBytesAreCharacters_) {
    // Eight bytes at a time: a block without a byte from 80 on has no candidate.
    std::uint64_t high = 0;
    int i = 0;
    for (std::uint64_t word; i + 8 <= count; i += 8) {
      std::memcpy(&word, bytes + i, sizeof word);
      high |= word;
    }
    for (; i < count; ++i) high |= bytes[i];
    if ((high & 0x8080808080808080) == 0) return 0;
  }
  std::uint64_t candidates = 0;
  for (int i = 0; i < count; ++i) candidates |= std::uint64_t{tables_.candidate[bytes[i]]} << i;
  return candidates;
}

}  // namespace quillet
