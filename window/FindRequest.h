#pragma once

#include <optional>

#include "content/rows/ContentRows.h"
#include "content/search/FindTarget.h"
#include "window/FindChoices.h"

namespace quillet {

// What the find bar asks to find: the target, or why the field names none ("Not hex bytes").
struct FindRequest {
  std::optional<FindTarget> target;
  Text problem;
};

// The request for `choice` (not kPosition) with the field's text `typed`, text matched in the
// character set of `rows`, named `encodingEntry` as the popup names it.
FindRequest RequestFor(FindChoice choice, const Text& typed, const ContentRows& rows,
                       const Text& encodingEntry);

}  // namespace quillet
