#pragma once

#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/text/ConverterPieces.h"

namespace quillet {

// A place where reading a set through its converter may start: a piece's first byte, and the
// converter's state there (what escape sequences and shifts before it set).
struct ReadingStart {
  std::int64_t position = 0;
  std::shared_ptr<const PieceReader> reader;
};

// For a file still being read: the run of bytes in memory around `position`, [first, end),
// empty when the byte at `position` has not arrived.
using ArrivedRun = std::function<std::pair<std::int64_t, std::int64_t>(std::int64_t position)>;

// How the bytes of a set read through its converter (multi-byte and stateful sets) group into
// characters, computed when asked and kept only for a stretch around the last rows asked for.
//
// A byte's piece depends on the bytes before it, back to a place where reading is sure to start
// at a piece: the start of the file, a place handed in, a byte that starts a piece whatever comes
// before it (sets without state: see BytesThatStartAPiece), or a place passed on an earlier read
// and kept with the converter's state. Rows before the first such place in the bytes are not
// known. Safe to use from several threads.
class ConverterCharacters {
 public:
  // How far a paced reading (see Paced) reads from the last place kept: twice the way between
  // the places a read in order keeps, so that a row it has passed is always known, and short
  // enough to be read in a blink (some 0.1 s at the slowest converters).
  static constexpr std::int64_t kPacedWalk = std::int64_t{2} << 20;

  // The bytes [base, heldEnd) of a file at `bytes`, which must outlive this; `reachesEnd`: the
  // file ends at heldEnd. `start`, when given, lies in the bytes. With `arrived`, only the
  // bytes it tells have arrived are read, and a piece is known once the bytes from a place to
  // start to its end have.
  ConverterCharacters(const TextEncoding& encoding, const std::uint8_t* bytes, std::int64_t base,
                      std::int64_t heldEnd, bool reachesEnd, std::optional<ReadingStart> start,
                      ArrivedRun arrived = {});
  ~ConverterCharacters();

  // The same pieces, sharing the places kept, for a thread that must not wait (the interface):
  // a piece further than kPacedWalk from every place kept is not known until a read of the
  // pieces on another thread, in order from a place before it, keeps places past it.
  std::shared_ptr<const ConverterCharacters> Paced() const;
  // How many places have been kept: more tells that pieces not known may be now.
  std::size_t PlacesKept() const;

  // The first byte whose piece is known; heldEnd when none is.
  std::int64_t KnownFrom() const { return knownFrom_; }
  // The piece that holds byte `position`; none before KnownFrom(), or for the last bytes of
  // bytes that end before the file does, when they may be the start of a piece cut there.
  std::optional<BytePiece> PieceAt(std::int64_t position) const;
  // Bit i set where byte `start` + i continues a piece that starts before it, for `count` bytes
  // (at most 64); a byte whose piece is not known continues none.
  std::uint64_t Continuations(std::int64_t start, int count) const;
  // The pieces from the one that holds `position` on, in order, as far as the stretch read with
  // it goes, for passes over every character; empty when that piece is not known. Valid until
  // the thread asks again.
  std::span<const BytePiece> PiecesFrom(std::int64_t position) const;
  // The last place where reading may start in [from, to], for bytes read after these: `to`
  // when a piece starts there, else the start of the piece holding it. None when that lies
  // before `from`, or is not known.
  std::optional<ReadingStart> StartBetween(std::int64_t from, std::int64_t to) const;

 private:
  struct Window;
  const Window* WindowFor(std::int64_t position) const;
  // Requires `lock` to hold the places' mutex, which it lets go while it reads a long way.
  std::shared_ptr<const Window> Read(std::int64_t position,
                                     std::unique_lock<std::mutex>& lock) const;
  // In a set with state, the converter's state at the start of the piece at `at`, read again
  // from the place before; none where it still holds bytes there. Requires the places' mutex.
  std::optional<ReadingStart> StateAt(std::int64_t at) const;
  // Not before `floor`.
  std::optional<ReadingStart> StartBefore(std::int64_t position, std::int64_t floor) const;
  // Read [at, stop) of a long way in a set without state; the place to start at its end, where
  // the way goes on.
  ReadingStart ReadAndStartAfresh(PieceReader& reader, std::int64_t at, std::int64_t stop) const;
  std::optional<ReadingStart> ReadSettling(PieceReader& reader, std::int64_t at,
                                           std::int64_t settle, std::int64_t stop,
                                           BytePieces& pieces) const;
  void Keep(ReadingStart start) const;
  // The last place kept at or before `position`, or the first byte held.
  std::int64_t LastKeptBefore(std::int64_t position) const;

  const TextEncoding& encoding_;
  const std::uint8_t* bytes_;
  std::int64_t base_;
  std::int64_t heldEnd_;
  bool reachesEnd_;
  ArrivedRun arrived_;
  std::array<bool, 256> startsPiece_{};
  std::int64_t knownFrom_;
  std::uint64_t id_;
  std::int64_t walk_ = INT64_MAX;  // kPacedWalk when paced
  // Places passed on reads, in order, with the converter's state there, one every so often on
  // long reads: shared with the paced pieces of the same bytes.
  struct Places {
    std::mutex mutex;  // over `starts`, and each sharer's window_ and recent_
    std::vector<ReadingStart> starts;
  };
  std::shared_ptr<Places> places_;
  mutable std::shared_ptr<const Window> window_;
  // Where the last read stopped: its own, so that reading on in order is not led astray by
  // reads elsewhere on another thread.
  mutable std::optional<ReadingStart> recent_;
};

}  // namespace quillet
