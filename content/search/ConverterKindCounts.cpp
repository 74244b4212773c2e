#include "content/search/ConverterKindCounts.h"

namespace quillet {

void CountConverterKinds(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                         KindCounts& counts) {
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
      if (piece.position >= to) return;
      // The piece that holds `at` may have started before it.
      if (piece.position < at) continue;
      if (piece.kind == PieceKind::kShift) continue;
      CountCharacter(piece.position, piece.codePoints[0], piece.kind != PieceKind::kCharacter,
                     kinds, counts);
    }
    at = pieces.back().position + pieces.back().length;
  }
}

}  // namespace quillet
