#pragma once

#include <cstdint>
#include <span>

namespace quillet {

// How much of bytes from 80 on read as UTF-8: text in another set seldom makes a well-formed
// sequence of two bytes or more, so a file whose such bytes mostly do is UTF-8, damaged where
// they do not.
struct UTF8Evidence {
  std::int64_t sequences = 0;      // well-formed sequences of two bytes or more
  std::int64_t sequenceBytes = 0;  // the bytes in them
  std::int64_t invalid = 0;        // ill-formed sequences, each counted once as a decoder does
  std::int64_t firstInvalid = -1;  // where the first starts

  bool Valid() const { return invalid == 0; }
  // Well-formed sequences hold at least twice the bytes the ill-formed ones do.
  bool MostlyValid() const;
};

// The evidence in `bytes` (`whole`: they end where the file does, so a sequence their end cuts
// short is ill-formed; else it is left out).
UTF8Evidence UTF8EvidenceOf(std::span<const std::uint8_t> bytes, bool whole);

}  // namespace quillet
