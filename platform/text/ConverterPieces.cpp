#include "platform/text/ConverterPieces.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/text/CallbackFailure.h"
#include "platform/text/PieceTable.h"
#include "platform/text/UnicodeConverterTypes.h"

namespace quillet {
namespace {

// Bytes converted by one call, so that the buffers stay small whatever the run.
constexpr std::ptrdiff_t kChunk = 16 << 10;
// The most bytes a piece of bytes that make no character takes, so that its label stays short.
constexpr std::int64_t kLongestShift = 4;
// The bytes of a read taken to end a character cut at the end of the read before: more than any
// character of a set without state takes.
constexpr std::ptrdiff_t kJoined = 16;
constexpr std::ptrdiff_t kPlainRun = 4096;

// What the to-Unicode callback reported for the U+FFFD it wrote at output unit `unit`.
struct Problem {
  std::ptrdiff_t unit;
  PieceKind kind;
  std::int32_t length;  // of the bytes the converter could not read
};

PieceKind KindOf(UConverterCallbackReason reason, UErrorCode error) {
  if (reason == UCNV_UNASSIGNED) return PieceKind::kUnassigned;
  if (reason == UCNV_IRREGULAR) return PieceKind::kIrregular;
  if (error == U_TRUNCATED_CHAR_FOUND) return PieceKind::kTruncated;
  if (error == U_ILLEGAL_ESCAPE_SEQUENCE || error == U_UNSUPPORTED_ESCAPE_SEQUENCE) {
    return PieceKind::kBadEscape;
  }
  return PieceKind::kIllegal;
}

bool StartsShift(std::uint8_t byte) { return byte == 0x1B || byte == 0x0E || byte == 0x0F; }

// Whether one of the bytes of a UTF-16 unit, whichever order it is read in, may make it a high
// surrogate.
bool MayBeHighSurrogate(const std::uint8_t* unit) {
  return (unit[0] & 0xFC) == 0xD8 || (unit[1] & 0xFC) == 0xD8;
}

}  // namespace

struct PieceReader::State {
  UConverter* converter = nullptr;
  const PieceTable* table = nullptr;  // read from in place of the converter, where there is one
  bool stateful = false;
  // A set with state read a run at a time, a character ending where the next starts: one whose
  // state only escape sequences and shifts change (below), or UTF-16 and UTF-32, whose only state
  // is the byte order a mark sets.
  bool readsRuns = false;
  int unitBytes = 0;  // UTF-16's or UTF-32's
  // A set with state whose every escape sequence and shift begins with ESC, SO or SI (ISO-2022,
  // stateful EBCDIC): no other byte changes how the next ones read.
  bool shiftsByEscapes = false;
  // In such a set, the first byte from `shiftFrom` on in the read in progress that begins an
  // escape sequence or a shift.
  std::int64_t shiftFrom = 0;
  std::int64_t shiftAt = 0;
  // There, where the open piece that makes no character ends: after the bytes the callback
  // told, which may take a shift.
  std::int64_t invalidEnd = std::numeric_limits<std::int64_t>::max();
  // Where the next piece starts: the first byte not in a piece yet.
  std::int64_t next = 0;
  std::vector<UChar> units;
  std::vector<int32_t> offsets;
  std::vector<Problem> problems;
  UChar* unitsStart = nullptr;  // of the call the callback reports for
  CallbackFailure failure;      // of the callback, raised once the call returns
  // In a set without state, the bytes of a character cut at the end of the last read, which the
  // next read reads again with the bytes that end it.
  std::vector<std::uint8_t> held;
  // In a set with state read a call for each character, the bytes at the end of the last read
  // that made no character, [tailFrom, tailTo), given as shifts, and where that read ended with
  // the bytes the converter said it held. HZ holds a lead byte or a "~" without saying so: the
  // read after takes the shifts back, to read them with the character they may begin.
  bool holdsUntold = false;
  std::int64_t tailFrom = 0;
  std::int64_t tailTo = 0;
  std::int64_t tailEnd = -1;
  std::int64_t tailHeld = 0;
  // Where the bytes of a character that the converter held begin, when it held some without
  // saying so, for the first call of a read that took a tail back.
  std::int64_t heldFrom = 0;

