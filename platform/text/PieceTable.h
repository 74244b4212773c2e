#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/text/ConverterPieces.h"

namespace quillet {

// How the bytes of a set without state whose characters take one to four bytes (Shift_JIS, Big5,
// GBK, EUC-KR, GB18030, EUC-JP, the double-byte EBCDIC sets...) group into pieces, read from
// tables at the speed of memory rather than through the converter a call at a time.
//
// The tables hold the converter's own answers, asked once per set: what it reads each byte alone
// as, and each byte that leads a sequence with each byte after it. A converter of such a set
// starts afresh after each piece, so those answers tell every piece of any run of bytes. Where
// the converter holds a pair for the bytes after it (GB18030's four-byte sequences, EUC-JP's
// three-byte ones), the piece is asked of the converter when it comes, from its first bytes
// alone. A set whose converter answers in some other way (a byte read again differently after a
// lead it was refused by) gets no tables.
class PieceTable {
 public:
  // One piece as a run of bytes: what BytePiece holds but where it lies; of length 0 for a pair
  // that starts a longer sequence, whose piece the converter tells.
  struct Entry {
    char32_t codePoints[2];
    PieceKind kind;
    std::uint8_t length;
  };

  // The set's tables, made the first time they are asked for and kept for the program's life;
  // nullptr for a set they cannot describe. Safe to call from any thread.
  static const PieceTable* For(const TextEncoding& encoding);

  // Calls visit(at, index) for each piece of [begin, end) in order, as the converter reads them
  // from its initial state, with the index of its entry in Entries(), or visitLonger(at, piece)
  // for a longer piece the converter read (its position 0); with `last` the bytes end there and a
  // sequence they cut short is a piece, else it is left. Returns where the pieces end: `end`, or
  // the first byte of that sequence.
  template <typename Visit, typename VisitLonger>
  const std::uint8_t* EachPiece(const std::uint8_t* begin, const std::uint8_t* end, bool last,
                                Visit&& visit, VisitLonger&& visitLonger) const {
    // The step of the sets of one or two bytes a character is kept free of the other's test.
    return encoding_ ? Pieces<true>(begin, end, last, visit, visitLonger)
                     : Pieces<false>(begin, end, last, visit, visitLonger);
  }

  // Every entry, each piece of one or two bytes the set may read.
  std::span<const Entry> Entries() const { return entries_; }

  // The piece the converter reads first from `at`, where a pair starts a longer sequence, of the
  // bytes up to `end` (which end there, with `last`); nullptr where more bytes may change it.
  const BytePiece* LongerPiece(const std::uint8_t* at, const std::uint8_t* end, bool last) const;

  // Appends the pieces of [begin, end), which lie at `position`, as PieceReader does from its
  // initial state; returns where they end, as EachPiece.
  const std::uint8_t* Read(const std::uint8_t* begin, const std::uint8_t* end,
                           std::int64_t position, bool last, BytePieces& out) const;

 private:
  template <bool kLonger, typename Visit, typename VisitLonger>
  const std::uint8_t* Pieces(const std::uint8_t* begin, const std::uint8_t* end, bool last,
                             Visit& visit, VisitLonger& visitLonger) const {
    const std::uint8_t* at = begin;
    // Each byte's piece is told by the one before: the next piece's place is guessed by the
    // branches (a run of single bytes, a run of pairs), not waited for from each entry read.
    while (end - at > 1) {
      if (!leads_[*at]) {
        visit(at, std::uint32_t{*at});
        ++at;
        continue;
      }
      const std::uint32_t index = rowOf_[at[0]] + at[1];
      if (kLonger && entries_[index].length == 0) {
        const BytePiece* piece = LongerPiece(at, end, last);
        if (piece == nullptr) return at;
        visitLonger(at, *piece);
        at += piece->length;
        continue;
      }
      visit(at, index);
      if (entries_[index].length == 1) {
        ++at;
        continue;
      }
      at += 2;
    }
    if (at < end && (!leads_[*at] || last)) {
      visit(at, std::uint32_t{*at});
      ++at;
    }
    return at;
  }

  // Asks the converter; nullptr where its answers are not those of such a set.
  static std::unique_ptr<PieceTable> Make(const TextEncoding& encoding);

  // First each byte's piece read alone (for a lead byte, what it is cut short at the end of the
  // bytes), then 256 entries a lead byte: the piece it starts with each byte after it, which may
  // take that byte (a character, or a sequence of the set that maps to none) or not.
  std::vector<Entry> entries_;
  // For each first byte, where its entries begin, and whether the byte after it picks one.
  std::array<std::uint32_t, 256> rowOf_{};
  std::array<bool, 256> leads_{};
  int longest_ = 2;                         // bytes a piece may take
  std::unique_ptr<TextEncoding> encoding_;  // for the pieces left to the converter
};

}  // namespace quillet
