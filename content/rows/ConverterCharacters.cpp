#include "content/rows/ConverterCharacters.h"

#include <algorithm>

namespace quillet {
namespace {

// Bytes read past the position asked for, and kept before it, so that rows shown or gone
// through in order mostly find their pieces read.
constexpr std::int64_t kAhead = 64 << 10;
constexpr std::int64_t kBehind = 16 << 10;
// Between places kept with the converter's state, on reads that go a long way.
constexpr std::int64_t kStartEvery = 1 << 20;
constexpr std::int64_t kSettling = 4 << 10;

std::atomic<std::uint64_t> nextId{1};

}  // namespace

struct ConverterCharacters::Window {
  std::int64_t from = 0;  // the first byte of the first piece
  std::int64_t to = 0;    // past the last byte of the last piece
  std::vector<BytePiece> pieces;
  std::vector<std::uint32_t> pieceOf;  // for each byte from `from`, its piece

  bool Holds(std::int64_t position) const { return position >= from && position < to; }
};

ConverterCharacters::ConverterCharacters(const TextEncoding& encoding, const std::uint8_t* bytes,
                                         std::int64_t base, std::int64_t heldEnd, bool reachesEnd,
                                         std::optional<ReadingStart> start, ArrivedRun arrived)
    : encoding_(encoding),
      bytes_(bytes),
      base_(base),
      heldEnd_(heldEnd),
      reachesEnd_(reachesEnd),
      arrived_(std::move(arrived)),
      knownFrom_(heldEnd),
      id_(nextId++) {
  if (!encoding.Stateful()) startsPiece_ = encoding.PieceStarts();
  if (!start && base == 0) start = ReadingStart{0, std::make_shared<PieceReader>(encoding)};
  if (start) {
    knownFrom_ = start->position;
    starts_.push_back(std::move(*start));
  }
  for (std::int64_t at = base; at < knownFrom_ && !arrived_; ++at) {
    if (startsPiece_[bytes[at - base]]) {
      knownFrom_ = at;
      break;
    }
  }
}

ConverterCharacters::~ConverterCharacters() = default;

std::optional<BytePiece> ConverterCharacters::PieceAt(std::int64_t position) const {
  const Window* window = WindowFor(position);
  if (!window->Holds(position)) return std::nullopt;
  return window->pieces[window->pieceOf[position - window->from]];
}

std::optional<ReadingStart> ConverterCharacters::StartBetween(std::int64_t from,
                                                              std::int64_t to) const {
  const std::optional<BytePiece> before = to > from ? PieceAt(to - 1) : std::nullopt;
  if (!before) return std::nullopt;
  const std::int64_t at = before->position + before->length <= to
                              ? before->position + before->length
                              : before->position;
  if (at < from) return std::nullopt;
  // Without state, any piece's start is a start afresh.
  if (!encoding_.Stateful()) return ReadingStart{at, std::make_shared<PieceReader>(encoding_)};
  const std::lock_guard lock(mutex_);
  const std::optional<ReadingStart> start = StartBefore(at, base_);
  if (!start) return std::nullopt;
  if (start->position == at) return start;
  // Read again from the place before, to stop at this piece with the state there.
  PieceReader reader(*start->reader);
  std::vector<BytePiece> pieces;
  reader.Read(bytes_ + (start->position - base_), bytes_ + (at - base_), start->position, false,
              pieces);
  if (!reader.Between()) return std::nullopt;
  return ReadingStart{at, std::make_shared<const PieceReader>(reader)};
}

// Valid until the thread asks again.
const ConverterCharacters::Window* ConverterCharacters::WindowFor(std::int64_t position) const {
  // Each thread keeps the stretch it used last, so that going through rows takes no lock and
  // no count of owners.
  thread_local std::uint64_t lastId = 0;
  thread_local std::shared_ptr<const Window> last;
  if (lastId == id_ && last->Holds(position)) return last.get();
  const std::lock_guard lock(mutex_);
  if (window_ == nullptr || !window_->Holds(position)) window_ = Read(position);
  lastId = id_;
  last = window_;
  return last.get();
}

// The last place to start reading at or before `position`: a kept one, or a byte that starts a
// piece whatever is before it, whichever is later.
std::optional<ReadingStart> ConverterCharacters::StartBefore(std::int64_t position,
                                                             std::int64_t floor) const {
  auto after = std::upper_bound(
      starts_.begin(), starts_.end(), position,
      [](std::int64_t at, const ReadingStart& start) { return at < start.position; });
  if (after != starts_.begin() && std::prev(after)->position < floor) after = starts_.begin();
  const std::int64_t kept = after == starts_.begin() ? floor - 1 : std::prev(after)->position;
  for (std::int64_t at = position; !encoding_.Stateful() && at > kept; --at) {
    if (startsPiece_[bytes_[at - base_]]) {
      return ReadingStart{at, std::make_shared<const PieceReader>(encoding_)};
    }
  }
  const bool recent = recent_ && recent_->position <= position && recent_->position > kept &&
                      recent_->position >= floor;
  if (recent) return recent_;
  if (after == starts_.begin()) return std::nullopt;
  return *std::prev(after);
}

std::shared_ptr<const ConverterCharacters::Window> ConverterCharacters::Read(
    std::int64_t position) const {
  // A file still being read is read as far as its bytes have arrived.
  const auto [first, arrivedEnd] =
      arrived_ ? arrived_(position) : std::pair<std::int64_t, std::int64_t>(base_, heldEnd_);
  auto window = std::make_shared<Window>();
  if (position < first || position >= arrivedEnd) return window;
  std::optional<ReadingStart> start = StartBefore(position, std::max(first, base_));
  if (!start) return window;
  PieceReader reader(*start->reader);
  const std::int64_t end = std::min({heldEnd_, arrivedEnd, position + kAhead});
  const bool last = reachesEnd_ && end == heldEnd_;
  std::vector<BytePiece> pieces;
  std::int64_t at = start->position;
  // Long ways are read a stretch at a time, keeping the places between them; in a stateful set
  // the whole way is read in one go, as a converter copied between two stretches may still hold
  // characters it has not handed out.
  while (!encoding_.Stateful() && end - at > kStartEvery && position - at > kBehind) {
    std::int64_t stop = std::min(at + kStartEvery, position - kBehind);
    // Stopped before a byte that starts a piece, where the set has them, the reader holds no
    // character cut in two.
    for (std::int64_t back = stop; back > stop - kSettling && back > at; --back) {
      if (startsPiece_[bytes_[back - base_]]) {
        stop = back;
        break;
      }
    }
    pieces.clear();
    reader.Read(bytes_ + (at - base_), bytes_ + (stop - base_), at, false, pieces);
    at = stop;
    if (reader.Between()) {
      const auto place =
          std::upper_bound(starts_.begin(), starts_.end(), at,
                           [](std::int64_t p, const ReadingStart& s) { return p < s.position; });
      if (place == starts_.begin() || std::prev(place)->position != at) {
        starts_.insert(place, ReadingStart{at, std::make_shared<const PieceReader>(reader)});
      }
    }
  }
  pieces.clear();
  reader.Read(bytes_ + (at - base_), bytes_ + (end - base_), at, last, pieces);
  // Rows gone through in order read on from here.
  if (!last && !encoding_.Stateful() && reader.Between()) {
    recent_ = ReadingStart{end, std::make_shared<const PieceReader>(reader)};
  }
  if (!last && encoding_.Stateful()) KeepLastCharacterStart(*start, pieces);
  const auto kept = std::find_if(pieces.begin(), pieces.end(), [&](const BytePiece& piece) {
    return piece.position + piece.length > position - kBehind;
  });
  window->pieces.assign(kept, pieces.end());
  if (window->pieces.empty()) return window;
  window->from = window->pieces.front().position;
  window->to = window->from;
  for (const BytePiece& piece : window->pieces) {
    window->from = std::min(window->from, piece.position);
    window->to = std::max(window->to, piece.position + piece.length);
  }
  window->pieceOf.resize(window->to - window->from);
  for (std::uint32_t i = 0; i < window->pieces.size(); ++i) {
    const BytePiece& piece = window->pieces[i];
    std::fill_n(window->pieceOf.begin() + (piece.position - window->from), piece.length, i);
  }
  return window;
}

// A converter with state stopped at any byte may hold part of a character without telling (HZ
// keeps a lead byte so), but stopped where a character starts it holds nothing: the converter
// is read again from `start` to the start of a character near the end of the read, and kept
// there. The place is left the stretch a window keeps behind its row, so that rows gone through
// in order that look back a little still read on from it.
void ConverterCharacters::KeepLastCharacterStart(const ReadingStart& start,
                                                 const std::vector<BytePiece>& pieces) const {
  if (pieces.empty()) return;
  const std::int64_t latest = pieces.back().position + pieces.back().length - kBehind;
  const auto character =
      std::find_if(pieces.rbegin(), pieces.rend(), [latest](const BytePiece& piece) {
        return piece.kind != PieceKind::kShift && piece.position <= latest;
      });
  if (character == pieces.rend() || character->position <= start.position) return;
  PieceReader reader(*start.reader);
  std::vector<BytePiece> before;
  reader.Read(bytes_ + (start.position - base_), bytes_ + (character->position - base_),
              start.position, false, before);
  if (reader.Between()) {
    recent_ = ReadingStart{character->position, std::make_shared<const PieceReader>(reader)};
  }
}

}  // namespace quillet
