#pragma once

#include <string_view>
#include <vector>

namespace quillet {

// The pixel widths of a list's columns, given as comma-separated numbers. Columns without a
// number (past the end of the list, or an entry that is not one) share what the numbered
// columns leave of `totalWidth` equally; the last of them takes the pixels left by rounding.
// A sharing column is never narrower than its entry in `minimums` (none: no minimum): it takes
// what it needs first and the others share the rest, so that the widths may add up to more than
// `totalWidth`.
std::vector<int> ColumnWidthsFor(std::string_view widths, int columnCount, int totalWidth,
                                 const std::vector<int>& minimums = {});

// The same widths, but with no sharing: a column without a number takes its minimum, then, from
// the first column on while `totalWidth` leaves room, up to its entry in `headings` (what its
// heading needs whole). What the columns leave of `totalWidth` stays empty after the last, so a
// row reads across no wider than its text needs.
std::vector<int> FittedColumnWidthsFor(std::string_view widths, int columnCount, int totalWidth,
                                       const std::vector<int>& minimums,
                                       const std::vector<int>& headings);

}  // namespace quillet
