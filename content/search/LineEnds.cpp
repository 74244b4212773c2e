#include "content/search/LineEnds.h"

#include <algorithm>
#include <cstring>

#include "content/search/ByteLanes.h"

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
  return {lineFeeds_ - pairs_, pairs_, carriageReturns_ - pairs_};
}

void LineEndCounter::AddBytes(const std::uint8_t* bytes, std::size_t size) {
  if (afterCarriageReturn_ && bytes[0] == '\n') ++pairs_;
  // A pair is a carriage return whose next byte, in the piece, is a line feed: looked for only in
  // chunks that have carriage returns, which most text from Unix has none of.
  std::size_t i = 0;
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
  afterCarriageReturn_ = bytes[size - 1] == '\r';
}

void LineEndCounter::AddUnits(const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (pendingByte_ < 0) {
      pendingByte_ = bytes[i];
      continue;
    }
    const auto first = static_cast<std::uint8_t>(pendingByte_);
    const std::uint16_t unit =
        lowByteFirst_ ? first | bytes[i] << 8 : static_cast<std::uint16_t>(first << 8 | bytes[i]);
    pendingByte_ = -1;
    AddCharacter(unit == '\n', unit == '\r');
  }
}

void LineEndCounter::AddCharacter(bool lineFeed, bool carriageReturn) {
  lineFeeds_ += lineFeed;
  carriageReturns_ += carriageReturn;
  pairs_ += lineFeed && afterCarriageReturn_;
  afterCarriageReturn_ = carriageReturn;
}

}  // namespace quillet
