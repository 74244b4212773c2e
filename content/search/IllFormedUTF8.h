#pragma once

#include <cstddef>
#include <cstdint>

namespace quillet {

// Where UTF-8 is ill-formed, 64 bytes at a time, without decoding a character: each byte is
// classed by comparisons of whole vectors, and the sequences checked with shifts of the 64-bit
// masks of the classes, as a decoder that makes one U+FFFD of each maximal ill-formed
// subsequence (ICU's) would read them:
// - a lead byte (C2 to F4) starts a sequence that takes the continuation bytes that fit, and is
//   ill-formed when fewer fit than it needs;
// - C0, C1 and F5 to FF are ill-formed alone, and so is a continuation byte (80 to BF) that no
//   lead byte takes.
struct IllFormedBlock {
  std::uint64_t starts = 0;      // bit i: byte i starts an ill-formed sequence
  std::uint64_t strays = 0;      // of those, the continuation bytes that no lead byte takes
  std::uint64_t wellFormed = 0;  // bit i: byte i starts a well-formed character of 2 to 4 bytes
  // What a count of every kind takes from the same bits, for bytes where ill-formed ones are
  // many: bit i where byte i is C0 or more (each starts a character, well-formed or not), and
  // where it is an ASCII control but tab, line feed and carriage return.
  std::uint64_t fromC0 = 0;
  std::uint64_t controls = 0;
};

// Reads [begin, end) 64 bytes at a time; the bytes from `lowest` to `begin` are those before it
// (only the three last count) and from end to `highest` those after it (only the three first
// count). A sequence that `highest` cuts short is ill-formed.
class IllFormedUTF8 {
 public:
  IllFormedUTF8(const std::uint8_t* lowest, const std::uint8_t* begin, const std::uint8_t* end,
                const std::uint8_t* highest);

  // Whether bytes are left to read.
  bool More() const { return next_ < end_; }
  // The next 64 bytes (or those left, the bits past them clear): where the block starts, from
  // `begin` on.
  std::size_t Offset() const { return static_cast<std::size_t>(next_ - begin_); }
  IllFormedBlock Next();

  // Bit masks of the classes of 64 bytes.
  struct Classes {
    std::uint64_t continuation = 0, lead2 = 0, lead3 = 0, lead4 = 0, alone = 0;
    std::uint64_t e0 = 0, ed = 0, f0 = 0, f4 = 0, fromA0 = 0, from90 = 0;
    std::uint64_t controls = 0;  // as in IllFormedBlock
    // Continuation bytes that fit as the second byte of the lead byte before them.
    std::uint64_t fitsSecond = 0;
  };

 private:
  Classes ClassesAt(const std::uint8_t* p) const;

  const std::uint8_t* lowest_;
  const std::uint8_t* begin_;
  const std::uint8_t* end_;
  const std::uint8_t* highest_;
  const std::uint8_t* next_;
  Classes previous_, current_, following_;
};

}  // namespace quillet
