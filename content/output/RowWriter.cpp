#include "content/output/RowWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>

#include "content/rows/CharacterDescription.h"

namespace quillet {
namespace {

constexpr std::size_t kCopyBlock = RowTailCache::kBlock;
constexpr std::size_t kPreparingBlock = 256;
// No character takes more bytes, and the rows of all of them but one-byte ones are kept in a
// RowTailCache.
constexpr int kLongestCharacter = RowTailCache::kLongestKey;
static_assert(kLongestCharacter == ContentRows::kLookAhead + 1);
// The rows of a mask of TagMask's, and those written as one block: with the rows after them that
// tell how long their last character is, they fit in one mask.
constexpr int kMaskRows = 64;
constexpr int kBlockRows = kMaskRows - kLongestCharacter;
// The rest of the row of a one-byte character, then of a row that continues a character, for
// each byte value.
constexpr std::size_t kContinuedRests = 256;
constexpr std::size_t kPreparedRests = 2 * kContinuedRests;
// One code point in UTF-8.
constexpr std::size_t kCharacterText = 4;
// The character cells of rows kept in a RowTailCache: most characters show no more, and small
// slots keep the cache in the processor's cache.
constexpr std::size_t kKeptCharacterText = 6;
// The code-point cell: U+10FFFF at most.
constexpr std::size_t kCodePointText = 6;

// Copies in whole blocks, so up to a block past the end of `text` is read and written, and at
// least one block is, which spares a branch for the many texts shorter than one.
char* Copy(char* out, std::string_view text) {
  std::memcpy(out, text.data(), kCopyBlock);
  for (std::size_t done = kCopyBlock; done < text.size(); done += kCopyBlock) {
    std::memcpy(out + done, text.data() + done, kCopyBlock);
  }
  return out + text.size();
}

// The start and position of the rows of a run, whose positions differ only in their last digit,
// when they take no more than a vector of the processor: held in it and counted on by one
// addition a row.
class CountedStart {
 public:
  static constexpr std::size_t kLongest = 16;

  // The first row's, which can be read in a whole copy block.
  explicit CountedStart(std::string_view first) : length_(first.size()) {
    // Filled as arrays: an element of a vector chosen at run time would keep it in memory.
    std::array<char, kLongest> bytes;
    std::memcpy(bytes.data(), first.data(), kLongest);
    text_ = std::bit_cast<Vector>(bytes);
    bytes.fill(0);
    bytes[length_ - 1] = 1;
    nextDigit_ = std::bit_cast<Vector>(bytes);
  }
  char* Write(char* out) {
    // One unaligned store of the vector, without taking it out of its register.
    std::memcpy(out, &text_, kLongest);
    text_ += nextDigit_;
    return out + length_;
  }

 private:
  using Vector = char __attribute__((vector_size(kLongest)));
  Vector text_;
  Vector nextDigit_;
  std::size_t length_;
};

// The same for longer ones: every digit but the last copied, then the last.
class CopiedStart {
 public:
  explicit CopiedStart(std::string_view first)
      : allButLastDigit_(first.substr(0, first.size() - 1)), digit_(first.back()) {}
  char* Write(char* out) {
    out = Copy(out, allButLastDigit_);
    *out++ = digit_++;
    return out;
  }

 private:
  std::string_view allButLastDigit_;
  char digit_;
};

// The `count` bytes from `bytes` (up to kMaskRows) widened to 16 bits, sixteen at a time; zeros
// past them.
void WidenBytes(const std::uint8_t* bytes, int count, std::array<std::uint16_t, kMaskRows>& wide) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  using Wide = std::uint16_t __attribute__((vector_size(32)));
  std::array<std::uint8_t, kMaskRows> copy{};
  std::memcpy(copy.data(), bytes, static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < copy.size(); i += 16) {
    Bytes sixteen;
    std::memcpy(&sixteen, copy.data() + i, sizeof sixteen);
    const Wide widened = __builtin_convertvector(sixteen, Wide);
    std::memcpy(wide.data() + i, &widened, sizeof widened);
  }
}

std::size_t Longest(const CellEscapes& texts) {
  std::size_t longest = 0;
  for (const std::string& text : texts) longest = std::max(longest, text.size());
  return longest;
}

}  // namespace

