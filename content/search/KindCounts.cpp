#include "content/search/KindCounts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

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
std::uint8_t FlagsOf(char32_t codePoint) {
  static const std::array<std::uint8_t, 0x10000> kFirstPlane = [] {
    std::array<std::uint8_t, 0x10000> flags{};
    for (char32_t c = 0; c < flags.size(); ++c) flags[c] = FlagsComputed(c);
    return flags;
  }();
  return codePoint < kFirstPlane.size() ? kFirstPlane[codePoint] : FlagsComputed(codePoint);
}

constexpr CharacterKinds kAllKinds = kNonAscii | kInvalid | kInvisible | kControl;

void CountCharacter(const ContentRows& rows, RowIndex row, CharacterKinds kinds,
                    KindCounts& counts) {
  const CharacterSpan character = rows.CharacterStartingAt(row);
  if ((kinds & kNonAscii) && (character.invalid || character.codePoint > 0x7F)) {
    counts.nonAscii.Add(row);
  }
  if (character.invalid) {
    if (kinds & kInvalid) counts.invalid.Add(row);
    return;
  }
  const std::uint8_t flags = FlagsOf(character.codePoint);
  if (!(kinds & (kInvisible | kControl)) || flags == 0) return;
  if ((kinds & kInvisible) && (flags & kInvisibleFlag)) {
    counts.invisible.Add(row);
    if (character.codePoint == 0xFEFF && row > 0) counts.byteOrderMarks.Add(row);
  }
  if ((kinds & kControl) && (flags & kControlFlag)) counts.controls.Add(row);
}

// Every character of `kinds` that starts in [from, to).
void CountStarts(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                 KindCounts& counts) {
  for (RowIndex start = from; start < to; start += 64) {
    const int count = static_cast<int>(std::min<RowCount>(64, to - start));
    for (std::uint64_t starts = ~rows.TagMask(start, count) & LowBits(count); starts != 0;
         starts &= starts - 1) {
      CountCharacter(rows, start + std::countr_zero(starts), kinds, counts);
    }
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
  if (rows.Encoding().GetKind() == TextEncoding::Kind::UTF16) {
    CountStarts(rows, from, to, kAllKinds, counts);
    return;
  }
  for (RowIndex row = from; row < to; row += kChunkBytes) {
    CountAsciiChunk(rows, row, static_cast<std::size_t>(std::min<RowCount>(kChunkBytes, to - row)),
                    counts);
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
