#include "content/RowWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "content/RowTailCache.h"

namespace quillet {
namespace {

constexpr std::size_t kCopyBlock = RowTailCache::kBlock;
constexpr std::size_t kPreparingBlock = 256;
// Characters of up to this many bytes have their rows kept in a RowTailCache.
constexpr std::int64_t kShortCharacter = 4;
// Each byte decodes to at most one code point, of at most four bytes in UTF-8.
constexpr std::size_t kShortCharacterText = 4 * kShortCharacter;
// The character cells of rows kept in a RowTailCache: most short characters show no more, and
// small slots keep the cache in the processor's cache.
constexpr std::size_t kKeptCharacterText = 6;
// The code-point cell: U+10FFFF at most.
constexpr std::size_t kCodePointText = 6;

// A row position in decimal, counted up digit by digit instead of divided out for every row.
// The last digit is kept apart and written on its own, so the digits in memory change once in
// ten rows: reading them right after a change of one of their bytes stalls the processor.
class DecimalCounter {
 public:
  static constexpr std::size_t kRoom = 24;

  explicit DecimalCounter(std::int64_t value)
      : length_(std::to_chars(digits_, digits_ + kRoom, value).ptr - digits_),
        last_(digits_[length_ - 1] - '0') {}

  // Writes kRoom bytes, of which the digits are kept.
  char* WriteTo(char* out) const {
    std::memcpy(out, digits_, kRoom);
    out[length_ - 1] = static_cast<char>('0' + last_);
    return out + length_;
  }

  void Increment() {
    if (++last_ < 10) return;
    last_ = 0;
    CarryIntoTens();
  }

 private:
  void CarryIntoTens() {
    for (std::size_t i = length_ - 1; i-- > 0;) {
      if (digits_[i] != '9') {
        ++digits_[i];
        return;
      }
      digits_[i] = '0';
    }
    // All nines: one digit more, a 1 followed by zeros.
    digits_[length_ - 1] = '0';
    digits_[0] = '1';
    ++length_;
  }

