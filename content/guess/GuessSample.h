#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "content/rows/ContentRows.h"

namespace quillet {

// The bytes a guess of the character set reads, gathered as a file is read from start to end:
// its first 64 KiB, and past them, while they hold little to tell by, the lines that hold bytes
// from 80 on, up to 64 KiB more. A file of text whose few accented letters come late is guessed
// by them, and a file of any size by a sample of bounded size.
class GuessSample {
 public:
  static constexpr std::size_t kHead = std::size_t{64} << 10;

  // The next bytes of the file.
  void Add(std::span<const std::uint8_t> bytes);
  // Says the file ended with the last bytes added.
  void End();

  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
  }
  // Whether the sample is the whole file, so that a sequence its end cuts short is ill-formed.
  bool Whole() const { return ended_ && !skipped_; }
  // Whether the sample takes no more bytes: it holds enough from 80 on, or all it may hold.
  bool Full() const;

 private:
  void AddLine(std::span<const std::uint8_t> line);
  void KeepLine();

  std::string bytes_;
  std::string line_;      // of the lines past the head, the one being read
  std::size_t high_ = 0;  // bytes from 80 on in the sample
  bool lineHigh_ = false;
  bool lineTooLong_ = false;  // past the head, the line being read, which is passed over
  bool skipped_ = false;
  bool ended_ = false;
};

// The lines of `bytes` that hold a byte from 80 on, in order, up to `most` bytes of them (a line
// that would pass it is left out, but one first line is cut to it): where readings of the bytes in
// different sets differ. No character of a set the guess weighs lies across a line feed, whose
// byte none of them uses inside a character.
std::string LinesWithHighBytes(std::span<const std::uint8_t> bytes, std::size_t most);

// Adds the bytes of rows [from, to) of `rows` to `sample`: a file's rows in order, a range at a
// time.
void AddRowsToSample(const ContentRows& rows, RowIndex from, RowIndex to, GuessSample& sample);

}  // namespace quillet
