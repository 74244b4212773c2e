/*
 * Finds the line and column of the first character of each kind that was counted but has no line
 * yet, asking the line counter in order of row so it only moves forward.
 */
#include "content/search/FirstLines.h"

#include <algorithm>
#include <vector>

namespace quillet {

std::vector<std::size_t> TakeFirstLines(const ContentRows& rows, const KindCounts& counts,
                                        LineCounter& lines, FirstLines& firstLines) {
  std::vector<std::size_t> found;
  const auto firstOf = [&](std::size_t entry) { return (counts.*kKindTable[entry].tally).first; };
  for (std::size_t entry = 0; entry < kKindTable.size(); ++entry) {
    // Entries that already hold a line are skipped, so calling again only adds kinds first found
    // since.
    if (!firstLines[entry] && firstOf(entry)) found.push_back(entry);
  }
  // Lines are counted forward only.
  std::sort(found.begin(), found.end(),
            [&](std::size_t a, std::size_t b) { return *firstOf(a) < *firstOf(b); });
  for (const std::size_t entry : found) firstLines[entry] = lines.At(rows, *firstOf(entry));
  return found;
}

}  // namespace quillet
