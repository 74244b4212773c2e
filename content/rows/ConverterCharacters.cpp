#include "content/rows/ConverterCharacters.h"

#include <algorithm>
#include <bit>

#include "content/rows/ContentRows.h"

namespace quillet {
namespace {

// Bytes read past the position asked for, and kept before it, so that rows shown or gone
// through in order mostly find their pieces read.
constexpr std::int64_t kAhead = 64 << 10;
constexpr std::int64_t kBehind = 16 << 10;
// Between places kept with the converter's state, on reads that go a long way.
constexpr std::int64_t kStartEvery = 1 << 20;
// The bytes before a place kept in a set with state that are read twice to bring a copy of the
// converter there.
constexpr std::int64_t kSettle = 256;

std::atomic<std::uint64_t> nextId{1};

}  // namespace

struct ConverterCharacters::Window {
  std::int64_t from = 0;  // the first byte of the first piece
  std::int64_t to = 0;    // past the last byte of the last piece
  // In order, each from where the one before ends.
  BytePieces pieces;
  // A bit for each byte from `from`, set where a piece starts, and for each 64 of them the
  // pieces that start before: a byte's piece is found by counting bits, and 64 rows' tags are
  // read at once.
  std::vector<std::uint64_t> starts;
  std::vector<std::uint32_t> startsBefore;

  bool Holds(std::int64_t position) const { return position >= from && position < to; }

  // Requires Holds(position).
  std::size_t IndexOf(std::int64_t position) const {
    const auto offset = static_cast<std::uint64_t>(position - from);
    const std::uint64_t upTo = starts[offset / 64] & (~std::uint64_t{0} >> (63 - offset % 64));
    return startsBefore[offset / 64] + std::popcount(upTo) - 1;
  }

  // Bit i set where byte `position` + i starts a piece, for `count` bytes (at most 64) held.
  std::uint64_t StartsAt(std::int64_t position, int count) const {
    const auto offset = static_cast<std::uint64_t>(position - from);
    const std::size_t word = offset / 64;
    const unsigned shift = offset % 64;
    std::uint64_t bits = starts[word] >> shift;
    if (shift != 0 && word + 1 < starts.size()) bits |= starts[word + 1] << (64 - shift);
    return bits & LowBits(count);
  }

