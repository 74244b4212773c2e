#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/DumpOptions.h"
#include "cli/InputRows.h"
#include "content/search/KindTable.h"
#include "content/search/LinePositions.h"

namespace quillet {

// A character of a kind --check looks for, where it lies and what it is.
struct Finding {
  const KindEntry* kind;
  RowIndex position;    // of its first byte
  std::int64_t length;  // in bytes
  LinePosition where;
  std::string description;  // "a truncated sequence", "U+200B ZERO WIDTH SPACE"
};

// Of one kind: how many characters the input holds, and how many of them went unlisted.
struct KindTotal {
  const KindEntry* kind;
  std::uint64_t characters;
  std::uint64_t unlisted;
};

// What --check found in one input: the first character of each kind checked, or with --all
// every one up to kAllFindings of each kind, in the order of the input; and the totals of the
// kinds found, in the order of kKindTable.
struct CheckedInput {
  std::vector<Finding> findings;
  std::vector<KindTotal> totals;
  // With invalid characters: "; looks like windows-1252" when another set reads them cleanly.
  std::string likely;
};

// The most characters of one kind --all lists for one input: enough for any fix by hand, few
// enough that a corrupted file does not drown a CI log.
inline constexpr std::uint64_t kAllFindings = 1000;

// Reads `input` to its end, finding the characters of the kinds options.check names.
CheckedInput CheckInput(InputRows& input, const DumpOptions& options);

}  // namespace quillet