// The start of a row and its position in decimal, counted up instead of divided out for every
// row. Rows go out in runs whose positions differ only in their last digit, which the writer
// counts on itself (CountedStart, CopiedStart): the rest of the text does not change within a run.
class RowWriter::RowStart {
 public:
  RowStart(std::string_view start, std::int64_t position)
      : text_(start.size() + kNumberCellMax + kCopyBlock, '\0'),
        digitsAt_(start.size()),
        position_(position) {
    start.copy(text_.data(), start.size());
    char* digits = text_.data() + digitsAt_;
    length_ = std::to_chars(digits, digits + kNumberCellMax, position).ptr - text_.data();
    last_ = text_[length_ - 1] - '0';
  }

  std::int64_t Position() const { return position_; }
  // The start and the position, which can be read in whole copy blocks.
  std::string_view Text() const { return {text_.data(), length_}; }
  int LastDigit() const { return last_; }
  // Counts `rows` rows on, no further than to the next multiple of ten.
  void Advance(int rows) {
    position_ += rows;
    last_ += rows;
    if (last_ == 10) {
      last_ = 0;
      CarryIntoTens();
    }
    text_[length_ - 1] = static_cast<char>('0' + last_);
  }

 private:
  void CarryIntoTens() {
    for (std::size_t i = length_ - 1; i-- > digitsAt_;) {
      if (text_[i] != '9') {
        ++text_[i];
        return;
      }
      text_[i] = '0';
    }
    // All nines: one digit more, a 1 followed by zeros.
    text_[length_ - 1] = '0';
    text_[digitsAt_] = '1';
    ++length_;
  }

  std::string text_;
  std::size_t digitsAt_;
  std::size_t length_;
  std::int64_t position_;
  int last_;
};

struct RowWriter::Block {
  // A rest written for the block, kept once the block's rows are written: until then, rows of
  // the block may show the text of the place it is kept in.
  struct NewRest {
    std::uint32_t bytes;
    int length;
    std::string_view text;
  };

  explicit Block(std::size_t room) : room(std::make_unique_for_overwrite<char[]>(room)) {}

  // The rests prepared for each byte value, then those of the rows of the block that are not,
  // each at kPreparedRests + its row in the block.
  std::array<std::string_view, kPreparedRests + kBlockRows> rests;
  std::array<std::uint16_t, kMaskRows> choices;  // the rest of each row of the block
  std::unique_ptr<char[]> room;                  // for the rests written for this block
  char* written = nullptr;                       // the end of those written so far
  std::array<NewRest, kBlockRows> toKeep;
  int newRests = 0;
};

RowWriter::RowWriter(const TextEncoding& encoding, const CharacterNames& names,
                     const RowStyle& style)
    : encoding_(encoding),
      stateful_(encoding.Stateful()),
      names_(names),
      style_(style),
      longestEscape_(std::max<std::size_t>(1, Longest(style.escapes))),
      // Two code points: a sequence of some sets maps to two.
      rowEndRoom_(style.separators[3].size() + 2 * kNumberCellMax + style.rowEnd.size() +
                  2 * kCopyBlock) {
  for (char32_t codePoint = 0; codePoint < kEscapableEnd; ++codePoint) {
    const std::string& escape = style.escapes[codePoint];
    if (!escape.empty()) {
      escapes_[codePoint] = Prepare([&](OutputBuffer& out) { out.Append(escape); });
    }
  }
  codePointSeparator_ = Prepare([&](OutputBuffer& out) { out.Append(style.separators[3]); });
  rowEnd_ = Prepare([&](OutputBuffer& out) { out.Append(style.rowEnd); });
  // Copies read whole blocks past the end of a text, also while the rows of the byte values are
  // prepared from the texts above.
  texts_.append(kCopyBlock, '\0');
  std::array<Piece, 256> heads;
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    heads[byte] = Prepare([&](OutputBuffer& out) { WriteHead(byte, out); });
  }
  MeasureRooms(std::ranges::max(heads, {}, &Piece::length).length);
  std::array<Piece, kPreparedRests> rests;
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    rests[byte] = Prepare([&](OutputBuffer& out) { WriteCharacterRest(byte, out); });
    rests[kContinuedRests + byte] =
        Prepare([&](OutputBuffer& out) { WriteContinuedRest(byte, out); });
  }
  texts_.append(kCopyBlock, '\0');
  // The texts are complete, so views of them stay valid.
  const auto view = [this](Piece piece) { return TextOf(piece); };
  std::ranges::transform(heads, heads_.begin(), view);
  tails_.emplace(keptEnd_);
  block_ = std::make_unique<Block>(kBlockRows * tailRoom_);
  std::ranges::transform(rests, block_->rests.begin(), view);
}

