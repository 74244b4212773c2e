#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/text/TextEncoding.h"

namespace quillet {

// What one call read of a run of bytes: UTF-16 units, for each the byte where its character
// starts (a character of two units, or of two code points, gives each the same one), and which
// units stand for bytes the converter could not read.
struct UnitsRead {
  std::span<const char16_t> units;
  std::span<const std::int32_t> starts;    // from the run's first byte, in order
  std::span<const std::uint32_t> invalid;  // indices of units, each a U+FFFD, in order
  // The bytes whose characters are in `units`: a character cut by the run's end is left out, to
  // be read whole from its first byte.
  std::int64_t consumed = 0;
};

// Reads the bytes of a set without state to UTF-16 through its ICU converter, a big run a call,
// each call going on from the one before: for passes over every character that want the
// characters alone, not how their bytes group (see ConverterPieces.h for that). Its characters
// start where the pieces that PieceReader reads from the same place start, and each piece that
// makes no character is one U+FFFD.
class ConvertedUnits {
 public:
  // The most bytes one call reads.
  static constexpr std::int64_t kMostBytes = 16 << 10;

  // Requires a set of Kind::Converter without state.
  explicit ConvertedUnits(const TextEncoding& encoding);
  ~ConvertedUnits();
  ConvertedUnits(const ConvertedUnits&) = delete;
  ConvertedUnits& operator=(const ConvertedUnits&) = delete;

  // The bytes [begin, end), at most kMostBytes: those after the bytes the last call consumed, or
  // at first bytes that start where a piece does. With `last` the bytes end there, and a
  // character cut short is a piece that makes no character. Valid until the next call.
  UnitsRead Read(const std::uint8_t* begin, const std::uint8_t* end, bool last);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The UTF-16 units ICU's converter for `encoding` makes of `bytes`, as the plain conversion every
// program makes, without offsets or callbacks: a measure for the benchmarks.
std::int64_t UnitsOfPlainConversion(const TextEncoding& encoding,
                                    std::span<const std::uint8_t> bytes);

}  // namespace quillet
