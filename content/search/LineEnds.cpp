/*
 * Counts line feeds, carriage returns and carriage-return-then-line-feed pairs in text fed in
 * pieces, in order, as bytes or as UTF-16 units of either byte order. Whether the last character
 * was a carriage return, and any byte left from a split unit, carry over between pieces, so a pair
 * or unit straddling two pieces still counts once.
 */
#include "content/search/LineEnds.h"

#include <algorithm>
#include <cstring>

#include "content/rows/UTF16Units.h"
#include "content/rows/UTF16Units.h"
#include "content/search/ByteLanes.h"
#include "content/search/UTF16Scan.h"
#include "content/search/UTF16Scan.h"

namespace quillet {

LineEndCounter::LineEndCounter(bool utf16, bool lowByteFirst)
    : utf16_(utf16), lowByteFirst_(lowByteFirst) {}

void LineEndCounter::Add(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return;
  if (utf16_) {
    AddUnits(bytes, size);
  } else {
    AddBytes(bytes, size);
  }
}

LineEndCounts LineEndCounter::Counts() const {
  // Each pair was counted in both totals, so it is taken out of each: for CR LF LF CR, 2 feeds, 2
  // returns and 1 pair give 1, 1 and 1.
  return {lineFeeds_ - pairs_, pairs_, carriageReturns_ - pairs_};
}

void LineEndCounter::AddBytes(const std::uint8_t* bytes, std::size_t size) {
  // A pair split across pieces, the last one having ended in a carriage return.
  if (afterCarriageReturn_ && bytes[0] == '\n') ++pairs_;
  // A pair is a carriage return whose next byte, in the piece, is a line feed: looked for only in
  // chunks that have carriage returns, which most text from Unix has none of.
  std::size_t i = 0;
  // Stops while fewer than kByteLanes + 1 bytes remain, so the load at k + 1 below stays inside
  // the piece.
  while (i + kByteLanes < size) {
    ByteLanes lineFeeds{};
    ByteLanes carriageReturns{};
    const std::size_t start = i;
    const std::size_t end = std::min(size - kByteLanes, i + kLaneChunkBytes);
    for (; i < end; i += kByteLanes) {
      ByteLanes lanes;
      std::memcpy(&lanes, bytes + i, kByteLanes);
      // Each comparison is all ones where true: subtracting it counts one.
      lineFeeds -= reinterpret_cast<ByteLanes>(lanes == '\n');
      carriageReturns -= reinterpret_cast<ByteLanes>(lanes == '\r');
    }
    lineFeeds_ += SumOfLanes(lineFeeds);
    const std::uint64_t returns = SumOfLanes(carriageReturns);
    carriageReturns_ += returns;
    if (returns == 0) continue;
    ByteLanes pairs{};
    for (std::size_t k = start; k < end; k += kByteLanes) {
      ByteLanes lanes;
      ByteLanes next;
      std::memcpy(&lanes, bytes + k, kByteLanes);
      std::memcpy(&next, bytes + k + 1, kByteLanes);
      pairs -= reinterpret_cast<ByteLanes>((lanes == '\r') & (next == '\n'));
    }
    pairs_ += SumOfLanes(pairs);
  }
  for (; i < size; ++i) {
    lineFeeds_ += bytes[i] == '\n';
    carriageReturns_ += bytes[i] == '\r';
    pairs_ += bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n';
  }
  // Add never passes an empty piece, so the last byte exists.
  afterCarriageReturn_ = bytes[size - 1] == '\r';
}

void LineEndCounter::AddUnits(const std::uint8_t* bytes, std::size_t size) {
  std::size_t i = 0;
  // A unit that the piece before began.
  if (pendingByte_ >= 0 && size > 0) {
    // The pending byte came first in the stream: it is the low byte when lowByteFirst_ is set.
    const auto first = static_cast<std::uint8_t>(pendingByte_);
    const std::uint16_t unit =
        lowByteFirst_ ? first | bytes[0] << 8 : static_cast<std::uint16_t>(first << 8 | bytes[0]);
    pendingByte_ = -1;
    AddCharacter(unit == '\n', unit == '\r');
    i = 1;
  }
  // The whole units, many at a time.
  const std::size_t units = (size - i) / 2;
  if (units > 0) {
    const std::uint8_t* p = bytes + i;
    const LineEndUnits counted = CountLineEndUnits(p, units, !lowByteFirst_);
    lineFeeds_ += counted.lineFeeds;
    carriageReturns_ += counted.carriageReturns;
    // A return that ended the previous piece pairs with this piece's first whole unit.
    pairs_ += counted.pairs + (afterCarriageReturn_ && UTF16UnitAt(p, !lowByteFirst_) == '\n');
    afterCarriageReturn_ = UTF16UnitAt(p + 2 * (units - 1), !lowByteFirst_) == '\r';
    i += 2 * units;
  }
  // An odd byte left over waits for the next piece to finish its unit.
  if (i < size) pendingByte_ = bytes[i];
}

void LineEndCounter::AddCharacter(bool lineFeed, bool carriageReturn) {
  lineFeeds_ += lineFeed;
  carriageReturns_ += carriageReturn;
  pairs_ += lineFeed && afterCarriageReturn_;
  afterCarriageReturn_ = carriageReturn;
}

}  // namespace quillet
