#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/text/Text.h"

namespace quillet::testing {

struct ReferenceRow {
  std::array<std::string, 5> cells;
  bool tag = false;
  friend bool operator==(const ReferenceRow&, const ReferenceRow&) = default;
};

// The content list built the plain way: one pass that appends every row with its cells, as a
// per-row loop over the bytes with a pending count. The on-demand rows must equal these.
std::vector<ReferenceRow> ReferenceRowsFor(const std::string& bytes, const TextEncoding& encoding);

}  // namespace quillet::testing
