#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/memory/LargeArray.h"

namespace quillet {

// One bit per byte of a file: set where the byte continues the character of an earlier byte,
// clear where a character starts. Built in one pass over the bytes; single-byte character sets
// need no pass and use the empty value, in which no byte continues anything.
class ContinuationBits {
 public:
  ContinuationBits() = default;

  // UTF-8 as the list reads it: a byte of 80 or above that starts a character takes the next
  // byte whatever it is, then every following byte in 80 to BF.
  static ContinuationBits ForUTF8(const std::uint8_t* bytes, std::int64_t count);
  // UTF-16: a character takes its unit's second byte; a high surrogate (D800 to DBFF) with all
  // four bytes inside the data takes the next unit too. `bigEndian`: the first byte of a unit is
  // its high byte.
  static ContinuationBits ForUTF16(const std::uint8_t* bytes, std::int64_t count, bool bigEndian);

  bool IsContinuation(std::int64_t position) const {
    return words_ && ((words_[position >> 6] >> (position & 63)) & 1);
  }
  // How many bytes right after `position` continue the character, counting no more than `limit`.
  std::int64_t RunAfter(std::int64_t position, std::int64_t limit) const;

  std::size_t MemoryBytes() const { return words_ ? wordCount_ * sizeof(std::uint64_t) : 0; }

 private:
  // Room for `count` bits, left uninitialised: the pass writes every word.
  explicit ContinuationBits(std::int64_t count);
  // Clears the bits from `position` to the end of the last word, which no byte stands behind.
  void ClearFrom(std::int64_t position);

  LargeArray<std::uint64_t> words_;
  std::size_t wordCount_ = 0;
};

}  // namespace quillet