  explicit State(bool isStateful) : stateful(isStateful) {}
  ~State() { ucnv_close(converter); }

  void Listen() {
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, &State::Report, this, nullptr, nullptr, &status);
  }

  // Every piece that makes no character reads as one U+FFFD, whatever substitute the set has.
  static void Report(const void* context, UConverterToUnicodeArgs* args, const char*,
                     int32_t length, UConverterCallbackReason reason, UErrorCode* error) {
    if (reason > UCNV_IRREGULAR) return;
    auto* state = static_cast<State*>(const_cast<void*>(context));
    const Problem problem{args->target - state->unitsStart, KindOf(reason, *error), length};
    if (!state->failure.Run([&] { state->problems.push_back(problem); }, error)) return;
    const UChar replacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
  }

  std::int64_t Pending() const {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t pending = ucnv_toUCountPending(converter, &status);
    return U_SUCCESS(status) ? pending : 0;
  }

  // The bytes of the read in progress, [readPosition, readEnd) in the file.
  const std::uint8_t* readBytes = nullptr;
  std::int64_t readPosition = 0;
  std::int64_t readEnd = 0;

  // Bytes [next, to) that made no character: one shift piece per escape sequence or shift.
  void AddShifts(std::int64_t to, BytePieces& out) {
    const auto startsShift = [this](std::int64_t at) {
      return at >= readPosition && at < readEnd && StartsShift(readBytes[at - readPosition]);
    };
    while (next < to) {
      std::int64_t end = next + 1;
      while (end < to && end - next < kLongestShift && !startsShift(end)) ++end;
      out.push_back({next, static_cast<std::int32_t>(end - next), PieceKind::kShift, {0, 0}});
      next = end;
    }
  }

  // Bits the converter could not read that lie in bytes the character before took, as it kept
  // them for the bits left over (UTF-7's base64 ending in bits that are not zero): those bytes
  // are given back to the piece that makes no character, leaving the character at least its
  // first. Returns where that piece starts.
  std::int64_t TakeBack(const Problem& problem, BytePieces& out) {
    if (out.empty() || out.back().position + out.back().length != next) return next;
    const std::int64_t from = std::max(next - problem.length, out.back().position + 1);
    out.back().length = static_cast<std::int32_t>(from - out.back().position);
    next = from;
    return from;
  }

  // In a set whose escape sequences and shifts begin with ESC, SO or SI, the first such byte
  // after `from` in the read in progress, or where it ends; elsewhere, none.
  std::int64_t ShiftAfter(std::int64_t from) {
    if (!shiftsByEscapes) return std::numeric_limits<std::int64_t>::max();
    from = std::max(from + 1, readPosition);
    if (from < shiftFrom || from > shiftAt) {
      const std::uint8_t* found = std::find_if(readBytes + (from - readPosition),
                                               readBytes + (readEnd - readPosition), StartsShift);
      shiftAt = readPosition + (found - readBytes);
    }
    shiftFrom = from;
    return shiftAt;
  }

  // Closes the open piece where the next starts, or before the shifts between them: ICU gives
  // the bytes of escape sequences and shifts between two pieces to the second.
  void Close(BytePiece& piece, std::int64_t start) {
    const bool character = piece.kind == PieceKind::kCharacter;
    next = std::min(start, character ? ShiftAfter(piece.position) : invalidEnd);
    piece.length = static_cast<std::int32_t>(next - piece.position);
  }

