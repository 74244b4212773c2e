#include "content/rows/DecodedSequence.h"

namespace quillet {

std::string_view ReasonFor(IllFormed problem) {
  switch (problem) {
    case IllFormed::kNone:
      return {};
    case IllFormed::kStrayContinuation:
      return "a continuation byte without a lead byte";
    case IllFormed::kTruncated:
      return "a truncated sequence";
    case IllFormed::kOverlong:
      return "an overlong form";
    case IllFormed::kSurrogate:
      return "an encoded surrogate";
    case IllFormed::kBeyondUnicode:
      return "beyond U+10FFFF";
    case IllFormed::kNeverUsed:
      return "a byte never used in UTF-8";
    case IllFormed::kHighWithoutLow:
      return "a high surrogate without a low surrogate";
    case IllFormed::kLowWithoutHigh:
      return "a low surrogate without a high surrogate";
    case IllFormed::kLoneFinalByte:
      return "a lone final byte";
  }
  return {};
}

}  // namespace quillet
