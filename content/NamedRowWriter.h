#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "content/ContentRows.h"
#include "content/OutputBuffer.h"
#include "content/RowWriter.h"

namespace quillet {

// Writes rows of ContentRows as RowWriter does, with a sixth cell after the code point: the
// Unicode name of the row's character ("LATIN SMALL LETTER E WITH ACUTE", "<control-0085>"),
// "invalid: " and the reason for an ill-formed sequence, nothing on a row that continues a
// character. Row by row, for the dumps that ask for names; RowWriter stays as fast as it is.
class NamedRowWriter {
 public:
  // `style` must outlive the writer.
  explicit NamedRowWriter(const RowStyle& style) : style_(style) {}

  // Writes `count` rows of `rows` from `first`, leaving out rows outside FirstRow() to Count().
  void Write(const ContentRows& rows, RowIndex first, RowCount count, OutputBuffer& out);

 private:
  void WriteRow(const ContentRows& rows, RowIndex row, OutputBuffer& out);
  void AppendEscaped(std::string_view text, OutputBuffer& out) const;
  // The name cell of a well-formed character, escaped, looked up once per code point.
  const std::string& NameOf(char32_t codePoint);

  const RowStyle& style_;
  std::unordered_map<char32_t, std::string> names_;
  std::string character_;  // the character cell of the row being written
};

}  // namespace quillet