RowWriter::~RowWriter() = default;

void RowWriter::WriteCharacterRest(std::uint8_t byte, OutputBuffer& out) const {
  WriteHead(byte, out);
  // A character of this one byte alone, decoded as such.
  const std::uint8_t* p = &byte;
  const char32_t codePoint = encoding_.DecodeNext(p, p + 1);
  std::string cell;
  AppendCharacterCell(codePoint, {}, names_, cell);
  out.Commit(WriteCharacterEnd(cell, {codePoint}, out.Room(tailRoom_)));
}

void RowWriter::WriteContinuedRest(std::uint8_t byte, OutputBuffer& out) const {
  WriteHead(byte, out);
  out.Append(style_.separators[3]);
  out.Append(kContinuationMark);
  out.Append(style_.continuedRowEnd);
}

void RowWriter::MeasureRooms(std::size_t longestHead) {
  // Two names: a sequence of some sets maps to two code points.
  const std::size_t longestCell = std::max(
      {kCharacterText, 2 * names_.LongestName(), kLongestShiftLabel,
       ByteOrderMarkLabel(encoding_, true).size(), ByteOrderMarkLabel(encoding_, false).size()});
  const std::size_t continuedRest = longestHead + style_.separators[3].size() +
                                    kContinuationMark.size() + style_.continuedRowEnd.size();
  tailRoom_ = std::max(continuedRest,
                       longestHead + longestCell * longestEscape_ + kCopyBlock + rowEndRoom_) +
              kCopyBlock;
  keptEnd_ = longestHead + kKeptCharacterText + codePointSeparator_.length + kCodePointText +
             rowEnd_.length;
  longestRow_ = style_.rowStart.size() + kNumberCellMax + tailRoom_ + 2 * kCopyBlock;
}

RowWriter::Piece RowWriter::Prepare(const std::function<void(OutputBuffer&)>& write) {
  const std::size_t offset = texts_.size();
  OutputBuffer out(kPreparingBlock, [this](std::string_view text) { texts_ += text; });
  write(out);
  out.Flush();
  return {offset, texts_.size() - offset};
}

void RowWriter::Write(const ContentRows& rows, RowIndex first, RowCount count, OutputBuffer& out) {
  if (count <= 0 || first >= rows.Count()) return;
  const RowIndex end = first + std::min(count, rows.Count() - first);
  const RowIndex begin = std::max(first, rows.FirstRow());
  if (begin >= end) return;
  if (!position_ || position_->Position() != begin) {
    position_ = std::make_unique<RowStart>(style_.rowStart, begin);
  }
  // Counted so that no row past the last is named: the last can be the largest position.
  for (RowIndex start = begin; start < end;) {
    const int blockRows = static_cast<int>(std::min<RowCount>(kBlockRows, end - start));
    PrepareBlock(rows, start, blockRows, *block_);
    WriteBlock(blockRows, *block_, *position_, out);
    KeepNewRests(*block_);
    start += blockRows;
  }
}

template <typename Start>
inline char* RowWriter::WriteRun(const Block& block, int first, int count, Start start,
                                 char* text) const {
  for (int i = first; i < first + count; ++i) {
    text = start.Write(text);
    text = Copy(text, block.rests[block.choices[i]]);
  }
  return text;
}

void RowWriter::WriteBlock(int count, const Block& block, RowStart& position,
                           OutputBuffer& out) const {
  char* text = out.Room(count * longestRow_);
  for (int i = 0; i < count;) {
    // Rows whose positions differ only in their last digit.
    const int run = std::min(count - i, 10 - position.LastDigit());
    const std::string_view first = position.Text();
    text = first.size() <= CountedStart::kLongest
               ? WriteRun(block, i, run, CountedStart(first), text)
               : WriteRun(block, i, run, CopiedStart(first), text);
    i += run;
    position.Advance(run);
  }
  out.Commit(text);
}

