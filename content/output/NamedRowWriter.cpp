#include "content/output/NamedRowWriter.h"

#include <algorithm>
#include <cstring>

#include "content/guess/MojibakeRows.h"
#include "content/rows/BidiPairing.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// Rests kept at most: the characters of any text, while a file of random bytes, which can hold a
// million distinct ones, cannot make them grow without end.
constexpr std::size_t kKeptRests = std::size_t{1} << 14;

char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The text from `room` to `end`, where a number was written.
std::string_view Written(const char* room, const char* end) {
  return {room, static_cast<std::size_t>(end - room)};
}

}  // namespace

NamedRowWriter::NamedRowWriter(const RowStyle& style) : style_(style) {
  char room[kNumberCellMax];
  for (int byte = 0; byte < 256; ++byte) {
    heads_[byte].append(style.separators[0]).append(Written(room, WriteDecimal(byte, room)));
    heads_[byte].append(style.separators[1]).append(Written(room, WriteHex(byte, room)));
    heads_[byte].append(style.separators[2]);
  }
  continuedRest_.append(style.separators[3]).append(kContinuationMark);
  continuedRest_.append(style.nameSeparator).append(style.continuedRowEnd);
}

void NamedRowWriter::Write(const ContentRows& rows, RowIndex first, RowCount count,
                           OutputBuffer& out) {
  if (count <= 0 || first >= rows.Count()) return;
  const RowIndex end = first + std::min(count, rows.Count() - first);
  for (RowIndex row = std::max(first, rows.FirstRow()); row < end; ++row) {
    const std::string_view head = heads_[rows.ByteAt(row)];
    const std::string_view rest = rows.Tag(row) ? continuedRest_ : RestOf(rows, row);
    char* text = out.Room(style_.rowStart.size() + kNumberCellMax + head.size() + rest.size());
    text = WriteDecimal(row, Put(text, style_.rowStart));
    out.Commit(Put(Put(text, head), rest));
  }
}

std::string_view NamedRowWriter::RestOf(const ContentRows& rows, RowIndex row) {
  const CharacterSpan character = rows.CharacterStartingAt(row);
  // The first row of a mojibake run, the file's first too, says what it was, which its character
  // alone does not tell.
  if (const Mojibake mojibake = MojibakeAtRow(rows, row); mojibake.Found()) {
    rest_.clear();
    WriteRest(rows, row, NameOf(rows, row, character) + " · " + ExplainMojibake(mojibake), rest_);
    return rest_;
  }
  // The first row may show a byte-order mark's label, which no other row shows; bytes that make
  // no character show labels of their own; a character of two code points is not its first.
  if (row == 0 || character.codePoint == kNoCodePoint || character.second != 0) {
    rest_.clear();
    WriteRest(rows, row, NameOf(rows, row, character), rest_);
    return rest_;
  }
  if (character.invalid) {
    // All read as U+FFFD: the reason alone tells their rests apart.
    const std::string_view reason = rows.InvalidReason(row);
    const auto [kept, added] = invalidRests_.try_emplace(reason);
    if (added) WriteRest(rows, row, NameOf(rows, row, character), kept->second);
    return kept->second;
  }
  // Whether an opener is paired depends on its line: its rest is written each time.
  if (OpensBidiRun(character.codePoint)) {
    rest_.clear();
    WriteRest(rows, row, NameOf(rows, row, character), rest_);
    return rest_;
  }
  if (rests_.size() >= kKeptRests) rests_.clear();
  const auto [kept, added] = rests_.try_emplace(character.codePoint);
  if (added) WriteRest(rows, row, NameOf(rows, row, character), kept->second);
  return kept->second;
}

std::string NamedRowWriter::NameOf(const ContentRows& rows, RowIndex row,
                                   const CharacterSpan& character) {
  if (character.invalid) return "invalid: " + std::string(rows.InvalidReason(row));
  if (character.codePoint == kNoCodePoint) return "no character: changes how the next bytes read";
  const bool unpaired =
      OpensBidiRun(character.codePoint) && IsUnpairedBidi(rows, row).value_or(false);
  const std::string second =
      character.second != 0 ? " + " + UnicodeName(character.second) : std::string();
  return UnicodeName(character.codePoint) + second + (unpaired ? kUnpairedName : "");
}

void NamedRowWriter::WriteRest(const ContentRows& rows, RowIndex row, std::string_view name,
                               std::string& rest) {
  const auto append = [&rest](std::string_view piece) { rest += piece; };
  std::string cell;
  const CellCodePoints codePoints = rows.AppendCharacterCell(row, cell);
  AppendEscapedCell(cell, append, style_.escapes);
  char room[kNumberCellMax];
  rest.append(style_.separators[3]);
  if (codePoints.first != kNoCodePoint)
    rest.append(Written(room, WriteHex(codePoints.first, room)));
  if (codePoints.second != 0) {
    rest.append(" ").append(Written(room, WriteHex(codePoints.second, room)));
  }
  rest.append(style_.nameSeparator);
  AppendEscapedCell(name, append, style_.escapes);
  rest.append(style_.rowEnd);
}

}  // namespace quillet
