#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Text.h"

namespace quillet::testing {

struct ReferenceRow {
  std::array<std::string, 5> cells;
  bool tag = false;
  // The character the row starts or continues.
  std::int64_t first = 0;
  std::int64_t length = 0;
  std::uint32_t codePoint = 0;
  bool invalid = false;
  friend bool operator==(const ReferenceRow&, const ReferenceRow&) = default;
};

// The content list built the plain way: one loop over the bytes that appends every row with its
// cells, keeping a count of the continuation rows still to come, with its own table of UTF-8
// lead bytes. Characters are decoded by the platform's text conversion. The on-demand rows must
// equal these.
std::vector<ReferenceRow> ReferenceRowsFor(const std::string& bytes, const TextEncoding& encoding);

}  // namespace quillet::testing
