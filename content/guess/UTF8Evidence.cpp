/*
 * Scans bytes for UTF-8, skipping ASCII, and counts the well-formed sequences of two bytes or
 * more, the bytes in them and the ill-formed ones, noting where the first ill-formed one starts.
 */
#include "content/guess/UTF8Evidence.h"

#include "content/rows/UTF8Sequences.h"

namespace quillet {

bool UTF8Evidence::MostlyValid() const { return sequences > 0 && sequenceBytes >= 2 * invalid; }

UTF8Evidence UTF8EvidenceOf(std::span<const std::uint8_t> bytes, bool whole) {
  UTF8Evidence evidence;
  const std::uint8_t* start = bytes.data();
  const std::uint8_t* p = start;
  const std::uint8_t* end = p + bytes.size();
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const DecodedSequence sequence = UTF8SequenceAt(p, end);
    // In a partial sample, a sequence cut short by the sample's end counts as neither, and the
    // scan stops there.
    if (sequence.problem == IllFormed::kTruncated && !whole && p + sequence.length == end) break;
    if (sequence.problem == IllFormed::kNone) {
      ++evidence.sequences;
      evidence.sequenceBytes += sequence.length;
    } else {
      if (evidence.invalid++ == 0) evidence.firstInvalid = p - start;
    }
    p += sequence.length;
  }
  return evidence;
}

}  // namespace quillet
