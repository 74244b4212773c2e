#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/rows/ContentRows.h"
#include "content/search/FindTarget.h"
#include "content/search/KindScanner.h"
#include "content/search/RowRun.h"

namespace quillet {

// A match, or where a bounded search stopped without one.
struct FindResult {
  std::optional<RowRun> match;
  RowIndex reached;
};

// Finds a FindTarget among the rows of a ContentRows, a stretch of rows at a time, either way.
//
// Kinds are found by a KindScanner, bytes by FindBytes; a code point is found as its bytes in the
// rows' character set, kept where they make one whole character, and text as the bytes of its
// text (or of its first character, whatever its case), kept where they start and end at
// characters. In a set with state, code points and text are found by reading the characters.
class RowFinder {
 public:
  RowFinder(const ContentRows& rows, FindTarget target);  // rows must outlive it

  // The first match that starts in [from, limit) (from <= limit). A found character's run holds
  // all its rows; a found byte run holds exactly its bytes. Without a match, reached is limit.
  FindResult Forward(RowIndex from, RowIndex limit) const;
  // The last match that starts in [limit, from) (limit <= from).
  FindResult Backward(RowIndex from, RowIndex limit) const;

 private:
  std::optional<RowRun> KindForward(RowIndex from, RowIndex limit) const;
  std::optional<RowRun> KindBackward(RowIndex from, RowIndex limit) const;
  // The first run of the bytes that starts in [from, limit) and passes Accepts.
  std::optional<RowRun> BytesForward(RowIndex from, RowIndex limit) const;
  // The first run of characters that fold as the target's text, starting in [from, limit).
  std::optional<RowRun> FoldedForward(RowIndex from, RowIndex limit) const;
  // The same for the target's code point or text, folded or not, reading every character that
  // starts in [from, limit).
  std::optional<RowRun> CharactersForward(RowIndex from, RowIndex limit) const;
  // The first match of the bytes, or of the folded text, starting in [from, limit).
  std::optional<RowRun> MatchForward(RowIndex from, RowIndex limit) const;
  std::optional<RowRun> MatchBackward(RowIndex from, RowIndex limit) const;
  // The characters from `row` on, when they are the target's text: folding as it does, or in
  // its case.
  std::optional<RowRun> TextMatchAt(RowIndex row) const;
  // Whether the `size` bytes found at `row` are a match: any run of them is, but for a code
  // point they must be one whole character, and for text whole characters.
  bool Accepts(RowIndex row, RowCount size) const;
  // Whether a character starts at `row` and one ends where the `size` bytes from it do.
  bool WholeCharacters(RowIndex row, RowCount size) const;
  // The rows of the character of a kind found at `first`, or of the mojibake run it starts.
  RowRun KindRun(RowIndex first) const;

  const ContentRows& rows_;
  FindTarget target_;
  KindScanner kinds_;
  // What is looked for as bytes: the target's bytes, or those of its code point.
  std::string needle_;
  // For text whatever its case: the bytes of each character that folds as its first does, in
  // the rows' set, where a match may start.
  std::vector<std::string> firstCharacters_;
  // In a set with state, the bytes of a character depend on the shifts before it: a code point
  // or text is found by reading the characters.
  bool readsCharacters_;
};

}  // namespace quillet
