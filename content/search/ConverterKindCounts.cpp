#include "content/search/ConverterKindCounts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <mutex>
#include <vector>

#include "platform/text/ConvertedUnits.h"
#include "platform/text/PieceTable.h"

namespace quillet {
namespace {

// The kinds a character may be of beyond non-ASCII: what a pass over units stops at.
constexpr CharacterKinds kRareKinds = kInvisible | kControl | kByteOrderMark | kBidi;

// Past the end of the characters asked for, the bytes read to finish the last of them: more than
// any character of a set without state takes.
constexpr RowCount kFinished = 16;
// How far back a byte that starts a piece whatever comes before it is looked for, before the
// rows' own pieces are read to tell where the character that holds a row starts.
constexpr RowCount kLookedBack = 4096;

// The kinds of each ASCII character, of which text is mostly made.
const std::array<CharacterKinds, 0x80>& AsciiKinds() {
  static const std::array<CharacterKinds, 0x80> kinds = [] {
    std::array<CharacterKinds, 0x80> made{};
    for (char32_t c = 0; c < 0x80; ++c) made[c] = KindsOf(c, false);
    return made;
  }();
  return kinds;
}

// A bit for each UTF-16 unit that may start a character of kRareKinds, ASCII controls among them:
// the unit's own code point is, or it is a high surrogate and one of the 1,024 characters it leads
// is. Small enough to stay in the nearest cache while text of any script goes by.
class RareUnits {
 public:
  RareUnits() {
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
      bool rare = (KindsOf(unit, false) & kRareKinds) != 0;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        const char32_t first = 0x10000 + ((unit - 0xD800) << 10);
        rare = rare || AnyOfKindsIn(kRareKinds, first, first + 0x3FF);
      }
      if (rare) bits_[unit / 64] |= std::uint64_t{1} << (unit % 64);
    }
  }
  bool Has(char16_t unit) const { return (bits_[unit / 64] >> (unit % 64)) & 1; }

 private:
  std::array<std::uint64_t, 0x10000 / 64> bits_{};
};

const RareUnits& Rare() {
  static const RareUnits rare;
  return rare;
}

// The code point of the character whose first unit is units[i].
char32_t CodePointAt(std::span<const char16_t> units, std::size_t i) {
  const char16_t unit = units[i];
  const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() &&
                    units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
  if (!pair) return unit;
  return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (units[i + 1] - 0xDC00);
}

// The characters of `read` whose first byte lies in [from, to), its bytes read from `base`:
// ASCII ones of no kind passed over, plain non-ASCII ones counted at once, the others one by one.
// `found`: room for the units of the others.
void CountRead(const UnitsRead& read, RowIndex base, RowIndex from, RowIndex to,
               CharacterKinds kinds, KindCounts& counts, std::vector<std::uint32_t>& found) {
  const std::span<const std::int32_t> starts = read.starts;
  // Starts are in order: the units of characters outside the range are cut off at both ends.
  const auto before = [](RowIndex row) {
    return [row](std::int32_t start) { return start < row; };
  };
  const std::size_t first =
      from > base
          ? std::partition_point(starts.begin(), starts.end(), before(from - base)) - starts.begin()
          : 0;
  const std::size_t end =
      to < base + read.consumed
          ? std::partition_point(starts.begin(), starts.end(), before(to - base)) - starts.begin()
          : starts.size();
  const RareUnits& rare = Rare();
  const auto others = static_cast<CharacterKinds>(kinds & kRareKinds);
  // Text mixes ASCII and other characters in no order a branch could foresee: each unit adds to
  // the tally and to the list of rare ones without a branch, and only those are looked at.
  const char16_t* units = read.units.data();
  const std::int32_t* unitStarts = starts.data();
  found.resize(std::max(found.size(), end));
  std::uint32_t* rareAt = found.data();
  std::size_t rareCount = 0;
  std::uint64_t nonAscii = 0;
  std::int32_t previous = -1;
  for (std::size_t i = first; i < end; ++i) {
    const std::int32_t start = unitStarts[i];
    const char16_t unit = units[i];
    // Not a character's second unit, or its second code point.
    const bool starting = start != previous;
    previous = start;
    nonAscii += starting & (unit >= 0x80);
    rareAt[rareCount] = static_cast<std::uint32_t>(i);
    rareCount += starting & rare.Has(unit);
  }
  for (std::size_t k = 0; k < rareCount; ++k) {
    CountCharacter(base + starts[rareAt[k]], CodePointAt(read.units, rareAt[k]), false, others,
                   counts);
  }
  if (nonAscii > 0 && (kinds & kNonAscii)) {
    std::size_t at = first;
    while (read.units[at] < 0x80 || (at > first && starts[at] == starts[at - 1])) ++at;
    counts.nonAscii.Add(base + starts[at], nonAscii);
  }
  if (!(kinds & kInvalid)) return;
  for (const std::uint32_t unit : read.invalid) {
    if (unit >= first && unit < end) counts.invalid.Add(base + starts[unit]);
  }
}

