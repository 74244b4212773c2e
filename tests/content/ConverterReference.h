#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "content/rows/ContentRows.h"
#include "content/search/KindCounts.h"

namespace quillet::testing {

// The bytes [from, to) that ICU took for one character, or for one piece it could not read;
// in a set with state, bytes before the character that made none (escape sequences, shifts)
// come with it.
struct Span {
  std::int64_t from;
  std::int64_t to;
  char32_t codePoint;
  char32_t second;
  bool invalid;
  // In a set with state, where the character itself starts, past the bytes before it that make
  // none: the offset ICU gives its first code point, read with the converter's state at `from`.
  std::int64_t first;
};

// ICU's reading of `bytes` from their start, a character at a time (ucnv_getNextUChar), stopping
// at each piece it cannot read.
std::vector<Span> ReadOneByOne(const std::string& bytes, const TextEncoding& encoding);

// Each held row of `rows` within each span: the span's last piece is its character, starting
// where the span starts (but for bytes that make no character before it, in a set with state);
// every row continues the piece it lies in.
void ExpectRowsAsRead(const ContentRows& rows, const std::vector<Span>& spans,
                      const std::string& where);
// The same for the held rows in [from, to) alone.
void ExpectRowsAsRead(const ContentRows& rows, const std::vector<Span>& spans,
                      const std::string& where, RowIndex from, RowIndex to);

// The counts of `bytes` counted in ranges of random lengths up to `longest`, each over rows made
// afresh, as End and Go to start them.
KindCounts CountedInRanges(const std::string& bytes, const TextEncoding& encoding,
                           const SpaceNames& names, std::mt19937& random, RowCount longest);
// The counts of `bytes` counted in slices of random lengths up to `longest` that go on where the
// one before stopped, as quillet-dump reads them.
KindCounts CountedInSlices(const std::string& bytes, const TextEncoding& encoding,
                           const SpaceNames& names, std::mt19937& random, std::int64_t longest);

// Real text (excerpts of translated tutorials in Japanese, Chinese, Korean and Russian) in
// `encoding`, characters the set lacks written as its substitute, repeated to at least
// `bytes` bytes, with random bytes planted every few hundred bytes unless `planted` is false.
std::string TextIn(const TextEncoding& encoding, std::mt19937& random, std::size_t bytes = 0,
                   bool planted = true);

}  // namespace quillet::testing
