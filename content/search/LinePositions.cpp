#include "content/search/LinePositions.h"

#include <bit>
#include <cstring>
#include <optional>

#include "content/rows/CellFormat.h"

namespace quillet {
namespace {

// The last byte `value` in [from, to) of `rows`, a byte set's.
std::optional<RowIndex> LastByte(const ContentRows& rows, RowIndex from, RowIndex to,
                                 std::uint8_t value) {
  if (from >= to) return std::nullopt;
  const void* found = ::memrchr(rows.BytesAt(from), value, static_cast<std::size_t>(to - from));
  if (found == nullptr) return std::nullopt;
  return from + (static_cast<const std::uint8_t*>(found) - rows.BytesAt(from));
}

// The UTF-16 unit at `row`, an even one: CR and LF are units of their own, never in a pair.
std::uint16_t UnitAt(const ContentRows& rows, RowIndex row) {
  const std::uint8_t first = rows.ByteAt(row);
  const std::uint8_t second = rows.ByteAt(row + 1);
  return rows.BigEndian() ? static_cast<std::uint16_t>(first << 8 | second)
                          : static_cast<std::uint16_t>(second << 8 | first);
}

// Whether any of the `count` bytes from `p` is from 80 to BF, a byte that may continue a UTF-8
// character: where none is, each byte starts one, whatever comes before.
bool AnyUTF8Trail(const std::uint8_t* p, int count) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    if ((word & ~(word << 1) & kHighBits) != 0) return true;
  }
  for (; i < count; ++i) {
    if ((p[i] & 0xC0) == 0x80) return true;
  }
  return false;
}

}  // namespace

LineCounter::LineCounter(const TextEncoding& encoding, bool lowByteFirst)
    : utf16_(encoding.GetKind() == TextEncoding::Kind::UTF16), ends_(utf16_, lowByteFirst) {}

LinePosition LineCounter::At(const ContentRows& rows, RowIndex row) {
  PassTo(rows, row);
  const LineEndCounts counts = ends_.Counts();
  LinePosition position{1 + counts.lf + counts.crlf + counts.cr, column_};
  // A CR just before the row was counted alone; with the LF of the row it is one line end, which
  // ends the row's line after the row.
  if (row > 0 && row < rows.BytesEnd() && LineFeedAt(rows, row)) {
    const RowIndex before = utf16_ ? row - 2 : row - 1;
    if (before >= 0 && (utf16_ ? UnitAt(rows, before) : rows.ByteAt(before)) == '\r') {
      --position.line;
    }
  }
  return position;
}

void LineCounter::PassTo(const ContentRows& rows, RowIndex row) {
  if (row <= counted_) return;
  // In UTF-16 only whole units go to the line-end count, the last one's byte after it held back.
  const RowIndex fedTo = utf16_ ? row - (row - fed_) % 2 : row;
  if (fedTo > fed_) {
    ends_.Add(rows.BytesAt(fed_), static_cast<std::size_t>(fedTo - fed_));
    fed_ = fedTo;
  }
  if (const std::optional<RowIndex> lineStart = LastLineStart(rows, counted_, row)) {
    column_ = 1 + CharactersIn(rows, *lineStart, row);
  } else {
    column_ += CharactersIn(rows, counted_, row);
  }
  counted_ = row;
}

bool LineCounter::LineFeedAt(const ContentRows& rows, RowIndex row) const {
  if (!utf16_) return rows.ByteAt(row) == '\n';
  return row % 2 == 0 && row + 1 < rows.BytesEnd() && UnitAt(rows, row) == '\n';
}

std::optional<RowIndex> LineCounter::LastLineStart(const ContentRows& rows, RowIndex from,
                                                   RowIndex to) const {
  // A CR at the end whose LF comes next ends its line only with the LF: look before it.
  const bool pendingReturn = to < rows.BytesEnd() && LineFeedAt(rows, to);
  if (!utf16_) {
    const std::optional<RowIndex> feed = LastByte(rows, from, to, '\n');
    std::optional<RowIndex> ret = LastByte(rows, from, to, '\r');
    if (ret && pendingReturn && *ret == to - 1) ret = LastByte(rows, from, to - 1, '\r');
    const std::optional<RowIndex> last = !feed ? ret : !ret ? feed : std::max(*feed, *ret);
    if (!last) return std::nullopt;
    return *last + 1;
  }
  // Units start at even positions; one that ends in (from, to] lies in the range.
  for (RowIndex row = (to - 2) & ~RowIndex{1}; row + 2 > from; row -= 2) {
    const std::uint16_t unit = UnitAt(rows, row);
    if (unit == '\n' || (unit == '\r' && !(pendingReturn && row + 2 == to))) return row + 2;
  }
  return std::nullopt;
}

std::uint64_t LineCounter::CharactersIn(const ContentRows& rows, RowIndex from, RowIndex to) {
  if (rows.Encoding().GetKind() == TextEncoding::Kind::SingleByte) {
    return static_cast<std::uint64_t>(to - from);
  }
  const bool utf8 = rows.Encoding().GetKind() == TextEncoding::Kind::UTF8;
  std::uint64_t characters = 0;
  for (RowIndex start = from; start < to; start += 64) {
    const int count = static_cast<int>(std::min<RowIndex>(64, to - start));
    if (utf8 && !AnyUTF8Trail(rows.BytesAt(start), count)) {
      characters += static_cast<std::uint64_t>(count);
    } else {
      characters += std::popcount(~rows.TagMask(start, count) & LowBits(count));
    }
  }
  // Escape sequences and shifts change how the bytes after them read; they are no characters of
  // the text, which an editor's column counts.
  if (rows.Encoding().Stateful()) {
    for (RowIndex row = from; row < to; ++row) {
      characters -= !rows.Tag(row) && rows.CharacterStartingAt(row).codePoint == kNoCodePoint;
    }
  }
  // The mark that starts a file tells its set; the text begins after it.
  if (from == 0 && characters > 0) {
    const CharacterSpan first = rows.CharacterStartingAt(0);
    if (!first.invalid && first.codePoint == kByteOrderMarkCharacter) --characters;
  }
  return characters;
}

}  // namespace quillet