  // Appends the pieces of units [0, count) of a call over the bytes from `position`, whose
  // consumed bytes end at `end`.
  // Where units from `unit` on reach the next one the callback wrote, or `count`.
  std::ptrdiff_t PlainEnd(std::size_t& problem, std::ptrdiff_t unit, std::ptrdiff_t count) const {
    while (problem < problems.size() && problems[problem].unit < unit) ++problem;
    return problem < problems.size() ? problems[problem].unit : count;
  }

  // After a piece begun by units before, the run of units from `unit` up to `plainEnd` that are
  // characters of one unit each read from this call's bytes, as most text is; returns where the
  // run ends.
  std::ptrdiff_t AddPlainPieces(std::int64_t position, std::ptrdiff_t unit, std::ptrdiff_t plainEnd,
                                BytePieces& out) {
    const std::size_t openAt = out.size() - 1;
    // Room is made for a run at most so long: a long read of UTF-16 or UTF-32, unbounded by
    // shifts, stops at each surrogate pair, and would make room again for all the rest.
    plainEnd = std::min(plainEnd, unit + kPlainRun);
    // Up to the next escape sequence or shift, before which each unit has a byte of its own.
    const std::int64_t shift = ShiftAfter(out[openAt].position);
    if (shift - out[openAt].position < plainEnd - unit) {
      plainEnd = unit + static_cast<std::ptrdiff_t>(shift - out[openAt].position) + 1;
    }
    // Room for a piece a unit, written in place.
    out.resize(out.size() + static_cast<std::size_t>(plainEnd - unit));
    BytePiece* piece = out.data() + openAt;
    for (; unit < plainEnd && offsets[unit] >= 0 && !U16_IS_SURROGATE(units[unit]); ++unit) {
      const std::int64_t start = position + offsets[unit];
      if (start == piece->position) break;  // a second code point
      if (start > shift) break;             // shifts between them
      piece->length = static_cast<std::int32_t>(start - piece->position);
      *++piece = {start, 0, PieceKind::kCharacter, {units[unit], 0}};
    }
    out.resize(static_cast<std::size_t>(piece - out.data()) + 1);
    next = piece->position;
    return unit;
  }

  // A low surrogate that comes first in a read after the last ended with a high one, which UTF-7
  // gives as soon as its bits are in: the two are one character. Whether it joined it.
  bool JoinsLastHigh(char32_t codePoint, BytePieces& out) const {
    if (!U16_IS_TRAIL(codePoint) || out.empty()) return false;
    BytePiece& last = out.back();
    if (last.kind != PieceKind::kCharacter || !U16_IS_LEAD(last.codePoints[0]) ||
        last.codePoints[1] != 0 || last.position + last.length != next) {
      return false;
    }
    last.codePoints[0] = U16_GET_SUPPLEMENTARY(last.codePoints[0], codePoint);
    return true;
  }