void RowWriter::PrepareBlock(const ContentRows& rows, RowIndex start, int count, Block& block) {
  // With the rows after the block, which tell how long their last characters are.
  const auto lookAhead =
      static_cast<int>(std::min<RowCount>(count + kLongestCharacter - 1, rows.BytesEnd() - start));
  const std::uint64_t continued = rows.TagMask(start, lookAhead);
  const std::uint8_t* bytes = rows.BytesAt(start);
  // The rests of one-byte characters, then those of rows that continue a character.
  WidenBytes(bytes, count, block.choices);
  for (std::uint64_t rows = continued & LowBits(count); rows != 0; rows &= rows - 1) {
    block.choices[std::countr_zero(rows)] += kContinuedRests;
  }
  // Rows that start a character the next row continues, and the first row, which could hold a
  // byte-order mark.
  std::uint64_t longer = ~continued & continued >> 1 & LowBits(count);
  if (start == 0) longer |= 1;
  // In a set with state, the same bytes read as other characters after a shift: every character
  // is written from its row.
  if (stateful_) longer = ~continued & LowBits(count);
  block.written = block.room.get();
  block.newRests = 0;
  for (; longer != 0; longer &= longer - 1) {
    const int i = std::countr_zero(longer);
    const int length = 1 + std::countr_one(continued >> (i + 1));
    block.rests[kPreparedRests + i] = LongerRest(rows, start + i, length, block);
    block.choices[i] = static_cast<std::uint16_t>(kPreparedRests + i);
  }
}

inline std::string_view RowWriter::LongerRest(const ContentRows& rows, RowIndex row, int length,
                                              Block& block) {
  // The first row's may be a byte-order mark's label, which no other row shows.
  const bool keeps = row != 0 && !stateful_;
  const std::uint32_t bytes = keeps ? BytesOf(rows, row, length) : 0;
  if (keeps) {
    const std::string_view kept = tails_->Find(bytes, length);
    if (!kept.empty()) return kept;
  }
  const std::string_view rest = WriteLongerRest(rows, row, block.written);
  block.written += rest.size();
  if (keeps) block.toKeep[block.newRests++] = {bytes, length, rest};
  return rest;
}

std::string_view RowWriter::WriteLongerRest(const ContentRows& rows, RowIndex row,
                                            char* room) const {
  char* end = Copy(room, heads_[rows.ByteAt(row)]);
  std::string cell;
  const CellCodePoints codePoints = rows.AppendCharacterCell(row, cell);
  end = WriteCharacterEnd(cell, codePoints, end);
  return {room, static_cast<std::size_t>(end - room)};
}

void RowWriter::KeepNewRests(const Block& block) {
  for (int i = 0; i < block.newRests; ++i) {
    const Block::NewRest& rest = block.toKeep[i];
    tails_->Store(rest.bytes, rest.length, rest.text);
  }
}

inline std::uint32_t RowWriter::BytesOf(const ContentRows& rows, RowIndex row, int length) {
  const std::uint8_t* bytes = rows.BytesAt(row);
  if (row + kLongestCharacter <= rows.Count()) {
    // All four whatever the length, read at once, then only the character's: a loop of `length`
    // steps would be mispredicted.
    const std::uint32_t four =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
    return four & ~std::uint32_t{0} >> (8 * (kLongestCharacter - length));
  }
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
  return value;
}

inline char* RowWriter::EscapeInto(std::string_view text, char* out) const {
  EscapeCell(
      text, style_.escapes,
      [&out](std::string_view run) {
        std::memcpy(out, run.data(), run.size());
        out += run.size();
      },
      [&](char32_t codePoint) { out = Copy(out, TextOf(escapes_[codePoint])); });
  return out;
}

inline char* RowWriter::WriteRowEnd(CellCodePoints codePoints, char* out) const {
  out = Copy(out, TextOf(codePointSeparator_));
  // Bytes that make no character (an escape sequence, a shift) have no code point.
  if (codePoints.first != kNoCodePoint) out = WriteHex(codePoints.first, out);
  // As the window shows a character of two code points: "304B 309A".
  if (codePoints.second != 0) {
    *out++ = ' ';
    out = WriteHex(codePoints.second, out);
  }
  return Copy(out, TextOf(rowEnd_));
}

inline char* RowWriter::WriteCharacterEnd(std::string_view cell, CellCodePoints codePoints,
                                          char* out) const {
  return WriteRowEnd(codePoints, EscapeInto(cell, out));
}

void RowWriter::WriteHead(std::uint8_t byte, OutputBuffer& out) const {
  char cell[kNumberCellMax];
  out.Append(style_.separators[0]);
  out.Append(std::string_view(cell, WriteDecimal(byte, cell) - cell));
  out.Append(style_.separators[1]);
  out.Append(std::string_view(cell, WriteHex(byte, cell) - cell));
  out.Append(style_.separators[2]);
}

}  // namespace quillet
