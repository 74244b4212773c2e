#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/output/OutputBuffer.h"
#include "content/output/RowWriter.h"
#include "content/rows/ContentRows.h"

namespace quillet {

// Writes rows of ContentRows as RowWriter does, with a sixth cell after the code point: the
// Unicode name of the row's character ("LATIN SMALL LETTER E WITH ACUTE", "<control-0085>"),
// "invalid: " and the reason for an ill-formed sequence, nothing on a row that continues a
// character. Row by row, for the dumps that ask for names, so that RowWriter stays as fast as it
// is: a row is its start, its position, the cells of its byte, and the rest, which depends only
// on the character and is kept for each code point.
class NamedRowWriter {
 public:
  // `style` must outlive the writer.
  explicit NamedRowWriter(const RowStyle& style);

  // Writes `count` rows of `rows` from `first`, leaving out rows outside FirstRow() to Count().
  void Write(const ContentRows& rows, RowIndex first, RowCount count, OutputBuffer& out);

 private:
  // The row's cells from the character cell on, to its end.
  std::string_view RestOf(const ContentRows& rows, RowIndex row);
  static std::string NameOf(const ContentRows& rows, RowIndex row, const CharacterSpan& character);
  void WriteRest(const ContentRows& rows, RowIndex row, std::string_view name, std::string& rest);

  const RowStyle& style_;
  std::array<std::string, 256> heads_;  // the decimal and hex cells of each byte, with separators
  std::string continuedRest_;
  std::unordered_map<char32_t, std::string> rests_;                 // of well-formed characters
  std::unordered_map<std::string_view, std::string> invalidRests_;  // by the reason
  std::string rest_;  // of the first row, which is not kept
};

}  // namespace quillet