  void AddPieces(std::int64_t position, std::ptrdiff_t count, std::int64_t end, BytePieces& out) {
    // Units from bytes held since the call before have no offset: they start where the pieces
    // before them, whose lengths the callback told, end.
    std::int64_t held = std::max(next, std::exchange(heldFrom, 0));
    std::size_t problem = 0;
    std::size_t open = out.size();  // the piece whose end the next start tells
    for (std::ptrdiff_t i = 0; i < count;) {
      if (open < out.size() && (out[open].kind == PieceKind::kCharacter || !shiftsByEscapes)) {
        i = AddPlainPieces(position, i, PlainEnd(problem, i, count), out);
        open = out.size() - 1;
        if (i == count) break;
      }
      // A byte that holds the last bits of one character and the first of the next (UTF-7's
      // base64) went with the one it completed.
      std::int64_t start = std::max(offsets[i] < 0 ? held : position + offsets[i], next);
      char32_t codePoint = units[i];
      const std::ptrdiff_t unit = i++;
      while (problem < problems.size() && problems[problem].unit < unit) ++problem;
      const bool invalid = problem < problems.size() && problems[problem].unit == unit;
      if (invalid && offsets[unit] < 0 && start == end) start = TakeBack(problems[problem], out);
      // A converter that tells no bytes for what it could not read (BOCU-1, for a value past
      // Unicode's end) points past them: they are the bytes read since the last piece.
      if (invalid && problems[problem].length == 0 && open == out.size() && start > next) {
        start = next;
      }
      if (offsets[unit] < 0 && invalid) held += problems[problem].length;
      if (U16_IS_LEAD(codePoint) && i < count && U16_IS_TRAIL(units[i])) {
        codePoint = U16_GET_SUPPLEMENTARY(codePoint, units[i]);
        ++i;
      }
      if (open < out.size() && start == out[open].position) {
        if (out[open].codePoints[1] == 0) out[open].codePoints[1] = codePoint;
        continue;
      }
      if (open == out.size() && !invalid && JoinsLastHigh(codePoint, out)) {
        open = out.size() - 1;
        continue;
      }
      if (open < out.size()) Close(out[open], start);
      if (next < start) AddShifts(start, out);
      const PieceKind kind = invalid ? problems[problem].kind : PieceKind::kCharacter;
      const bool told = invalid && shiftsByEscapes && problems[problem].length > 0;
      invalidEnd =
          told ? start + problems[problem].length : std::numeric_limits<std::int64_t>::max();
      open = out.size();
      out.push_back({start, 0, kind, {codePoint, 0}});
    }
    if (open < out.size()) Close(out[open], end);
    problems.clear();
  }

