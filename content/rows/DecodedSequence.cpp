#include "content/rows/DecodedSequence.h"

#include <map>
#include <mutex>
#include <string>

namespace quillet {
namespace {

// "unassigned in Shift_JIS": made once for each set and reason, and kept, so that callers may
// hold on to it as they hold on to the fixed phrases.
std::string_view ConverterReason(std::string_view phrase, std::string_view setName) {
  // Never destroyed: a count or a find still running on its thread as the program exits goes on
  // using them.
  static std::mutex& mutex = *new std::mutex;
  static auto& made = *new std::map<std::string, std::string, std::less<>>;
  std::string reason(phrase);
  reason += setName;
  const std::lock_guard lock(mutex);
  const auto found = made.find(reason);
  if (found != made.end()) return found->second;
  return made.emplace(reason, reason).first->second;
}

}  // namespace

std::string_view ReasonFor(IllFormed problem, std::string_view setName) {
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
    case IllFormed::kUnassigned:
      return ConverterReason("unassigned in ", setName);
    case IllFormed::kIllegalByte:
      return ConverterReason("a byte that cannot start a character in ", setName);
    case IllFormed::kIllegalSequence:
      return ConverterReason("an illegal sequence in ", setName);
    case IllFormed::kIrregular:
      return ConverterReason("an irregular sequence in ", setName);
    case IllFormed::kUnknownEscape:
      return ConverterReason("an escape sequence unknown in ", setName);
  }
  return {};
}

}  // namespace quillet
