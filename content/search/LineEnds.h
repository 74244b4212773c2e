#pragma once

#include <cstddef>
#include <cstdint>

namespace quillet {

// The line ends of a text: line feeds alone, carriage returns followed by a line feed, and
// carriage returns alone.
struct LineEndCounts {
  std::uint64_t lf = 0;
  std::uint64_t crlf = 0;
  std::uint64_t cr = 0;
  friend bool operator==(const LineEndCounts&, const LineEndCounts&) = default;
};

// Counts the line ends of bytes given piece after piece, in order: a carriage return at the end of
// one piece and a line feed at the start of the next are one CRLF. In UTF-16 the line ends are the
// units 000A and 000D; in the other sets, the bytes 0A and 0D, counted sixteen at a time.
class LineEndCounter {
 public:
  // UTF-16 in either byte order, or a set where a line end is one byte.
  LineEndCounter(bool utf16, bool lowByteFirst);

  void Add(const std::uint8_t* bytes, std::size_t size);
  LineEndCounts Counts() const;

 private:
  void AddBytes(const std::uint8_t* bytes, std::size_t size);
  void AddUnits(const std::uint8_t* bytes, std::size_t size);
  // One character: a line feed, a carriage return, or any other.
  void AddCharacter(bool lineFeed, bool carriageReturn);

  bool utf16_;
  bool lowByteFirst_;
  std::uint64_t lineFeeds_ = 0;  // CRLF included
  std::uint64_t carriageReturns_ = 0;  // CRLF included
  std::uint64_t pairs_ = 0;
  bool afterCarriageReturn_ = false;
  // The first byte of a UTF-16 unit whose second byte is in the next piece.
  int pendingByte_ = -1;
};

}  // namespace quillet