  // One call over [source, sourceEnd), at most `room` units out from unit `first` on; returns
  // where the bytes consumed end, and the units out so far in `count`.
  const std::uint8_t* Convert(const std::uint8_t* source, const std::uint8_t* sourceEnd,
                              std::ptrdiff_t first, std::ptrdiff_t room, bool flush,
                              std::ptrdiff_t& count) {
    units.resize(std::max<std::size_t>(units.size(), first + room));
    offsets.resize(units.size());
    unitsStart = units.data();
    UChar* target = unitsStart + first;
    const char* from = reinterpret_cast<const char*>(source);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter, &target, target + room, &from,
                   reinterpret_cast<const char*>(sourceEnd), offsets.data() + first, flush,
                   &status);
    failure.RaiseAny();
    count = target - unitsStart;
    return reinterpret_cast<const std::uint8_t*>(from);
  }

  // A character of these sets ends where the next starts: one call reads the chunk whole.
  void ReadWhole(const std::uint8_t* chunk, const std::uint8_t* chunkEnd, bool flush,
                 BytePieces& out) {
    std::ptrdiff_t count = 0;
    Convert(chunk, chunkEnd, 0, 2 * (chunkEnd - chunk) + 16, flush, count);
    const std::int64_t chunkPosition = readPosition + (chunk - readBytes);
    AddPieces(chunkPosition, count, readPosition + (chunkEnd - readBytes) - Pending(), out);
  }

  // A code point that waited in the converter while its output was full, read by a call that
  // took no byte: the second of the character read last. Whether it was.
  bool JoinedToLast(std::ptrdiff_t count, BytePieces& out) {
    if (!problems.empty() || out.empty() || out.back().kind != PieceKind::kCharacter ||
        out.back().codePoints[1] != 0) {
      return false;
    }
    out.back().codePoints[1] =
        count == 2 ? U16_GET_SUPPLEMENTARY(units[0], units[1]) : char32_t{units[0]};
    return true;
  }

  // Bytes between characters may make none (escape sequences, shifts): a call for each
  // character tells where its bytes end, for the converter stops reading once its output is full.
  // With `whileHeld`, only until the converter holds no byte; returns where the calls stopped.
  const std::uint8_t* ReadEach(const std::uint8_t* begin, const std::uint8_t* end, bool flush,
                               BytePieces& out, bool whileHeld = false) {
    const std::uint8_t* source = begin;
    for (std::ptrdiff_t count = 1; count > 0;) {
      // Once the converter holds no byte, only a code point still waiting in it.
      const std::uint8_t* stop = whileHeld && Pending() == 0 ? source : end;
      const std::int64_t callPosition = readPosition + (source - readBytes);
      const std::uint8_t* after = Convert(source, stop, 0, 1, flush && stop == end, count);
      if (count == 1 && U16_IS_LEAD(units[0])) {
        // The low surrogate waits in the converter.
        after = Convert(after, stop, 1, 1, flush && stop == end, count);
        offsets[1] = offsets[0];
      }
      if (count == 0 || after != source || !JoinedToLast(count, out)) {
        // A character read from the call's bytes ends with the byte that completed it: the
        // converter may keep that byte for bits the next character takes (UTF-7's base64). What
        // it still keeps after a character read from bytes it held begins the next one.
        const std::int64_t completed =
            readPosition + (after - readBytes) - (count > 0 && after != source ? 0 : Pending());
        AddPieces(callPosition, count, completed, out);
      }
      source = after;
    }
    tailFrom = next;
    AddShifts(readPosition + (source - readBytes) - Pending(), out);
    tailTo = next;
    tailEnd = readPosition + (source - readBytes);
    tailHeld = Pending();
    return source;
  }

  // One call reads the bytes whole, as in a set without state; a character ends where the next
  // starts, or at the escape sequence or shift before it. The converter keeps its state, and a
  // character cut at the end, for the next read. Bytes it held are read a character at a time:
  // reading them again after an invalid sequence, ICU tells wrong offsets for the characters
  // after them in the same call.
  void ReadKeepingState(const std::uint8_t* begin, const std::uint8_t* end, bool flush,
                        BytePieces& out) {
    shiftFrom = readEnd + 1;
    if (Pending() > 0) begin = ReadEach(begin, end, flush, out, true);
    ReadWhole(begin, end, flush, out);
    AddShifts(readEnd - Pending(), out);
  }

  // In UTF-16 and UTF-32, a unit cut at the end of a read, or in UTF-16 a unit that may be a high
  // surrogate whose low one is yet to come, is held to be read again whole with the next read,
  // as in a set without state: once the converter holds bytes of a unit between calls, it tells
  // wrong offsets for the characters that those bytes begin, and may keep a unit it read after a
  // lone high surrogate without saying so. Returns how many bytes are held.
  std::ptrdiff_t HoldUnitCut(const std::uint8_t* begin, const std::uint8_t* end) {
    if (unitBytes == 0) return 0;
    std::ptrdiff_t cut = std::min<std::ptrdiff_t>(readEnd % unitBytes, end - begin);
    if (unitBytes == 2 && end - begin >= cut + 2 && MayBeHighSurrogate(end - cut - 2)) cut += 2;
    if (cut == 0) return 0;
    held.assign(end - cut, end);
    readEnd -= cut;
    return cut;
  }

  // Before a read that goes on where the last ended, into the pieces it gave: its last shifts,
  // which may hold the first byte of a character, are read again with the bytes after them, so
  // that reads that stop anywhere give the pieces of one.
  void TakeBackTail(BytePieces& out) {
    if (!holdsUntold || readPosition != tailEnd || tailTo == tailFrom || out.empty() ||
        out.back().position + out.back().length != tailTo) {
      return;
    }
    while (!out.empty() && out.back().kind == PieceKind::kShift &&
           out.back().position >= tailFrom) {
      out.pop_back();
    }
    next = tailFrom;
    heldFrom = tailEnd - std::max<std::int64_t>(tailHeld, 1);
  }

  // The bytes [begin, end) at `position` in the file, after those read before.
  void ReadRun(const std::uint8_t* begin, const std::uint8_t* end, std::int64_t position, bool last,
               BytePieces& out) {
    readBytes = begin;
    readPosition = position;
    readEnd = position + (end - begin);
    if (table != nullptr) {
      const std::uint8_t* stop = table->Read(begin, end, position, last, out);
      next = position + (stop - begin);
      if (stop < end) held.assign(stop, end);
      return;
    }
    if (readsRuns) {
      if (!last) end -= HoldUnitCut(begin, end);
      ReadKeepingState(begin, end, last, out);
      return;
    }
    if (stateful) {
      TakeBackTail(out);
      // A call for each character needs no bound on what it writes: the bytes go in one run.
      ReadEach(begin, end, last, out);
      return;
    }
    const std::uint8_t* chunk = begin;
    do {
      const std::uint8_t* chunkEnd = std::min(end, chunk + kChunk);
      ReadWhole(chunk, chunkEnd, last && chunkEnd == end, out);
      // A character cut at the end of a chunk is read again from its first byte by the converter
      // afresh, as a set without state allows: no call starts with bytes the converter holds
      // from the call before, as ICU does not tell where the characters it reads from such bytes
      // begin when it reads some of them again (after an illegal sequence).
      const std::int64_t cut = Pending();
      if (cut > 0 && chunkEnd == end && !last) held.assign(chunkEnd - cut, chunkEnd);
      if (cut > 0) ucnv_resetToUnicode(converter);
      chunk = chunkEnd < end ? chunkEnd - cut : end;
    } while (chunk < end);
  }
};