  void Index() {
    starts.assign(static_cast<std::size_t>((to - from + 63) / 64), 0);
    // Each word's bits gathered in a register: an OR into memory for each piece would wait for
    // the one before to land.
    std::size_t word = 0;
    std::uint64_t bits = 0;
    for (const BytePiece& piece : pieces) {
      const auto offset = static_cast<std::uint64_t>(piece.position - from);
      if (offset / 64 != word) {
        starts[word] = bits;
        word = offset / 64;
        bits = 0;
      }
      bits |= std::uint64_t{1} << (offset % 64);
    }
    if (!pieces.empty()) starts[word] = bits;
    startsBefore.resize(starts.size());
    std::uint32_t before = 0;
    for (std::size_t word = 0; word < starts.size(); ++word) {
      startsBefore[word] = before;
      before += static_cast<std::uint32_t>(std::popcount(starts[word]));
    }
  }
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
      id_(nextId++),
      places_(std::make_shared<Places>()) {
  if (!encoding.Stateful()) startsPiece_ = encoding.PieceStarts();
  if (!start && base == 0) start = ReadingStart{0, std::make_shared<PieceReader>(encoding)};
  if (start) {
    knownFrom_ = start->position;
    places_->starts.push_back(std::move(*start));
  }
  for (std::int64_t at = base; at < knownFrom_ && !arrived_; ++at) {
    if (startsPiece_[bytes[at - base]]) {
      knownFrom_ = at;
      break;
    }
  }
}

ConverterCharacters::~ConverterCharacters() = default;

std::shared_ptr<const ConverterCharacters> ConverterCharacters::Paced() const {
  auto paced = std::make_shared<ConverterCharacters>(encoding_, bytes_, base_, heldEnd_,
                                                     reachesEnd_, std::nullopt, arrived_);
  paced->knownFrom_ = knownFrom_;
  paced->places_ = places_;
  paced->walk_ = kPacedWalk;
  return paced;
}

std::size_t ConverterCharacters::PlacesKept() const {
  const std::lock_guard lock(places_->mutex);
  return places_->starts.size();
}

std::optional<BytePiece> ConverterCharacters::PieceAt(std::int64_t position) const {
  const Window* window = WindowFor(position);
  if (!window->Holds(position)) return std::nullopt;
  return window->pieces[window->IndexOf(position)];
}

std::uint64_t ConverterCharacters::Continuations(std::int64_t start, int count) const {
  std::uint64_t continued = 0;
  for (int done = 0; done < count;) {
    const std::int64_t at = start + done;
    const Window* window = WindowFor(at);
    if (!window->Holds(at)) {
      ++done;  // a byte whose piece is not known continues none
      continue;
    }
    const int held = static_cast<int>(std::min<std::int64_t>(count - done, window->to - at));
    continued |= (~window->StartsAt(at, held) & LowBits(held)) << done;
    done += held;
  }
  return continued;
}

std::span<const BytePiece> ConverterCharacters::PiecesFrom(std::int64_t position) const {
  const Window* window = WindowFor(position);
  if (!window->Holds(position)) return {};
  return std::span(window->pieces).subspan(window->IndexOf(position));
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
  const std::lock_guard lock(places_->mutex);
  if (auto start = StateAt(at)) return start;
  // Past a piece that makes no character the converter may still hold its bytes, which only the
  // bytes after it told apart (a high surrogate that no low one follows): its start is between.
  if (before->position != at && before->position >= from) return StateAt(before->position);
  return std::nullopt;
}

std::optional<ReadingStart> ConverterCharacters::StateAt(std::int64_t at) const {
  const std::optional<ReadingStart> start = StartBefore(at, base_);
  if (!start) return std::nullopt;
  if (start->position == at) return start;
  // Read again from the place before, to stop at this piece with the state there.
  PieceReader reader(*start->reader);
  BytePieces pieces;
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
  std::unique_lock lock(places_->mutex);
  if (window_ == nullptr || !window_->Holds(position)) window_ = Read(position, lock);
  lastId = id_;
  last = window_;
  return last.get();
}

// The last place to start reading at or before `position`: a kept one, or a byte that starts a
// piece whatever is before it, whichever is later.
std::optional<ReadingStart> ConverterCharacters::StartBefore(std::int64_t position,
                                                             std::int64_t floor) const {
  const std::vector<ReadingStart>& starts = places_->starts;
  auto after = std::upper_bound(
      starts.begin(), starts.end(), position,
      [](std::int64_t at, const ReadingStart& start) { return at < start.position; });
  if (after != starts.begin() && std::prev(after)->position < floor) after = starts.begin();
  const std::int64_t kept = after == starts.begin() ? floor - 1 : std::prev(after)->position;
  if (!encoding_.Stateful() && position > kept) {
    const std::int64_t from = kept + 1;
    const auto bytes = std::span(bytes_ + (from - base_), static_cast<std::size_t>(position + 1 - from));
    if (const std::optional<std::size_t> at = encoding_.LastPieceStart(bytes)) {
      return ReadingStart{from + static_cast<std::int64_t>(*at),
                          std::make_shared<const PieceReader>(encoding_)};
    }
  }
  const bool recent = recent_ && recent_->position <= position && recent_->position > kept &&
                      recent_->position >= floor;
  if (recent) return recent_;
  if (after == starts.begin()) return std::nullopt;
  return *std::prev(after);
}

std::shared_ptr<const ConverterCharacters::Window> ConverterCharacters::Read(
    std::int64_t position, std::unique_lock<std::mutex>& lock) const {
  // A file still being read is read as far as its bytes have arrived.
  const auto [first, arrivedEnd] =
      arrived_ ? arrived_(position) : std::pair<std::int64_t, std::int64_t>(base_, heldEnd_);
  auto window = std::make_shared<Window>();
  if (position < first || position >= arrivedEnd) return window;
  std::optional<ReadingStart> start = StartBefore(position, std::max(first, base_));
  if (!start || position - start->position > walk_) return window;
  PieceReader reader(*start->reader);
  const std::int64_t end = std::min({heldEnd_, arrivedEnd, position + kAhead});
  const bool last = reachesEnd_ && end == heldEnd_;
  BytePieces pieces;
  std::int64_t at = start->position;
  // Long ways are read a stretch at a time, keeping the places between them; others may read
  // meanwhile, from the places kept so far.
  while (end - at > kStartEvery && position - at > kBehind) {
    const std::int64_t stop = std::min(at + kStartEvery, position - kBehind);
    std::optional<ReadingStart> kept;
    lock.unlock();
    if (!encoding_.Stateful()) {
      kept = ReadAndStartAfresh(reader, at, stop);
    } else {
      pieces.clear();
      kept = ReadSettling(reader, at, std::max(at, stop - kSettle), stop, pieces);
    }
    lock.lock();
    at = encoding_.Stateful() || !kept ? stop : kept->position;
    if (kept) Keep(std::move(*kept));
  }
  pieces.clear();
  // A piece a byte at most: the pieces are never moved as they are read.
  pieces.reserve(static_cast<std::size_t>(end - at));
  if (last) {
    reader.Read(bytes_ + (at - base_), bytes_ + (end - base_), at, true, pieces);
  } else if (!encoding_.Stateful()) {
    reader.Read(bytes_ + (at - base_), bytes_ + (end - base_), at, false, pieces);
    // Rows gone through in order read on from the first byte of a character cut at the end,
    // with the converter afresh.
    const std::int64_t next = reader.NextPiece();
    reader.Reset();
    recent_ = ReadingStart{next, std::make_shared<const PieceReader>(reader)};
  } else if (auto next = ReadSettling(reader, at, std::clamp(end - kBehind - kSettle, at, end), end,
                                      pieces)) {
    // Rows gone through in order read on from here, left the stretch a window keeps behind its
    // row so that rows that look back a little still do; long ways gone through so keep places
    // on the way.
    if (next->position - LastKeptBefore(next->position) >= kStartEvery) Keep(*next);
    recent_ = std::move(next);
  }
  if (encoding_.Stateful() && end < heldEnd_) {
    // Bytes that made no character at the end may be the first of one that the converter keeps
    // as its state without saying so (HZ does): the stretch after them reads them with it.
    while (!pieces.empty() && pieces.back().kind == PieceKind::kShift &&
           pieces.back().position > position) {
      pieces.pop_back();
    }
  }
  const auto kept = std::find_if(pieces.begin(), pieces.end(), [&](const BytePiece& piece) {
    return piece.position + piece.length > position - kBehind;
  });
  pieces.erase(pieces.begin(), kept);
  window->pieces = std::move(pieces);
  if (window->pieces.empty()) return window;
  // The reader gives the pieces in order, each from where the one before ends.
  window->from = window->pieces.front().position;
  window->to = window->pieces.back().position + window->pieces.back().length;
  window->Index();
  return window;
}

// A character cut at the stop is read whole by the next stretch, from its first byte with the
// converter afresh as a set without state allows: reading on from bytes the converter holds, ICU
// does not tell where characters begin when it reads some of them again. Returns the place
// where the next stretch starts.
ReadingStart ConverterCharacters::ReadAndStartAfresh(PieceReader& reader, std::int64_t at,
                                                     std::int64_t stop) const {
  BytePieces pieces;
  reader.Read(bytes_ + (at - base_), bytes_ + (stop - base_), at, false, pieces);
  const std::int64_t next = reader.NextPiece();
  reader.Reset();
  return ReadingStart{next, std::make_shared<const PieceReader>(reader)};
}

// Reads [at, stop) on into `pieces`, and tells the first character from `settle` on with the
// converter's state there. A converter with state stopped at any byte may hold part of a
// character without telling (HZ keeps a lead byte so), but stopped where a character starts it
// holds nothing: a copy of the reader taken at `settle` is brought there by reading those few
// bytes again.
std::optional<ReadingStart> ConverterCharacters::ReadSettling(PieceReader& reader, std::int64_t at,
                                                              std::int64_t settle,
                                                              std::int64_t stop,
                                                              BytePieces& pieces) const {
  reader.Read(bytes_ + (at - base_), bytes_ + (settle - base_), at, false, pieces);
  PieceReader settled(reader);
  const std::size_t read = pieces.size();
  reader.Read(bytes_ + (settle - base_), bytes_ + (stop - base_), settle, false, pieces);
  const auto character =
      std::find_if(pieces.begin() + static_cast<std::ptrdiff_t>(read), pieces.end(),
                   [settle](const BytePiece& piece) {
                     return piece.kind != PieceKind::kShift && piece.position >= settle;
                   });
  if (character == pieces.end()) return std::nullopt;
  const std::int64_t place = character->position;
  BytePieces again;
  settled.Read(bytes_ + (settle - base_), bytes_ + (place - base_), settle, false, again);
  if (!settled.Between()) return std::nullopt;
  return ReadingStart{place, std::make_shared<const PieceReader>(settled)};
}

std::int64_t ConverterCharacters::LastKeptBefore(std::int64_t position) const {
  const std::vector<ReadingStart>& starts = places_->starts;
  const auto after =
      std::upper_bound(starts.begin(), starts.end(), position,
                       [](std::int64_t p, const ReadingStart& s) { return p < s.position; });
  return after == starts.begin() ? base_ : std::prev(after)->position;
}

void ConverterCharacters::Keep(ReadingStart start) const {
  std::vector<ReadingStart>& starts = places_->starts;
  const auto place =
      std::upper_bound(starts.begin(), starts.end(), start.position,
                       [](std::int64_t p, const ReadingStart& s) { return p < s.position; });
  if (place == starts.begin() || std::prev(place)->position != start.position) {
    starts.insert(place, std::move(start));
  }
}

}  // namespace quillet
