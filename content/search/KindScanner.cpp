#include "content/search/KindScanner.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quillet {

KindScanner::KindScanner(const ContentRows& rows, CharacterKinds kinds)
    : rows_(rows),
      kinds_(kinds),
      asciiBytesAreCharacters_(rows.Encoding().GetKind() != TextEncoding::Kind::UTF16) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool ascii = byte < 0x80 && asciiBytesAreCharacters_;
    candidate_[byte] = kinds != 0 && (!ascii || IsOfKinds(kinds, static_cast<char32_t>(byte), false));
    anyAsciiChosen_ = anyAsciiChosen_ || (ascii && candidate_[byte]);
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

RowIndex KindScanner::SkipForward(RowIndex from, RowIndex limit) const {
  if (kinds_ == 0) return limit;
  return from;
}

RowIndex KindScanner::SkipBackward(RowIndex from, RowIndex limit) const {
  if (kinds_ == 0) return limit;
  return from;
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
