#include "content/compare/PlacedCharacters.h"

#include <algorithm>
#include <utility>

namespace quillet {

std::optional<PlacedCharacter> PlacedCharacters::Next() {
  if (second_) {
    const char32_t second = *std::exchange(second_, std::nullopt);
    return Placed(second, place_.byte, 0, false, 0);
  }
  while (true) {
    if (rows_) {
      if (std::optional<PlacedCharacter> next = NextOfSlice()) return next;
    }
    // Rows are not assigned: they go before the next are made, which may reuse their memory.
    rows_.reset();
    std::optional<ContentRows> next = slices_();
    if (!next) return std::nullopt;
    rows_.emplace(std::move(*next));
    // A character of the last slice may end past this one's first row.
    row_ = std::max(row_, rows_->FirstRow());
  }
}

std::optional<PlacedCharacter> PlacedCharacters::NextOfSlice() {
  while (row_ < rows_->Count()) {
    if (rows_->Tag(row_)) {
      ++row_;
      continue;
    }
    const CharacterSpan span = rows_->CharacterStartingAt(row_);
    const RowIndex start = row_;
    row_ += std::max<std::int64_t>(span.length, 1);
    if (span.codePoint == kNoCodePoint) continue;
    if (span.second != 0) second_ = span.second;
    std::uint32_t firstBytes = 0;
    for (std::int64_t i = std::min<std::int64_t>(span.length, 4); i-- > 0;) {
      firstBytes = firstBytes << 8 | rows_->ByteAt(start + i);
    }
    return Placed(span.codePoint, start, span.length, span.invalid, firstBytes);
  }
  return std::nullopt;
}

PlacedCharacter PlacedCharacters::Placed(char32_t codePoint, std::int64_t byte, std::int64_t length,
                                         bool invalid, std::uint32_t firstBytes) {
  TextPlace place = Upcoming();
  // A line feed after a carriage return ends the same line.
  if (carriageReturn_ && codePoint == '\n') place = {end_, place_.line, place_.column + 1};
  place.byte = byte;
  const bool mark = !started_ && byte == 0 && codePoint == 0xFEFF;
  started_ = true;
  place_ = mark ? TextPlace{byte, 1, 0} : place;
  end_ = std::max(end_, byte + length);
  lineEnded_ = codePoint == '\n';
  carriageReturn_ = codePoint == '\r';
  return PlacedCharacter{codePoint, place, length, invalid, mark, firstBytes};
}

TextPlace PlacedCharacters::Upcoming() const {
  if (!started_) return {0, 1, 1};
  // A carriage return ends its line unless a line feed follows it.
  if (lineEnded_ || carriageReturn_) return {end_, place_.line + 1, 1};
  return {end_, place_.line, place_.column + 1};
}

}  // namespace quillet
