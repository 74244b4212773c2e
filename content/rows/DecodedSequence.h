#pragma once

#include <cstdint>
#include <string_view>

namespace quillet {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Why bytes form no character of their set. UTF-8 input is cut into well-formed sequences and
// maximal ill-formed subparts, UTF-16 input into units, surrogate pairs and unpaired surrogates,
// as decoders that follow the Unicode standard do; each ill-formed piece reads as one U+FFFD.
enum class IllFormed : std::uint8_t {
  kNone,
  kStrayContinuation,  // UTF-8 80 to BF where no lead byte takes it
  kTruncated,          // a UTF-8 lead byte, perhaps with some of its continuation bytes
  kOverlong,           // C0, C1; E0 then 80 to 9F; F0 then 80 to 8F
  kSurrogate,          // ED then A0 to BF
  kBeyondUnicode,      // F5 to F7; F4 then 90 to BF
  kNeverUsed,          // F8 to FF
  kHighWithoutLow,     // a UTF-16 high surrogate not followed by a low one
  kLowWithoutHigh,     // a UTF-16 low surrogate not preceded by a high one
  kLoneFinalByte,      // the last byte of UTF-16 input of odd length
  // Read through a set's converter, as its to-Unicode callback tells:
  kUnassigned,       // a sequence well-formed in the set with no Unicode character
  kIllegalByte,      // a byte that cannot start a character
  kIllegalSequence,  // bytes that form no sequence of the set
  kIrregular,        // a sequence the set's own rules forbid
  kUnknownEscape,    // an escape sequence the set does not know
};

// What a piece of bytes that makes no character but changes how the next ones read (an escape
// sequence, a shift) has for a code point.
inline constexpr char32_t kNoCodePoint = 0x110000;

// A short lower-case phrase for the user, empty for kNone: "a truncated sequence". The reasons
// a converter gives name the set: "unassigned in Shift_JIS". The text lives as long as the
// program.
std::string_view ReasonFor(IllFormed problem, std::string_view setName = {});

// The character that starts at a byte: how many bytes it takes (1 to 4), its code point (U+FFFD
// for ill-formed input) and, for ill-formed input, why.
struct DecodedSequence {
  int length = 1;
  char32_t codePoint = kReplacementCharacter;
  IllFormed problem = IllFormed::kNone;
  // The second code point of a sequence that maps to two (a base and a combining mark); 0 for
  // the others.
  char32_t second = 0;
};

}  // namespace quillet
