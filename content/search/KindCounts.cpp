#include "content/search/KindCounts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "content/rows/UTF8Sequences.h"
#include "content/search/ChosenRows.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

enum CodePointFlag : std::uint8_t { kInvisibleFlag = 1, kControlFlag = 2 };

std::uint8_t FlagsComputed(char32_t codePoint) {
  return (IsInvisibleCharacter(codePoint) ? kInvisibleFlag : 0) |
         (IsControlCharacter(codePoint) ? kControlFlag : 0);
}

// Text outside the first plane is rare, and its invisible characters too: only the characters of
// the first plane are looked up in a table.
const std::array<std::uint8_t, 0x10000>& FirstPlaneFlags() {
  static const std::array<std::uint8_t, 0x10000> kFirstPlane = [] {
    std::array<std::uint8_t, 0x10000> flags{};
    for (char32_t c = 0; c < flags.size(); ++c) flags[c] = FlagsComputed(c);
    return flags;
  }();
  return kFirstPlane;
}

std::uint8_t FlagsOf(char32_t codePoint) {
  const auto& flags = FirstPlaneFlags();
  return codePoint < flags.size() ? flags[codePoint] : FlagsComputed(codePoint);
}

constexpr CharacterKinds kAllKinds = kNonAscii | kInvalid | kInvisible | kControl;

// The character of `codePoint` (U+FFFD when `invalid`) that starts at `row`.
void CountCharacter(RowIndex row, char32_t codePoint, bool invalid, CharacterKinds kinds,
                    KindCounts& counts) {
  if ((kinds & kNonAscii) && (invalid || codePoint > 0x7F)) counts.nonAscii.Add(row);
  if (invalid) {
    if (kinds & kInvalid) counts.invalid.Add(row);
    return;
  }
  const std::uint8_t flags = FlagsOf(codePoint);
  if (!(kinds & (kInvisible | kControl)) || flags == 0) return;
  if ((kinds & kInvisible) && (flags & kInvisibleFlag)) {
    counts.invisible.Add(row);
    if (codePoint == 0xFEFF && row > 0) counts.byteOrderMarks.Add(row);
  }
  if ((kinds & kControl) && (flags & kControlFlag)) counts.controls.Add(row);
}

void CountCharacter(const ContentRows& rows, RowIndex row, CharacterKinds kinds,
                    KindCounts& counts) {
  const CharacterSpan character = rows.CharacterStartingAt(row);
  CountCharacter(row, character.codePoint, character.invalid, kinds, counts);
}

// Every character of `kinds` that starts in [from, to).
void CountStarts(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                 KindCounts& counts) {
  for (RowIndex start = from; start < to;) {
    const int count = static_cast<int>(std::min<RowCount>(64, to - start));
    for (std::uint64_t starts = ~rows.TagMask(start, count) & LowBits(count); starts != 0;
         starts &= starts - 1) {
      CountCharacter(rows, start + std::countr_zero(starts), kinds, counts);
    }
    start += count;
  }
}

using Lanes = std::uint8_t __attribute__((vector_size(16)));
constexpr std::size_t kLanes = sizeof(Lanes);
// Lanes count up to 255 before they overflow.
constexpr std::size_t kChunkBytes = 255 * kLanes;

std::uint64_t Sum(Lanes lanes) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < kLanes; ++i) sum += lanes[i];
  return sum;
}

bool IsAsciiControl(std::uint8_t byte) { return byte < 0x20 || byte == 0x7F; }
bool IsLineControl(std::uint8_t byte) { return byte == '\t' || byte == '\n' || byte == '\r'; }

// The ASCII controls of `size` bytes (up to kChunkBytes) from `row`, all and those that are
// visible (tab, line feed and carriage return), as ASCII characters are: one a byte.
void CountAsciiChunk(const ContentRows& rows, RowIndex row, std::size_t size, KindCounts& counts) {
  const std::uint8_t* bytes = rows.BytesAt(row);
  Lanes controls{};
  Lanes visible{};
  std::size_t i = 0;
  for (; i + kLanes <= size; i += kLanes) {
    Lanes lanes;
    std::memcpy(&lanes, bytes + i, kLanes);
    // Each comparison is all ones where true: subtracting it counts one.
    controls -= reinterpret_cast<Lanes>((lanes < 0x20) | (lanes == 0x7F));
    visible -= reinterpret_cast<Lanes>((lanes == '\t') | (lanes == '\n') | (lanes == '\r'));
  }
  std::uint64_t allCount = Sum(controls);
  std::uint64_t visibleCount = Sum(visible);
  for (; i < size; ++i) {
    allCount += IsAsciiControl(bytes[i]);
    visibleCount += IsLineControl(bytes[i]);
  }
  if (allCount == 0) return;
  // Where the first ones are, once for each kind: the bytes are gone over again. Once a kind has
  // its first, any row of the chunk leaves it as it is.
  RowIndex firstControl = row;
  RowIndex firstInvisible = row;
  bool controlWanted = !counts.controls.first;
  bool invisibleWanted = !counts.invisible.first && allCount > visibleCount;
  for (std::size_t j = 0; j < size && (controlWanted || invisibleWanted); ++j) {
    if (!IsAsciiControl(bytes[j])) continue;
    const RowIndex at = row + static_cast<RowIndex>(j);
    if (controlWanted) firstControl = at;
    controlWanted = false;
    if (invisibleWanted && !IsLineControl(bytes[j])) {
      firstInvisible = at;
      invisibleWanted = false;
    }
  }
  counts.controls.Add(firstControl, allCount);
  if (allCount > visibleCount) counts.invisible.Add(firstInvisible, allCount - visibleCount);
}

