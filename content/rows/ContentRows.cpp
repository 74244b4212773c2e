/*
 * Turns a slice of file bytes into one row per byte. Each row shows the byte's position and its
 * decimal and hex values, and the row where a character starts also shows the character and its
 * code points. SequenceAt decodes by the encoding's kind: UTF-8, UTF-16, a single-byte set, or a
 * shared ConverterCharacters. StartOf, CharacterAt and the cell, tooltip, speech and copy methods
 * all build on SequenceAt. The constructor fixes the shown window, first_ to end_, inside the held
 * bytes. WhileArriving and Paced copy the rows and swap in another converter.
 */
#include "content/rows/ContentRows.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

#include "content/guess/MojibakeRows.h"
#include "content/rows/BidiPairing.h"
#include "content/rows/CellEscaping.h"
#include "content/rows/CharacterDescription.h"
#include "content/rows/TypedPosition.h"

namespace quillet {
namespace {

Text Cell(const char* begin, const char* end) { return Text(std::string_view(begin, end - begin)); }

}  // namespace

FileSlice FileSlice::Whole(Text data) {
  // Only a file whose first two bytes are FF FE is read low byte first; any other start, including
  // one shorter than two bytes, is read high byte first.
  const bool lowByteFirst =
      data.ByteCount() >= 2 && data.ByteData()[0] == 0xFF && data.ByteData()[1] == 0xFE;
  return {std::move(data), 0, true, lowByteFirst};
}

ContentRows::ContentRows(Text data, const TextEncoding& encoding, SpaceNames names)
    : ContentRows(FileSlice::Whole(std::move(data)), encoding, std::move(names)) {}

// A slice starting at byte 0 shows rows from 0; a later slice starts kLookBack bytes past its
// base, or at its firstRow if that is further. Unless the slice reaches the file's end, end_ stops
// the larger of kLookAhead and kindLookAhead bytes short of heldEnd_, and it never falls below
// first_.
ContentRows::ContentRows(FileSlice slice, const TextEncoding& encoding, SpaceNames names,
                         std::optional<ReadingStart> start)
    : data_(std::move(slice.bytes)),
      bytes_(data_.ByteData()),
      base_(slice.base),
      heldEnd_(slice.base + data_.ByteCount()),
      first_(std::max(slice.base == 0 ? 0 : slice.base + kLookBack, slice.firstRow)),
      end_(std::max(first_, slice.reachesEnd
                                ? heldEnd_
                                : heldEnd_ - std::max(kLookAhead, slice.kindLookAhead))),
      reachesEnd_(slice.reachesEnd),
      encoding_(encoding),
      kind_(encoding.GetKind()),
      names_(names),
      // UTF-16 without a byte-order mark is read high byte first.
      bigEndian_(!slice.lowByteFirst),
      markLabel_(ByteOrderMarkLabel(encoding, bigEndian_)) {
  // Only a converter set needs more setup; the other kinds return here.
  if (kind_ != TextEncoding::Kind::Converter) {
    // Rows of a stream that has nothing more for now go out up to its last whole character.
    if (slice.settled && !slice.reachesEnd) end_ = std::max(end_, SettledEnd());
    return;
  }
  // The converter decodes the held bytes itself. Then first_ moves up to where the converter knows
  // its pieces, and end_ is kept at or past first_.
  converter_ = std::make_shared<const ConverterCharacters>(encoding, bytes_, base_, heldEnd_,
                                                           slice.reachesEnd, std::move(start));
  first_ = std::max(first_, converter_->KnownFrom());
  end_ = std::max(first_, end_);
  // This must follow setting converter_, because SettledEnd then asks the converter instead of
  // decoding byte by byte.
  if (slice.settled && !slice.reachesEnd) end_ = std::max(end_, SettledEnd());
}

std::shared_ptr<const ContentRows> ContentRows::WhileArriving(ArrivedRun arrived) const {
  auto rows = std::make_shared<ContentRows>(*this);
  if (converter_) {
    // Only a converter set gets a new converter, built over the same bytes with the run that
    // arrived. That converter counts as reaching the end only when end_ already equals heldEnd_.
    auto arriving = std::make_shared<const ConverterCharacters>(
        encoding_, bytes_, base_, heldEnd_, end_ == heldEnd_, std::nullopt, std::move(arrived));
    // The interface reads them: in a set with state, it never reads far (see Paced).
    rows->converter_ = encoding_.Stateful() ? arriving->Paced() : std::move(arriving);
  }
  return rows;
}

std::shared_ptr<const ContentRows> ContentRows::Paced() const {
  auto rows = std::make_shared<ContentRows>(*this);
  // Only a stateful converter set is paced; other rows come back as an unchanged copy.
  if (converter_ && encoding_.Stateful()) rows->converter_ = converter_->Paced();
  return rows;
}

Text ContentRows::CellText(RowIndex row, int column, std::size_t /*maxCharacters*/) const {
  // A row that Holds rejects gives an empty cell in every column.
  if (!Holds(row)) return {};
  char text[kNumberCellMax];
  switch (column) {
    case kPosition:
      return PositionCell(row);
    case kDecimal:
      return Cell(text, WriteDecimal(ByteAt(row), text));
    case kHex:
      return Cell(text, WriteHex(ByteAt(row), text));
    case kCharacter: {
      if (Continues(row)) return {};
      std::string cell;
      AppendCharacterCell(row, cell);
      return Text(cell);
    }
    case kCodePoint: {
      if (Continues(row)) return Text(kContinuationMark);
      const DecodedSequence sequence = SequenceAt(row);
      // Shift bytes have no code point, so their code-point cell stays empty.
      if (sequence.codePoint == kNoCodePoint) return {};
      char* end = WriteHex(sequence.codePoint, text);
      // A second code point follows the first after a space, each padded to an even number of
      // digits: U+0045 with U+0301 gives "45 0301".
      if (sequence.second == 0) return Cell(text, end);
      std::string cell(text, end);
      cell += ' ';
      // The first digits are already copied into cell, so text can be overwritten by the second
      // code point.
      return Text(cell.append(text, WriteHex(sequence.second, text)));
    }
    default:
      return {};
  }
}

Text ContentRows::CopiedText(RowIndex row) const {
  if (!Holds(row)) return {};
  std::string line;
  const auto append = [&line](std::string_view piece) { line += piece; };
  for (int column = 0; column < kColumnCount; ++column) {
    // Cells are joined by tabs and each is escaped with TsvEscapes, so the copied row stays a
    // single line of tab-separated values.
    if (column > 0) line += '\t';
    AppendEscapedCell(CellText(row, column).Bytes(), append);
  }
  return Text(line);
}

// Positions are plain decimal numbers without leading zeros, one for each row in order, so the
// first position that starts with some digits is the number they make, if the file has that row.
// As Go to reads it, but for a decimal with a leading zero: typed in the list, "07" is the 0 of
// one position and the 7 of the next, typed too soon after it.
RowIndex ContentRows::RowStartingWith(std::string_view typed, RowIndex first, RowIndex end) {
  // A second character of x or X marks hexadecimal, as in "0x1F", and its leading zero is then
  // allowed.
  const bool hex = typed.size() > 1 && (typed[1] == 'x' || typed[1] == 'X');
  // A decimal of more than one digit that starts with zero finds no row: "07" gives -1, while "0"
  // alone may find row 0.
  if (typed.size() > 1 && typed.front() == '0' && !hex) return -1;
  // Text holding a space finds no row.
  if (typed.find(' ') != typed.npos) return -1;
  const auto position = PositionOf(typed, DigitGroupSeparator().Bytes());
  // A value above INT64_MAX also gives -1, so the cast below keeps the value unchanged.
  if (!position || *position > static_cast<std::uint64_t>(INT64_MAX)) return -1;
  const auto row = static_cast<RowIndex>(*position);
  // A row outside first to end, end excluded, gives -1 as well.
  return row >= first && row < end ? row : -1;
}

Text ContentRows::PositionCell(RowIndex row) {
  char text[kNumberCellMax];
  return Cell(text, WriteDecimal(row, text));
}

Text ContentRows::CellTooltip(RowIndex row, int column) const {
  // Only the character and code-point columns have tooltips.
  if (column != kCharacter && column != kCodePoint) return {};
  const CharacterSpan character = CharacterAt(row);
  // A row that is not held gives an empty span, and so no tooltip.
  if (character.length == 0) return {};
  const std::span bytes(BytesAt(character.first), static_cast<std::size_t>(character.length));
  // An invalid converter piece takes the converter's own reason. This test must come before the
  // general invalid case below, which would also match it.
  if (converter_ && character.invalid) return DescribeProblem(InvalidReason(row), bytes);
  // Shift bytes have no code point, so the tooltip says what they change.
  if (character.codePoint == kNoCodePoint) return DescribeShift(bytes);
  if (character.invalid) {
    return DescribeInvalidSequence(encoding_.InternetName(), bytes, InvalidReason(row));
  }
  const Mojibake mojibake = MojibakeAtRow(*this, character.first);
  // A none from IsUnpairedBidi, where the line is not fully held, counts as paired. The mojibake
  // explanation, when found, goes on its own line.
  const bool unpaired =
      OpensBidiRun(character.codePoint) && IsUnpairedBidi(*this, character.first).value_or(false);
  return DescribeCharacter(character.codePoint, bytes) + (unpaired ? kUnpairedNote : "") +
         (mojibake.Found() ? "\n" + ExplainMojibake(mojibake) : std::string());
}

Text ContentRows::SpokenCellText(RowIndex row, int column) const {
  // Speech would say nothing useful for the "⦙⦙" shown on a continuation row, so it gives the
  // byte's place instead. Row 101 of a two-byte character starting at row 100 is byte 2 of 2.
  if (column == kCodePoint && Holds(row) && Continues(row)) {
    const CharacterSpan character = CharacterAt(row);
    return Text(DescribeContinuation(row - character.first + 1, character.length,
                                     character.codePoint, character.invalid));
  }
  const Text shown = CellText(row, column);
  // Hex digits are spelled one by one, so a hex cell "68" is spoken as "hex 6 8".
  if (column == kHex) return Text(SpelledHex("hex", shown.Bytes()));
  if (column == kCodePoint) return Text(SpelledHex("code point", shown.Bytes()));
  return shown;
}

CharacterSpan ContentRows::CharacterAt(RowIndex row) const {
  // A row that is not held gives an empty span starting at that row.
  if (!Holds(row)) return {row, 0, 0, false};
  // Any row inside a character resolves to the character's first row.
  return CharacterStartingAt(StartOf(row));
}

CharacterSpan ContentRows::CharacterStartingAt(RowIndex row) const {
  const DecodedSequence sequence = SequenceAt(row);
  // Any problem other than kNone marks the span invalid.
  return {row, sequence.length, sequence.codePoint, sequence.problem != IllFormed::kNone,
          sequence.second};
}

std::string_view ContentRows::InvalidReason(RowIndex row) const {
  // The reason is read at the character's first row, so every row of an invalid sequence gives the
  // same reason.
  return Holds(row) ? ReasonFor(SequenceAt(StartOf(row)).problem, encoding_.InternetName())
                    : std::string_view();
}

CellCodePoints ContentRows::AppendCharacterCell(RowIndex row, std::string& out) const {
  const DecodedSequence sequence = SequenceAt(row);
  // Shift bytes show a label of their bytes instead of a character.
  if (sequence.codePoint == kNoCodePoint) {
    AppendShiftLabel(std::span(BytesAt(row), static_cast<std::size_t>(sequence.length)), out);
    return {sequence.codePoint};
  }
  // Only row 0 can carry the byte-order-mark label; a U+FEFF anywhere else is shown like any other
  // character.
  const std::string_view markLabel = row == 0 ? markLabel_ : std::string_view();
  quillet::AppendCharacterCell(sequence.codePoint, markLabel, names_, out);
  // A second code point is appended to the same cell right after the first.
  if (sequence.second != 0) quillet::AppendCharacterCell(sequence.second, {}, names_, out);
  return {sequence.codePoint, sequence.second};
}

std::uint64_t ContentRows::TagMask(RowIndex start, int count) const {
  if (kind_ == TextEncoding::Kind::UTF8) {
    // UTF-8 continuation bytes are found from the bytes themselves; the last argument is the row's
    // offset within the held bytes.
    return UTF8ContinuationMask(BytesAt(start), count, start - base_);
  }
  if (converter_) return converter_->Continuations(start, count);
  std::uint64_t mask = 0;
  // Bit i is set when row start + i continues a character, so count must not exceed 64.
  for (int i = 0; i < count; ++i) mask |= std::uint64_t{Continues(start + i)} << i;
  return mask;
}

RowIndex ContentRows::StartOf(RowIndex row) const {
  if (converter_) {
    const std::optional<BytePiece> piece = converter_->PieceAt(row);
    // A row the converter has no piece for counts as its own start.
    return piece ? piece->position : row;
  }
  // No character takes more than four bytes, and the bytes before a row tell whether it
  // continues one.
  while (Continues(row)) --row;
  return row;
}

RowIndex ContentRows::SettledEnd() const {
  if (converter_) return ConverterSettledEnd();
  // Only the last kLookAhead held bytes, and none below first_, are searched for an unfinished
  // character.
  for (RowIndex row = std::max(first_, heldEnd_ - kLookAhead); row < heldEnd_; ++row) {
    if (Continues(row)) continue;
    const DecodedSequence sequence = SequenceAt(row);
    // A high surrogate waits for the whole unit after it, which may be its low one.
    const bool unfinished = sequence.problem == IllFormed::kHighWithoutLow
                                ? heldEnd_ - row < 4
                                : (sequence.problem == IllFormed::kTruncated ||
                                   sequence.problem == IllFormed::kLoneFinalByte) &&
                                      row + sequence.length == heldEnd_;
    // The first unfinished character ends the rows just before it. A three-byte UTF-8 lead at
    // heldEnd_ - 2 is truncated and reaches heldEnd_, so the rows end at that lead.
    if (unfinished) return row;
  }
  return heldEnd_;
}

// The converter has handed out every character the bytes complete. What it reads as shifts at
// the end may yet be part of a character (HZ holds a "~" or a lead byte without telling), so the
// rows end with the last character.
RowIndex ContentRows::ConverterSettledEnd() const {
  // Searches back from the last held byte, at most kReach bytes and not below first_, for the last
  // piece that is not a shift; that piece's end is where the rows end.
  for (RowIndex row = heldEnd_ - 1; row >= std::max(first_, heldEnd_ - kReach); --row) {
    const std::optional<BytePiece> piece = converter_->PieceAt(row);
    if (piece && piece->kind != PieceKind::kShift) return piece->position + piece->length;
  }
  // If no such piece is found, end_ is kept as it is.
  return end_;
}

bool ContentRows::ConverterContinues(RowIndex row) const {
  const std::optional<BytePiece> piece = converter_->PieceAt(row);
  // A row continues when it lies inside a piece but is not the piece's first byte; a row with no
  // piece does not continue.
  return piece && piece->position != row;
}

DecodedSequence ContentRows::ConverterSequenceAt(RowIndex row) const {
  const std::optional<BytePiece> piece = converter_->PieceAt(row);
  // A row with no piece reads as one truncated byte, shown as U+FFFD.
  if (!piece) return {1, kReplacementCharacter, IllFormed::kTruncated};
  DecodedSequence sequence{piece->length, piece->codePoints[0], IllFormed::kNone,
                           piece->codePoints[1]};
  switch (piece->kind) {
    case PieceKind::kCharacter:
      break;
    case PieceKind::kUnassigned:
      sequence.problem = IllFormed::kUnassigned;
      break;
    case PieceKind::kIllegal:
      // One illegal byte and a longer illegal sequence are given different reasons.
      sequence.problem = piece->length == 1 ? IllFormed::kIllegalByte : IllFormed::kIllegalSequence;
      break;
    case PieceKind::kIrregular:
      sequence.problem = IllFormed::kIrregular;
      break;
    case PieceKind::kTruncated:
      sequence.problem = IllFormed::kTruncated;
      break;
    case PieceKind::kBadEscape:
      sequence.problem = IllFormed::kUnknownEscape;
      break;
    case PieceKind::kShift:
      // A shift makes no character, so its row gets kNoCodePoint, which the cell and tooltip code
      // test for.
      sequence.codePoint = kNoCodePoint;
      break;
  }
  // Any problem replaces the first code point with U+FFFD, while the piece's length and second
  // code point are kept.
  if (sequence.problem != IllFormed::kNone) sequence.codePoint = kReplacementCharacter;
  return sequence;
}

DecodedSequence ContentRows::SequenceAt(RowIndex row) const {
  const std::uint8_t* p = BytesAt(row);
  // The end is that of the held bytes, not end_, so a character near the last shown row can be
  // decoded from bytes past it.
  const std::uint8_t* end = bytes_ + (heldEnd_ - base_);
  switch (kind_) {
    case TextEncoding::Kind::UTF8:
      return UTF8SequenceAt(p, end);
    case TextEncoding::Kind::UTF16:
      return UTF16SequenceAt(p, end, bigEndian_);
    case TextEncoding::Kind::Converter:
      return ConverterSequenceAt(row);
    case TextEncoding::Kind::SingleByte:
      break;
  }
  // A byte the set leaves without a character reads as U+FFFD; none of the popup's sets has one.
  const char32_t codePoint = encoding_.DecodeNext(p, end);
  // A single-byte set gives one byte per row, and U+FFFD from DecodeNext marks that byte
  // unassigned.
  return {1, codePoint,
          codePoint == kReplacementCharacter ? IllFormed::kUnassigned : IllFormed::kNone};
}

}  // namespace quillet
