#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/compare/DifferenceKinds.h"
#include "content/compare/PlacedCharacters.h"

namespace quillet {

// One file's side of a difference: where it lies, and its characters there (none where the
// other file has characters this one lacks).
struct DifferenceSide {
  TextPlace place;            // of its first character, or where they would go
  std::u32string characters;  // the first kShownCharacters of them
  std::int64_t count = 0;     // all of them
  static constexpr std::size_t kShownCharacters = 32;
};

// A place where two texts differ, and why.
struct Difference {
  DifferenceKind kind;
  DifferenceSide a;
  DifferenceSide b;
  // What sets its differences of a kind apart, in a verdict: "CRLF vs LF", "NFD in B vs NFC
  // in A", "in A"; empty where nothing does.
  std::string detail;
};

// The differences found of one kind and detail.
struct DifferenceTally {
  DifferenceKind kind;
  std::string detail;
  std::uint64_t differences = 0;
  std::uint64_t characters = 0;  // on both sides
};

// What a comparison found: the differences of each kind and detail, in the order first found.
struct ComparisonTally {
  std::vector<DifferenceTally> found;
  // Characters the same on both sides were read from other bytes: the files are in other sets.
  bool otherBytes = false;
};

using DifferenceFound = std::function<void(const Difference&)>;

// Compares the characters of two files from start to end, telling each difference to `found` as
// it is found, and returns how many there were of each kind. The files are read once, side by
// side, in the memory of a few lines: where they stop agreeing and no equivalence explains it,
// the text changed, up to the next line both files hold within the next 64 lines (or 64 Ki
// characters); with none there, all of those lines changed.
ComparisonTally CompareTexts(PlacedCharacters& a, PlacedCharacters& b,
                             const DifferenceFound& found);

}  // namespace quillet
