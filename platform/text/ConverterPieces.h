#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text/TextEncoding.h"

namespace quillet {

// What a run of bytes is, as a character set's ICU converter reads it.
enum class PieceKind : std::uint8_t {
  kCharacter,   // one or two code points
  kUnassigned,  // a sequence well-formed in the set that maps to no Unicode character
  kIllegal,     // bytes that form no sequence of the set where they stand
  kIrregular,   // a sequence the set forbids in its own rules (a non-shortest form...)
  kTruncated,   // the start of a sequence cut short by the end of the bytes
  kBadEscape,   // an escape sequence the set does not know
  kShift,       // bytes that make no character but change how the next ones read: an
                // escape sequence, SO or SI, a mode switch; four bytes at most, longer runs
                // come as several pieces
};

// Bytes that read as one piece, from `position` on.
struct BytePiece {
  std::int64_t position;
  std::int32_t length;
  PieceKind kind;
  // U+FFFD for the pieces that make no character, 0 for a shift; the second 0 unless the
  // sequence maps to two code points.
  char32_t codePoints[2];
};

// Makes the elements a vector grows by without writing them, for vectors that are grown and then
// written in place, a piece a byte, at the speed of memory.
template <typename T>
struct UnwrittenAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnwrittenAllocator<U>;
  };
  UnwrittenAllocator() = default;
  template <typename U>
  UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};
using BytePieces = std::vector<BytePiece, UnwrittenAllocator<BytePiece>>;

// Reads bytes of one character set into pieces through its ICU converter, from the set's initial
// state on, a run at a time: a character cut at the end of one run is finished by the next.
// The pieces follow ICU's grouping: each character's bytes run from its offset to the next's,
// and each piece that makes no character is the bytes ICU's to-Unicode callback reports, so an
// invalid piece never takes a byte that starts a valid character after it. Copying a reader
// copies its state.
class PieceReader {
 public:
  // A set whose characters take one or two bytes is read from tables of the converter's answers
  // (see PieceTable), which read as it does; the converter alone is for making those tables.
  enum class Way { kFastest, kConverterAlone };

  // Requires a set of Kind::Converter.
  explicit PieceReader(const TextEncoding& encoding, Way way = Way::kFastest);
  ~PieceReader();
  PieceReader(const PieceReader& other);
  PieceReader& operator=(const PieceReader&) = delete;

  // Appends the pieces of the bytes [begin, end) that lie at `position` in the file and follow
  // the bytes read before. With `last`, the bytes end there and a cut character is a
  // truncated piece; without it, its bytes are held for the next read.
  void Read(const std::uint8_t* begin, const std::uint8_t* end, std::int64_t position, bool last,
            BytePieces& out);
  // Whether the reader holds no byte of a character cut short, so that the next read may
  // start at a piece's start.
  bool Between() const;
  // Where the next piece starts: the end of the last piece read, the first byte held if any.
  std::int64_t NextPiece() const;
  // Back to the set's initial state, nothing held.
  void Reset();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The bytes that start a piece whatever bytes come before them, in a set without state: no
// sequence of the set, whole or cut short, takes them after its first byte. Reading may start
// at any of them and read as a reading from the start does. Found by asking the converter
// about every sequence it holds unfinished (one of each kind of them), once per set.
std::array<bool, 256> BytesThatStartAPiece(const TextEncoding& encoding);

}  // namespace quillet
