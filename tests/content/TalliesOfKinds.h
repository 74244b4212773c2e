#pragma once

#include "content/search/KindCounts.h"

namespace quillet::testing {

// The tallies of `kinds`, byte-order marks with invisible ones; the others empty.
inline KindCounts Only(const KindCounts& counts, CharacterKinds kinds) {
  KindCounts only;
  if (kinds & kInvalid) only.invalid = counts.invalid;
  if (kinds & kInvisible) only.invisible = counts.invisible;
  if (kinds & kInvisible) only.byteOrderMarks = counts.byteOrderMarks;
  if (kinds & kControl) only.controls = counts.controls;
  if (kinds & kNonAscii) only.nonAscii = counts.nonAscii;
  if (kinds & kBidi) only.bidi = counts.bidi;
  if (kinds & kMojibake) only.mojibake = counts.mojibake;
  return only;
}

}  // namespace quillet::testing