  char digits_[kRoom] = {};
  std::size_t length_;
  int last_;
};

// Copies in whole blocks, so up to a block past the end of `text` is read and written.
char* Copy(char* out, std::string_view text) {
  for (std::size_t done = 0; done < text.size(); done += kCopyBlock) {
    std::memcpy(out + done, text.data() + done, kCopyBlock);
  }
  return out + text.size();
}

std::size_t Longest(const std::array<std::string, 256>& texts) {
  std::size_t longest = 0;
  for (const std::string& text : texts) longest = std::max(longest, text.size());
  return longest;
}

}  // namespace

RowWriter::RowWriter(const ContentRows& rows, const RowStyle& style)
    : rows_(rows),
      style_(style),
      longestEscape_(std::max<std::size_t>(1, Longest(style.escapes))),
      rowEndRoom_(style.separators[3].size() + kNumberCellMax + style.rowEnd.size() +
                  2 * kCopyBlock) {
  for (int value = 0; value < 256; ++value) {
    const std::string& escape = style.escapes[value];
    if (!escape.empty()) escapes_[value] = Prepare([&](OutputBuffer& out) { out.Append(escape); });
  }
  rowStart_ = Prepare([&](OutputBuffer& out) { out.Append(style.rowStart); });
  codePointSeparator_ = Prepare([&](OutputBuffer& out) { out.Append(style.separators[3]); });
  rowEnd_ = Prepare([&](OutputBuffer& out) { out.Append(style.rowEnd); });
  // Copies read whole blocks past the end of a text, also while the rows of the byte values are
  // prepared from the texts above.
  texts_.append(kCopyBlock, '\0');
  for (int value = 0; value < 256; ++value) PrepareRowsOf(static_cast<std::uint8_t>(value));
  texts_.append(kCopyBlock, '\0');
  MeasureRooms();
}

void RowWriter::PrepareRowsOf(std::uint8_t byte) {
  heads_[byte] = Prepare([&](OutputBuffer& out) { WriteHead(byte, out); });
  characterRows_[byte] = Prepare([&](OutputBuffer& out) {
    WriteHead(byte, out);
    StreamCharacterEnd(
        [&](auto&& append) {
          return AppendCharacterCell(rows_.Encoding(), &byte, &byte + 1, {}, rows_.Names(),
                                     ListRows::kWholeCell, append);
        },
        out);
  });
  continuedRows_[byte] = Prepare([&](OutputBuffer& out) {
    WriteHead(byte, out);
    out.Append(style_.separators[3]);
    out.Append(kContinuationMark);
    out.Append(style_.continuedRowEnd);
  });
}

void RowWriter::MeasureRooms() {
  std::size_t longestHead = 0;
  std::size_t longestRow = 0;
  for (int byte = 0; byte < 256; ++byte) {
    longestHead = std::max(longestHead, heads_[byte].length);
    longestRow = std::max({longestRow, characterRows_[byte].length, continuedRows_[byte].length});
  }
  const std::size_t shortCell =
      std::max(kShortCharacterText, rows_.Names().LongestName()) * longestEscape_ + kCopyBlock;
  tailRoom_ = std::max(longestRow, longestHead + shortCell + rowEndRoom_);
  keptTail_ = longestHead + kKeptCharacterText + codePointSeparator_.length + kCodePointText +
              rowEnd_.length;
  longestRow_ = rowStart_.length + DecimalCounter::kRoom + tailRoom_ + 2 * kCopyBlock;
}

RowWriter::Piece RowWriter::Prepare(const std::function<void(OutputBuffer&)>& write) {
  const std::size_t offset = texts_.size();
  OutputBuffer out(kPreparingBlock, [this](std::string_view text) { texts_ += text; });
  write(out);
  out.Flush();
  return {offset, texts_.size() - offset};
}

void RowWriter::Write(RowIndex first, RowCount count, OutputBuffer& out) const {
  const RowCount total = rows_.Count();
  if (first < 0 || first >= total || count <= 0) return;
  const RowIndex end = first + std::min(count, total - first);
  RowTailCache tails(keptTail_);
  DecimalCounter position(first);
  for (RowIndex row = first; row < end; ++row, position.Increment()) {
    char* text = position.WriteTo(Copy(out.Room(longestRow_), TextOf(rowStart_)));
    const std::uint8_t byte = rows_.ByteAt(row);
    if (rows_.Tag(row)) {
      out.Commit(Copy(text, TextOf(continuedRows_[byte])));
    } else if (row != 0 && ShortLength(row, 1) == 1) {
      out.Commit(Copy(text, TextOf(characterRows_[byte])));
    } else {
      WriteLongerCharacterRow(row, text, tails, out);
    }
  }
}

void RowWriter::WriteLongerCharacterRow(RowIndex row, char* text, RowTailCache& tails,
                                        OutputBuffer& out) const {
  char* head = Copy(text, TextOf(heads_[rows_.ByteAt(row)]));
  const std::int64_t length = row == 0 ? kShortCharacter + 1 : ShortLength(row, kShortCharacter);
  if (length > kShortCharacter) {
    out.Commit(head);
    return StreamCharacterEnd(
        [&](auto&& append) { return rows_.AppendCharacterCell(row, ListRows::kWholeCell, append); },
        out);
  }
  const std::uint64_t key = KeyOf(row, length);
  if (const std::string_view cached = tails.Find(key); !cached.empty()) {
    return out.Commit(Copy(text, cached));
  }
  char* rowEnd = WriteShortCharacterEnd(row, head);
  tails.Store(key, std::string_view(text, rowEnd - text));
  out.Commit(rowEnd);
}

std::uint64_t RowWriter::KeyOf(RowIndex row, std::int64_t length) const {
  std::uint64_t key = static_cast<std::uint64_t>(length) << 32;
  for (std::int64_t i = 0; i < length; ++i) key |= std::uint64_t{rows_.ByteAt(row + i)} << (8 * i);
  return key;
}

void RowWriter::WriteHead(std::uint8_t byte, OutputBuffer& out) const {
  char cell[kNumberCellMax];
  out.Append(style_.separators[0]);
  out.Append(std::string_view(cell, WriteDecimal(byte, cell) - cell));
  out.Append(style_.separators[1]);
  out.Append(std::string_view(cell, WriteHex(byte, cell) - cell));
  out.Append(style_.separators[2]);
}

template <typename Cell>
void RowWriter::StreamCharacterEnd(Cell&& cell, OutputBuffer& out) const {
  const char32_t codePoint = cell([&](std::string_view piece) {
    out.Commit(EscapeInto(piece, out.Room(piece.size() * longestEscape_ + kCopyBlock)));
  });
  out.Commit(WriteRowEnd(codePoint, out.Room(rowEndRoom_)));
}

char* RowWriter::WriteShortCharacterEnd(RowIndex row, char* out) const {
  const char32_t codePoint = rows_.AppendCharacterCell(
      row, ListRows::kWholeCell, [&](std::string_view piece) { out = EscapeInto(piece, out); });
  return WriteRowEnd(codePoint, out);
}

char* RowWriter::EscapeInto(std::string_view text, char* out) const {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (style_.escapes[byte].empty()) {
      *out++ = c;
    } else {
      out = Copy(out, TextOf(escapes_[byte]));
    }
  }
  return out;
}

char* RowWriter::WriteRowEnd(char32_t codePoint, char* out) const {
  return Copy(WriteHex(codePoint, Copy(out, TextOf(codePointSeparator_))), TextOf(rowEnd_));
}

}  // namespace quillet