PieceReader::PieceReader(const TextEncoding& encoding, Way way)
    : state_(std::make_unique<State>(encoding.Stateful())) {
  if (way == Way::kFastest) state_->table = PieceTable::For(encoding);
  UErrorCode status = U_ZERO_ERROR;
  state_->converter = ucnv_open(encoding.ConverterName().c_str(), &status);
  if (U_FAILURE(status)) {
    throw RuntimeException("The character set " + encoding.InternetName() + " is not available.");
  }
  // Not ISO-2022-KR, whose double-byte mode takes a NUL for no character, nor the generic
  // ISO-2022, which may switch to UTF-8.
  const std::string_view name = ucnv_getName(state_->converter, &status);
  const bool japaneseOrChinese = name.find("locale=ja") != std::string_view::npos ||
                                 name.find("locale=zh") != std::string_view::npos;
  const UConverterType type = ucnv_getType(state_->converter);
  state_->shiftsByEscapes =
      type == UCNV_EBCDIC_STATEFUL || (type == UCNV_ISO_2022 && japaneseOrChinese);
  state_->unitBytes = UnicodeUnitBytes(type);
  state_->readsRuns = state_->shiftsByEscapes || state_->unitBytes > 0;
  state_->holdsUntold = type == UCNV_HZ;
  state_->Listen();
}

PieceReader::~PieceReader() = default;

PieceReader::PieceReader(const PieceReader& other)
    : state_(std::make_unique<State>(other.state_->stateful)) {
  UErrorCode status = U_ZERO_ERROR;
  state_->converter = ucnv_clone(other.state_->converter, &status);
  if (U_FAILURE(status)) throw RuntimeException("A character set's converter cannot be copied.");
  state_->table = other.state_->table;
  state_->shiftsByEscapes = other.state_->shiftsByEscapes;
  state_->readsRuns = other.state_->readsRuns;
  state_->unitBytes = other.state_->unitBytes;
  state_->holdsUntold = other.state_->holdsUntold;
  state_->tailFrom = other.state_->tailFrom;
  state_->tailTo = other.state_->tailTo;
  state_->tailEnd = other.state_->tailEnd;
  state_->tailHeld = other.state_->tailHeld;
  state_->next = other.state_->next;
  state_->held = other.state_->held;
  state_->Listen();
}

