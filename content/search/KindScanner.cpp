#include "content/search/KindScanner.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "content/rows/UTF8Sequences.h"

namespace quillet {
namespace {

constexpr int kStep = 16;

// The code points whose UTF-8 starts with `lead` then `second`, a well-formed pair: [first, last].
std::pair<char32_t, char32_t> CodePointsStartingWith(int lead, int second) {
  const int length = kUTF8Leads[lead].length;
  const int payload = (lead & (0x7F >> length)) << 6 | (second & 0x3F);
  const int rest = 6 * (length - 2);
  return {static_cast<char32_t>(payload << rest),
          static_cast<char32_t>((payload << rest) | ((1 << rest) - 1))};
}

}  // namespace

KindScanner::KindScanner(const ContentRows& rows, CharacterKinds kinds)
    : rows_(rows),
      kinds_(kinds),
      asciiBytesAreCharacters_(rows.Encoding().GetKind() != TextEncoding::Kind::UTF16),
      utf8_(rows.Encoding().GetKind() == TextEncoding::Kind::UTF8) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool ascii = byte < 0x80 && asciiBytesAreCharacters_;
    candidate_[byte] = kinds != 0 && (!ascii || IsOfKinds(kinds, static_cast<char32_t>(byte), false));
    anyAsciiChosen_ = anyAsciiChosen_ || (ascii && candidate_[byte]);
  }
  scans_ = kinds != 0 && asciiBytesAreCharacters_;
  if (scans_) MakeScanTables();
}

void KindScanner::MakeScanTables() {
  if (!utf8_) {
    // A single-byte set: the bytes of the chosen characters, a byte each.
    const TextEncoding& encoding = rows_.Encoding();
    for (int byte = 0; byte < 256; ++byte) {
      const auto b = static_cast<std::uint8_t>(byte);
      const std::uint8_t* p = &b;
      stopsScan_[byte] = IsOfKinds(kinds_, encoding.DecodeNext(p, &b + 1), false);
    }
  } else {
    for (int byte = 0; byte < 0x80; ++byte) stopsScan_[byte] = candidate_[byte];
    // Ill-formed bytes are found by the UTF-8 check; every byte from 80 on is non-ASCII.
    const bool allHigh = kinds_ & kNonAscii;
    classes_.utf8 = (kinds_ & kInvalid) && !allHigh;
    for (int lead = 0xC2; lead <= 0xF4; ++lead) {
      for (int second = kUTF8Leads[lead].secondLow; second <= kUTF8Leads[lead].secondHigh;
           ++second) {
        const auto [first, last] = CodePointsStartingWith(lead, second);
        if (!allHigh && !AnyOfKindsIn(kinds_, first, last)) continue;
        leadPairs_.set(lead << 8 | second);
        stopsScan_[lead] = true;
      }
    }
    if (allHigh) std::fill(stopsScan_.begin() + 0x80, stopsScan_.end(), true);
  }
  // One class for the bytes of each set of low halves that some high halves share.
  std::array<std::uint16_t, 16> lowsOf{};
  for (int byte = 0; byte < 256; ++byte) {
    if (stopsScan_[byte]) lowsOf[byte >> 4] |= std::uint16_t{1} << (byte & 15);
  }
  std::array<std::uint16_t, 8> classLows{};
  int classes = 0;
  for (int high = 0; high < 16; ++high) {
    if (lowsOf[high] == 0) continue;
    int c = 0;
    while (c < classes && classLows[c] != lowsOf[high]) ++c;
    // Past eight classes, the last takes the rest: it stops the scan at more bytes than it must.
    if (c == classes) classes = std::min(classes + 1, 8);
    c = std::min(c, 7);
    classLows[c] |= lowsOf[high];
    classes_.high[high] |= static_cast<std::uint8_t>(1 << c);
  }
  for (int c = 0; c < classes; ++c) {
    for (int low = 0; low < 16; ++low) {
      if (classLows[c] >> low & 1) classes_.low[low] |= static_cast<std::uint8_t>(1 << c);
    }
  }
}

std::uint64_t KindScanner::StartsIn(RowIndex start, int count) const {
  const std::uint64_t candidates = Candidates(start, count);
  if (candidates == 0) return 0;
  std::uint64_t chosen = 0;
  const std::uint64_t starts = ~rows_.TagMask(start, count) & LowBits(count);
  for (std::uint64_t left = starts & candidates; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    if (ChosenAt(start + i)) chosen |= std::uint64_t{1} << i;
  }
  return chosen;
}