// Where reading afresh may start for the characters from `from` on: a byte at or before it that
// starts a piece whatever comes before it, else the first byte of the piece that holds `from`.
// None when that piece is not known.
std::optional<RowIndex> ReadingStartFor(const ContentRows& rows, RowIndex from) {
  const RowIndex floor = std::max(rows.FirstRow(), from - kLookedBack);
  if (floor <= from) {
    const auto bytes = std::span(rows.BytesAt(floor), static_cast<std::size_t>(from + 1 - floor));
    if (const std::optional<std::size_t> at = rows.Encoding().LastPieceStart(bytes)) {
      return floor + static_cast<RowIndex>(*at);
    }
    if (floor == 0) return 0;
  }
  const std::span<const BytePiece> pieces = rows.PiecesFrom(from);
  if (pieces.empty()) return std::nullopt;
  return pieces.front().position;
}

// In a set without state, the characters that start in [from, to): calls
// countRun(at, end, last) for runs of the bytes from a place where reading may start at or before
// `from`, each run read on from where the one before stopped; it returns the bytes it read, a
// character cut by the run's end left for the next. Returns where the runs stopped, before `to`
// where a piece is not known (the last bytes of a slice may start a character cut there).
template <typename CountRun>
RowIndex CountInRuns(const ContentRows& rows, RowIndex from, RowIndex to, RowCount most,
                     CountRun&& countRun) {
  const std::optional<RowIndex> start = ReadingStartFor(rows, from);
  if (!start) return from;
  const RowIndex readEnd = std::min(rows.BytesEnd(), to + kFinished);
  RowIndex at = *start;
  while (at < to) {
    const RowIndex end = std::min(readEnd, at + most);
    const RowCount consumed = countRun(at, end, rows.ReachesEnd() && end == rows.BytesEnd());
    if (consumed == 0) break;
    at += consumed;
  }
  return std::clamp(at, from, to);
}

// In a set without state or tables (GB18030, the EUC sets of three bytes a character...): the
// characters read to UTF-16 a run at a time.
RowIndex CountConvertedUnits(const ContentRows& rows, RowIndex from, RowIndex to,
                             CharacterKinds kinds, KindCounts& counts) {
  ConvertedUnits converter(rows.Encoding());
  std::vector<std::uint32_t> found;
  return CountInRuns(
      rows, from, to, ConvertedUnits::kMostBytes, [&](RowIndex at, RowIndex end, bool last) {
        const UnitsRead read = converter.Read(rows.BytesAt(at), rows.BytesAt(end), last);
        CountRead(read, at, from, to, kinds, counts, found);
        return read.consumed;
      });
}

// The kinds of each entry of a set's tables, as its first code point is: made once per set, and
// kept as long as the tables.
const std::vector<CharacterKinds>& EntryKinds(const PieceTable& table) {
  static std::mutex& mutex = *new std::mutex;
  static auto& made = *new std::map<const PieceTable*, std::vector<CharacterKinds>>;
  const std::lock_guard lock(mutex);
  std::vector<CharacterKinds>& kinds = made[&table];
  if (kinds.empty()) {
    for (const PieceTable::Entry& entry : table.Entries()) {
      kinds.push_back(KindsOf(entry.codePoints[0], entry.kind != PieceKind::kCharacter));
    }
  }
  return kinds;
}

