#pragma once

#include <array>
#include <optional>

#include "content/search/KindTable.h"
#include "content/search/LinePositions.h"

namespace quillet {

// The line and column of the first character of each kind of kKindTable, by entry.
using FirstLines = std::array<std::optional<LinePosition>, kKindTable.size()>;

// Gives the kinds whose first character `counts` found in `rows` (read in order through
// `lines`) their line and column, the earliest first; the others stay as they are. The entries
// it gave a line.
std::vector<std::size_t> TakeFirstLines(const ContentRows& rows, const KindCounts& counts,
                                        LineCounter& lines, FirstLines& firstLines);

}  // namespace quillet
