/*
 * Writes dump rows one at a time: position, byte in decimal and hex, the character cell, its code
 * point, and either its Unicode name or the reason it is invalid, joined by the style's
 * separators. Names come from a bounded cache keyed by code point and are escaped once, when first
 * added.
 */
#include "content/NamedRowWriter.h"

#include <algorithm>

#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// Names kept at most: the code points of any text, while a file of random bytes, which can have
// a million distinct ones, cannot make the cache grow without end.
constexpr std::size_t kKeptNames = std::size_t{1} << 14;

}  // namespace

void NamedRowWriter::Write(const ContentRows& rows, RowIndex first, RowCount count,
                           OutputBuffer& out) {
  if (count <= 0 || first >= rows.Count()) return;
  // Clamps the count so the rows never pass Count(): first 10, count 100 and Count() 50 give an
  // end of 50.
  const RowIndex end = first + std::min(count, rows.Count() - first);
  for (RowIndex row = std::max(first, rows.FirstRow()); row < end; ++row) WriteRow(rows, row, out);
}

void NamedRowWriter::WriteRow(const ContentRows& rows, RowIndex row, OutputBuffer& out) {
  const std::uint8_t byte = rows.ByteAt(row);
  char number[kNumberCellMax];
  const auto cell = [&number](char* end) { return std::string_view(number, end - number); };
  out.Append(style_.rowStart);
  out.Append(cell(WriteDecimal(row, number)));
  out.Append(style_.separators[0]);
  out.Append(cell(WriteDecimal(byte, number)));
  out.Append(style_.separators[1]);
  out.Append(cell(WriteHex(byte, number)));
  out.Append(style_.separators[2]);
  // A continuation row ends after the mark, with no character, code point or name.
  if (rows.Tag(row)) {
    out.Append(style_.separators[3]);
    out.Append(kContinuationMark);
    out.Append(style_.nameSeparator);
    out.Append(style_.continuedRowEnd);
    return;
  }
  // The buffer is reused across rows, so it must be emptied before the character is appended.
  character_.clear();
  const char32_t codePoint = rows.AppendCharacterCell(row, character_);
  AppendEscaped(character_, out);
  out.Append(style_.separators[3]);
  out.Append(cell(WriteHex(codePoint, number)));
  out.Append(style_.nameSeparator);
  const std::string_view invalid = rows.InvalidReason(row);
  if (invalid.empty()) {
    out.Append(NameOf(codePoint));
  } else {
    out.Append("invalid: ");
    AppendEscaped(invalid, out);
  }
  out.Append(style_.rowEnd);
}

void NamedRowWriter::AppendEscaped(std::string_view text, OutputBuffer& out) const {
  AppendEscapedCell(text, [&out](std::string_view piece) { out.Append(piece); }, style_.escapes);
}

const std::string& NamedRowWriter::NameOf(char32_t codePoint) {
  // When full, the whole cache is dropped at once, so it never holds more than kKeptNames entries;
  // a reference returned earlier is valid only until the next call.
  if (names_.size() >= kKeptNames) names_.clear();
  const auto [kept, added] = names_.try_emplace(codePoint);
  // Only a newly added code point looks up and escapes its name.
  if (added) kept->second = EscapedCell(UnicodeName(codePoint), style_.escapes);
  return kept->second;
}

}  // namespace quillet