// Read from the set's tables, each piece's kinds looked up with it: ASCII characters of no kind
// chosen passed over, plain non-ASCII ones counted at once, the others one by one. Its steps are
// taken in, as a call for each piece would cost more than the piece.
[[gnu::flatten]] RowIndex CountTabledPieces(const ContentRows& rows, const PieceTable& table,
                                            RowIndex from, RowIndex to, CharacterKinds kinds,
                                            KindCounts& counts) {
  constexpr RowCount kRun = 64 << 10;
  const PieceTable::Entry* entries = table.Entries().data();
  const CharacterKinds* entryKinds = EntryKinds(table).data();
  NonAsciiRun plain;
  const RowIndex stop =
      CountInRuns(rows, from, to, kRun, [&](RowIndex at, RowIndex end, bool last) {
        const std::uint8_t* begin = rows.BytesAt(at);
        const auto visit = [&](const std::uint8_t* p, std::uint32_t index) {
          const CharacterKinds of = entryKinds[index] & kinds;
          if (of == 0) return;
          const RowIndex position = at + (p - begin);
          if (position < from || position >= to) return;
          // The file's first character may be a byte-order mark.
          if (position == 0) {
            const PieceTable::Entry& entry = entries[index];
            return CountCharacter(0, entry.codePoints[0], entry.kind != PieceKind::kCharacter,
                                  kinds, counts);
          }
          if (of == kNonAscii) return plain.Add(position);
          CountCharacterOf(position, entryKinds[index], kinds, counts);
        };
        const auto visitLonger = [&](const std::uint8_t* p, const BytePiece& piece) {
          const RowIndex position = at + (p - begin);
          if (position < from || position >= to) return;
          CountCharacter(position, piece.codePoints[0], piece.kind != PieceKind::kCharacter, kinds,
                         counts);
        };
        return table.EachPiece(begin, rows.BytesAt(end), last, visit, visitLonger) - begin;
      });
  plain.AddTo(counts.nonAscii);
  return stop;
}

// The characters that start in [from, to) taken from the rows' pieces, a stretch at a time.
void CountPieces(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                 KindCounts& counts) {
  const std::array<CharacterKinds, 0x80>& ascii = AsciiKinds();
  NonAsciiRun plain;
  for (RowIndex at = from; at < to;) {
    const std::span<const BytePiece> pieces = rows.PiecesFrom(at);
    if (pieces.empty()) {
      // A byte whose piece is not known reads as a character cut short, as its row shows it.
      const CharacterSpan unknown = rows.CharacterStartingAt(at);
      CountCharacter(at, unknown.codePoint, unknown.invalid, kinds, counts);
      ++at;
      continue;
    }
    for (const BytePiece& piece : pieces) {
      if (piece.position >= to) break;
      // The piece that holds `at` may have started before it.
      if (piece.position < at || piece.kind == PieceKind::kShift) continue;
      const bool invalid = piece.kind != PieceKind::kCharacter;
      const char32_t codePoint = piece.codePoints[0];
      if (!invalid && codePoint < 0x80 && ascii[codePoint] == 0) continue;
      if (!invalid && codePoint > 0x7F && (kinds & kNonAscii) &&
          KindsOf(codePoint, false, piece.position == 0) == kNonAscii) {
        plain.Add(piece.position);
        continue;
      }
      CountCharacter(piece.position, codePoint, invalid, kinds, counts);
    }
    at = pieces.back().position + pieces.back().length;
  }
  plain.AddTo(counts.nonAscii);
}

}  // namespace

void CountConverterKinds(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                         KindCounts& counts) {
  // A set with state reads each character with the shifts before it: its pieces tell them.
  if (const PieceTable* table = PieceTable::For(rows.Encoding())) {
    from = CountTabledPieces(rows, *table, from, to, kinds, counts);
  } else if (!rows.Encoding().Stateful()) {
    from = CountConvertedUnits(rows, from, to, kinds, counts);
  }
  CountPieces(rows, from, to, kinds, counts);
}

}  // namespace quillet