// The bytes from `p` on up to `end` that are ASCII, eight at a time.
const std::uint8_t* PastAscii(const std::uint8_t* p, const std::uint8_t* end) {
  for (std::uint64_t word; end - p >= 8; p += 8) {
    std::memcpy(&word, p, sizeof word);
    if (const std::uint64_t high = word & 0x8080808080808080) {
      return p + std::countr_zero(high) / 8;
    }
  }
  while (p < end && *p < 0x80) ++p;
  return p;
}

// The code point of the well-formed sequence at `p`, of which four bytes can be read, and its
// length; a length of 0 when the sequence is ill-formed, which the rows' decoder then reads.
// Without a branch on the length, which text that mixes scripts makes unpredictable.
struct WellFormed {
  int length;
  char32_t codePoint;
};
WellFormed WellFormedUTF8At(const std::uint8_t* p) {
  const UTF8Lead& lead = kUTF8Leads[p[0]];
  const int length = lead.length;
  const char32_t b1 = p[1] & 0x3F;
  const char32_t b2 = p[2] & 0x3F;
  const char32_t b3 = p[3] & 0x3F;
  const bool valid =
      length == 1 || (lead.secondLow <= p[1] && p[1] <= lead.secondHigh &&
                      (length < 3 || IsUTF8Trail(p[2])) && (length < 4 || IsUTF8Trail(p[3])));
  const char32_t payload = p[0] & (0x7F >> length);
  const char32_t codePoint = length == 1   ? p[0]
                             : length == 2 ? payload << 6 | b1
                             : length == 3 ? payload << 12 | b1 << 6 | b2
                                           : payload << 18 | b1 << 12 | b2 << 6 | b3;
  return {valid ? length : 0, codePoint};
}

// The characters of UTF-8 rows that are not ASCII. Stretches of ASCII are passed over eight bytes
// at a time, and the rest read character by character: well-formed ones by WellFormedUTF8At, the
// others by the rows' own decoder. The bytes tell where the next starts, without the rows' tags.
void CountUTF8NonAscii(const ContentRows& rows, RowIndex from, RowIndex to, KindCounts& counts) {
  while (from < to && rows.Tag(from)) ++from;
  const std::uint8_t* const start = rows.BytesAt(from);
  const std::uint8_t* const stop = rows.BytesAt(to);
  const std::uint8_t* const held = rows.BytesAt(rows.BytesEnd());
  const auto& flags = FirstPlaneFlags();
  const auto rowOf = [&](const std::uint8_t* p) { return from + (p - start); };
  // Most characters are of no kind but non-ASCII: those are counted at the end.
  const std::uint8_t* first = nullptr;
  std::uint64_t nonAscii = 0;
  for (const std::uint8_t* p = PastAscii(start, stop); p < stop;) {
    const WellFormed character = held - p >= 4 ? WellFormedUTF8At(p) : WellFormed{0, 0};
    if (character.length == 0) {
      // Ill-formed, or near the end of the bytes held; ASCII characters are counted already.
      const DecodedSequence sequence = UTF8SequenceAt(p, held);
      const bool invalid = sequence.problem != IllFormed::kNone;
      if (invalid || sequence.codePoint >= 0x80) {
        CountCharacter(rowOf(p), sequence.codePoint, invalid, kAllKinds, counts);
      }
      p += sequence.length;
      continue;
    }
    if (character.codePoint < 0x80) {
      p = PastAscii(p + 1, stop);
      continue;
    }
    first = first ? first : p;
    ++nonAscii;
    if (character.codePoint >= flags.size() || flags[character.codePoint] != 0) {
      CountCharacter(rowOf(p), character.codePoint, false, kAllKinds & ~kNonAscii, counts);
    }
    p += character.length;
  }
  if (first) counts.nonAscii.Add(rowOf(first), nonAscii);
}

}  // namespace

void KindTally::Add(RowIndex row, std::uint64_t count) {
  // Characters may be counted out of order within a range: ASCII ones apart from the others.
  first = first ? std::min(*first, row) : row;
  characters += count;
}

void CountKinds(const ContentRows& rows, RowIndex first, RowIndex end, KindCounts& counts) {
  const RowIndex from = std::max(first, rows.FirstRow());
  const RowIndex to = std::min(end, rows.Count());
  if (from >= to) return;
  const TextEncoding::Kind kind = rows.Encoding().GetKind();
  if (kind == TextEncoding::Kind::UTF16) {
    CountStarts(rows, from, to, kAllKinds, counts);
    return;
  }
  for (RowIndex row = from; row < to;) {
    const RowCount chunk = std::min<RowCount>(kChunkBytes, to - row);
    CountAsciiChunk(rows, row, static_cast<std::size_t>(chunk), counts);
    row += chunk;
  }
  if (kind == TextEncoding::Kind::UTF8) {
    CountUTF8NonAscii(rows, from, to, counts);
    return;
  }
  ChosenRows nonAscii(rows, kNonAscii, from, to);
  for (RowRun run = nonAscii.Next(); run.count > 0 && run.first < to; run = nonAscii.Next()) {
    CountStarts(rows, run.first, std::min(run.first + run.count, to), kAllKinds, counts);
  }
}

void CountKinds(const ContentRows& rows, RowIndex first, RowIndex end, CharacterKinds kinds,
                KindCounts& counts) {
  if ((kinds & kAllKinds) == kAllKinds) return CountKinds(rows, first, end, counts);
  const RowIndex from = std::max(first, rows.FirstRow());
  const RowIndex to = std::min(end, rows.Count());
  if (from >= to) return;
  ChosenRows chosen(rows, kinds, from, to);
  for (RowRun run = chosen.Next(); run.count > 0 && run.first < to; run = chosen.Next()) {
    CountStarts(rows, run.first, std::min(run.first + run.count, to), kinds, counts);
  }
}

}  // namespace quillet
