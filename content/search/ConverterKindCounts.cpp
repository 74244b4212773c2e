#include "content/search/ConverterKindCounts.h"

#include <array>

namespace quillet {
namespace {

// Characters of no kind but non-ASCII, the most of any text beyond ASCII, are tallied here and
// added at once.
struct NonAsciiRun {
  std::uint64_t characters = 0;
  RowIndex first = 0;

  void Add(RowIndex row) {
    if (characters++ == 0) first = row;
  }
  void AddTo(KindTally& tally) const {
    if (characters > 0) tally.Add(first, characters);
  }
};

// The kinds of each ASCII character, of which text is mostly made.
const std::array<CharacterKinds, 0x80>& AsciiKinds() {
  static const std::array<CharacterKinds, 0x80> kinds = [] {
    std::array<CharacterKinds, 0x80> made{};
    for (char32_t c = 0; c < 0x80; ++c) made[c] = KindsOf(c, false);
    return made;
  }();
  return kinds;
}

}  // namespace

void CountConverterKinds(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                         KindCounts& counts) {
  const std::array<CharacterKinds, 0x80>& ascii = AsciiKinds();
  NonAsciiRun plain;
  for (RowIndex at = from; at < to;) {
    const std::span<const BytePiece> pieces = rows.PiecesFrom(at);
    if (pieces.empty()) {
      // A byte whose piece is not known reads as a character cut short, as its row shows it.
      const CharacterSpan unknown = rows.CharacterStartingAt(at);
      CountCharacter(at, unknown.codePoint, unknown.invalid, kinds, counts);
      ++at;
      continue;
    }
    for (const BytePiece& piece : pieces) {
      if (piece.position >= to) break;
      // The piece that holds `at` may have started before it.
      if (piece.position < at || piece.kind == PieceKind::kShift) continue;
      const bool invalid = piece.kind != PieceKind::kCharacter;
      const char32_t codePoint = piece.codePoints[0];
      if (!invalid && codePoint < 0x80 && ascii[codePoint] == 0) continue;
      if (!invalid && codePoint > 0x7F && (kinds & kNonAscii) &&
          KindsOf(codePoint, false, piece.position == 0) == kNonAscii) {
        plain.Add(piece.position);
        continue;
      }
      CountCharacter(piece.position, codePoint, invalid, kinds, counts);
    }
    at = pieces.back().position + pieces.back().length;
  }
  plain.AddTo(counts.nonAscii);
}

}  // namespace quillet
