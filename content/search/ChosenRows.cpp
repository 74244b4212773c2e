#include "content/search/ChosenRows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quillet {

ChosenRows::ChosenRows(const ContentRows& rows, CharacterKinds kinds, RowIndex first)
    : rows_(rows),
      kinds_(kinds),
      asciiBytesAreCharacters_(rows.Encoding().GetKind() != TextEncoding::Kind::UTF16),
      next_(std::max(first, rows.FirstRow())),
      blockStart_(next_) {
  for (int byte = 0; byte < 256; ++byte) {
    const bool ascii = byte < 0x80 && asciiBytesAreCharacters_;
    candidate_[byte] = !ascii || IsOfKinds(kinds, static_cast<char32_t>(byte), false);
    anyAsciiChosen_ = anyAsciiChosen_ || (ascii && candidate_[byte]);
  }
  // The search may start inside a character.
  if (next_ < rows.Count() && rows.Tag(next_)) {
    const CharacterSpan character = rows.CharacterAt(next_);
    carried_ = IsOfKinds(kinds, character.codePoint, character.invalid);
  }
}

RowRun ChosenRows::Next() {
  const RowIndex end = rows_.Count();
  RowIndex first = next_;
  for (;; first = blockStart_ + blockRows_) {
    if (first >= end) {
      next_ = end;
      return {end, 0};
    }
    ReadBlockOf(first);
    const std::uint64_t ahead = blockChosen_ >> (first - blockStart_);
    if (ahead != 0) {
      first += std::countr_zero(ahead);
      break;
    }
  }
  RowIndex last = first;
  for (;;) {
    ReadBlockOf(last);
    const auto offset = static_cast<int>(last - blockStart_);
    last += std::countr_one(blockChosen_ >> offset);
    if (last < blockStart_ + blockRows_ || last >= end) break;
  }
  next_ = last;
  return {first, last - first};
}

void ChosenRows::ReadBlockOf(RowIndex row) {
  while (row >= blockStart_ + blockRows_) {
    blockStart_ += blockRows_;
    blockRows_ = static_cast<int>(std::min<RowCount>(kBlockRows, rows_.Count() - blockStart_));
    blockChosen_ = ChosenIn(blockStart_, blockRows_, carried_);
  }
}

std::uint64_t ChosenRows::ChosenIn(RowIndex start, int count, bool& carried) const {
  const std::uint64_t candidates = Candidates(start, count);
  if (candidates == 0) {
    // ASCII characters of no chosen kind, one a row.
    carried = false;
    return 0;
  }
  const std::uint64_t continued = rows_.TagMask(start, count);
  const std::uint64_t starts = ~continued & LowBits(count);
  // The rows before the first start continue the character carried over.
  std::uint64_t chosen = carried ? LowBits(std::countr_zero(starts)) : 0;
  for (std::uint64_t left = starts & candidates; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    if (!ChosenAt(start + i)) continue;
    const int length = 1 + (i + 1 < 64 ? std::countr_one(continued >> (i + 1)) : 0);
    chosen |= LowBits(i + length) & ~LowBits(i);
  }
  if (starts != 0) carried = (chosen >> (63 - std::countl_zero(starts)) & 1) != 0;
  return chosen & LowBits(count);
}

std::uint64_t ChosenRows::Candidates(RowIndex start, int count) const {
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

bool ChosenRows::ChosenAt(RowIndex row) const {
  const std::uint8_t byte = rows_.ByteAt(row);
  // Any character whose first byte is 80 or more is no ASCII one, ill-formed ones included.
  if (asciiBytesAreCharacters_ && byte >= 0x80 && (kinds_ & kNonAscii)) return true;
  const CharacterSpan character = rows_.CharacterStartingAt(row);
  return IsOfKinds(kinds_, character.codePoint, character.invalid);
}

}  // namespace quillet