void PieceReader::Read(const std::uint8_t* begin, const std::uint8_t* end, std::int64_t position,
                       bool last, BytePieces& out) {
  State& state = *state_;
  if (state.held.empty()) {
    if (state.Pending() == 0) state.next = position;
  } else {
    // The character cut at the end of the last read, read again whole with the bytes that end it.
    std::vector<std::uint8_t> joined = std::move(state.held);
    state.held.clear();
    const std::ptrdiff_t taken = std::min<std::ptrdiff_t>(end - begin, kJoined);
    joined.insert(joined.end(), begin, begin + taken);
    const std::int64_t joinedAt = position - static_cast<std::int64_t>(joined.size() - taken);
    state.ReadRun(joined.data(), joined.data() + joined.size(), joinedAt,
                  last && taken == end - begin, out);
    if (taken == end - begin) return;
    // On from the first piece not read whole, which starts in this read's bytes.
    const std::int64_t next = std::max(state.next, position);
    state.held.clear();
    begin += next - position;
    position = next;
  }
  state.ReadRun(begin, end, position, last, out);
}

// The bytes UTF-7 keeps past a character's end hold bits of the next one, not a character cut
// short: where the pieces read end with the bytes, the reader is between two characters. A
// character cut at the end of a read and held to be read again whole is none.
bool PieceReader::Between() const {
  return (state_->Pending() == 0 || state_->next == state_->readEnd) && state_->held.empty();
}

std::int64_t PieceReader::NextPiece() const { return state_->next; }

void PieceReader::Reset() {
  ucnv_resetToUnicode(state_->converter);
  state_->problems.clear();
  state_->held.clear();
  state_->next = 0;
  state_->tailEnd = -1;
}

namespace {

// What one unfinished sequence does with each byte after it.
class Probe {
 public:
  explicit Probe(const TextEncoding& encoding)
      : reader_(encoding, PieceReader::Way::kConverterAlone) {}

  // For each byte: whether a piece starts at it (first 256), whether the converter still holds
  // every byte read (last 256).
  std::vector<bool> Behaviour(const std::string& prefix) {
    std::vector<bool> behaviour(512);
    for (int byte = 0; byte < 256; ++byte) {
      const std::string bytes = prefix + static_cast<char>(byte);
      behaviour[byte] = PieceAt(bytes, prefix.size());
      behaviour[256 + byte] = Held(bytes);
    }
    return behaviour;
  }

  bool Held(const std::string& bytes) { return Read(bytes, false).empty(); }

 private:
  bool PieceAt(const std::string& bytes, std::size_t position) {
    const auto& pieces = Read(bytes, true);
    return std::any_of(pieces.begin(), pieces.end(), [position](const BytePiece& piece) {
      return piece.position == static_cast<std::int64_t>(position);
    });
  }

  const BytePieces& Read(const std::string& bytes, bool last) {
    reader_.Reset();
    pieces_.clear();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    reader_.Read(data, data + bytes.size(), 0, last, pieces_);
    return pieces_;
  }

  PieceReader reader_;
  BytePieces pieces_;
};

}  // namespace

std::array<bool, 256> BytesThatStartAPiece(const TextEncoding& encoding) {
  std::array<bool, 256> starts;
  starts.fill(true);
  Probe probe(encoding);
  std::vector<std::string> unfinished;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string lead(1, static_cast<char>(byte));
    if (probe.Held(lead)) unfinished.push_back(lead);
  }
  // Sequences cut at the same place in the same way behave alike (the converter is a machine of
  // a few states): one of each behaviour leads on to the longer ones.
  for (int depth = 1; depth < 4 && !unfinished.empty(); ++depth) {
    std::map<std::vector<bool>, std::string> behaviours;
    for (const std::string& prefix : unfinished)
      behaviours.emplace(probe.Behaviour(prefix), prefix);
    unfinished.clear();
    for (const auto& [behaviour, prefix] : behaviours) {
      for (int byte = 0; byte < 256; ++byte) {
        if (!behaviour[byte]) starts[byte] = false;
        if (behaviour[256 + byte]) unfinished.push_back(prefix + static_cast<char>(byte));
      }
    }
  }
  return starts;
}

}  // namespace quillet
