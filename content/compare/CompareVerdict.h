#pragma once

#include <string>

#include "content/compare/DifferenceKinds.h"
#include "content/compare/TextComparison.h"

namespace quillet {

// Adds to `tally` the files' character sets, named `a` and `b`, when they differ and the same
// characters were read from other bytes: said once, of the whole files.
void TallyCharsets(ComparisonTally& tally, const std::string& a, const std::string& b);

// What a comparison found, in one line: "same text"; "same text once line ends, byte-order marks
// and normalization are set aside: 312 line ends CRLF vs LF, a byte-order mark in A, 14
// characters NFD in B vs NFC in A"; or "the text differs: 3 changes", followed by what else was
// found.
std::string VerdictOf(const ComparisonTally& tally);

// Whether every difference found is of a kind in `setAside` that may be set aside.
bool SameOnceSetAside(const ComparisonTally& tally, DifferenceKinds setAside);

}  // namespace quillet