// The UTF-8 check stops at most three bytes from where each ill-formed sequence starts, before
// or after it (after a lead byte from E0 on, a stray continuation byte may show nothing where it
// stands, the byte before it having shown the error): the scan looks `lag` bytes further either
// way, and only takes for clean what lies that far from where it stopped.
RowIndex KindScanner::SkipForward(RowIndex from, RowIndex limit) const {
  if (kinds_ == 0) return limit;
  if (!scans_ || from >= limit) return from;
  const RowIndex lag = classes_.utf8 ? 3 : 0;
  const RowIndex start = from - std::min<RowIndex>(lag, static_cast<RowIndex>(ReadableBefore(from)));
  const RowIndex end = std::min(limit + lag, rows_.BytesEnd());
  const std::uint8_t* bytes = rows_.BytesAt(start);
  const std::size_t before = ReadableBefore(start);
  for (std::size_t offset = 0;;) {
    const auto size = static_cast<std::size_t>(end - start) - offset;
    const ScanStop stop = ScanForward(bytes + offset, size, before + offset, classes_);
    const RowIndex step = start + static_cast<RowIndex>(offset + stop.offset);
    if (stop.illFormed != 0 || stop.classes == 0) {
      // Ill-formed bytes, or the last bytes, too few for a step: the rows look at them.
      return std::clamp(step - lag, from, limit);
    }
    for (std::uint32_t left = stop.classes; left != 0; left &= left - 1) {
      const RowIndex row = step + std::countr_zero(left);
      if (row >= limit) return limit;
      if (row >= from && StopsAt(row)) return row;
    }
    offset += stop.offset + kStep;
  }
}

RowIndex KindScanner::SkipBackward(RowIndex from, RowIndex limit) const {
  if (kinds_ == 0) return limit;
  const RowIndex lag = classes_.utf8 ? 3 : 0;
  // A sequence cut short by the end of the bytes is not seen by the UTF-8 check.
  if (!scans_ || from <= limit || from + lag > rows_.BytesEnd()) return from;
  const std::uint8_t* bytes = rows_.BytesAt(limit);
  const std::size_t before = ReadableBefore(limit);
  for (auto size = static_cast<std::size_t>(from + lag - limit);;) {
    const ScanStop stop = ScanBackward(bytes, size, before, classes_);
    const RowIndex step = limit + static_cast<RowIndex>(stop.offset);
    if (stop.illFormed != 0) return std::min(from, step + kStep + lag);
    if (stop.classes == 0) return std::min(from, step + lag);
    for (std::uint32_t left = stop.classes; left != 0;) {
      const int i = 31 - std::countl_zero(left);
      left &= ~(std::uint32_t{1} << i);
      const RowIndex row = step + i;
      if (row < from && StopsAt(row)) return row + 1;
    }
    size = stop.offset;
  }
}

bool KindScanner::StopsAt(RowIndex row) const {
  const std::uint8_t byte = rows_.ByteAt(row);
  if (!stopsScan_[byte]) return false;
  if (!utf8_ || byte < 0xC0 || (kinds_ & kNonAscii)) return true;
  return row + 1 >= rows_.BytesEnd() || leadPairs_[byte << 8 | rows_.ByteAt(row + 1)];
}

std::size_t KindScanner::ReadableBefore(RowIndex row) const {
  const RowIndex lowest = rows_.FirstRow() == 0 ? 0 : rows_.FirstRow() - ContentRows::kLookBack;
  return static_cast<std::size_t>(row - lowest);
}

bool KindScanner::ChosenAt(RowIndex row) const {
  const std::uint8_t byte = rows_.ByteAt(row);
  // Any character whose first byte is 80 or more is no ASCII one, ill-formed ones included.
  if (asciiBytesAreCharacters_ && byte >= 0x80 && (kinds_ & kNonAscii)) return true;
  const CharacterSpan character = rows_.CharacterStartingAt(row);
  return IsOfKinds(kinds_, character.codePoint, character.invalid, row == 0);
}

std::uint64_t KindScanner::Candidates(RowIndex start, int count) const {
  const std::uint8_t* bytes = rows_.BytesAt(start);
  if (!anyAsciiChosen_ && asciiBytesAreCharacters_) {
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
  for (int i = 0; i < count; ++i) candidates |= std::uint64_t{candidate_[bytes[i]]} << i;
  return candidates;
}

}  // namespace quillet
