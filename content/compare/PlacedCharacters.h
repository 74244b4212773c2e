#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "content/rows/ContentRows.h"

namespace quillet {

// Where a character lies: its first byte, and its line and column as an editor counts them
// (lines end at LF, CRLF or CR; columns count characters from 1).
struct TextPlace {
  std::int64_t byte = 0;
  std::uint64_t line = 1;
  std::uint64_t column = 1;
  friend bool operator==(const TextPlace&, const TextPlace&) = default;
};

// One character of a file as read in its set: a code point (U+FFFD for ill-formed bytes), where
// it starts and how many bytes it takes. A set that maps some bytes to two code points gives the
// second as a character of no bytes of its own.
struct PlacedCharacter {
  char32_t codePoint = 0;
  TextPlace place;
  std::int64_t length = 0;
  bool invalid = false;
  bool byteOrderMark = false;    // U+FEFF as the file's first character, no character of its text
  std::uint32_t firstBytes = 0;  // up to four of its bytes, the first in the low bits
};

// The rows of a file, slice after slice in order (InputRows::Next, or a whole file's rows once);
// none after the last.
using RowSlices = std::function<std::optional<ContentRows>()>;

// The characters of a file read through its rows, one at a time and in order, in the memory of a
// slice whatever the file's size. Bytes that only change how the next ones read (an escape
// sequence, a shift) are no characters.
class PlacedCharacters {
 public:
  explicit PlacedCharacters(RowSlices slices) : slices_(std::move(slices)) {}

  // The next character, or none at the file's end.
  std::optional<PlacedCharacter> Next();
  // Where the next character would lie: past the last one at the file's end.
  TextPlace Upcoming() const;

 private:
  // The next character of the rows held, or none when they have no more.
  std::optional<PlacedCharacter> NextOfSlice();
  PlacedCharacter Placed(char32_t codePoint, std::int64_t byte, std::int64_t length, bool invalid,
                         std::uint32_t firstBytes);

  RowSlices slices_;
  std::optional<ContentRows> rows_;
  RowIndex row_ = 0;
  std::optional<char32_t> second_;  // of the last character, still to give
  TextPlace place_;                 // of the last character given
  std::int64_t end_ = 0;            // of its bytes
  bool started_ = false;
  bool lineEnded_ = false;  // by a line feed
  bool carriageReturn_ = false;
};

}  // namespace quillet
