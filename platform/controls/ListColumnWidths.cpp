/*
 * Computes pixel widths for a list's columns from a comma-separated string. Entries are parsed
 * into one optional width per column. Numbered columns keep their number. The others either share
 * the space left over, with minimums honoured, or take their minimum and grow toward their
 * heading's width.
 */
#include "platform/controls/ListColumnWidths.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace quillet {

namespace {

// Only spaces are trimmed. The rest must be a whole non-negative decimal int, so "12px", "-3",
// "+4", an overflowing number or an all-space entry give nullopt.
std::optional<int> PixelsOf(std::string_view entry) {
  const auto first = entry.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
  int pixels = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pixels);
  if (error != std::errc() || end != entry.data() + entry.size() || pixels < 0) return std::nullopt;
  return pixels;
}

// Entries past columnCount are ignored and missing ones stay nullopt: "10,,20" gives 10, none, 20,
// and "10," stops after 10.
std::vector<std::optional<int>> ParseWidths(std::string_view widths, int columnCount) {
  std::vector<std::optional<int>> parsed(static_cast<std::size_t>(columnCount));
  for (auto& width : parsed) {
    if (widths.empty()) break;
    const auto comma = widths.find(',');
    width = PixelsOf(widths.substr(0, comma));
    widths = comma == std::string_view::npos ? std::string_view() : widths.substr(comma + 1);
  }
  return parsed;
}

}  // namespace

// A sharing column whose minimum is above an equal share takes its minimum; the share of the
// others is then smaller, so the columns are looked at again until no minimum is above it.
std::vector<int> ColumnWidthsFor(std::string_view widths, int columnCount, int totalWidth,
                                 const std::vector<int>& minimums) {
  const auto parsed = ParseWidths(widths, std::max(columnCount, 0));
  const auto minimumOf = [&minimums](std::size_t column) {
    return column < minimums.size() ? minimums[column] : 0;
  };
  // Numbered widths can exceed the total, so left may go negative; the share below clamps room at
  // zero.
  int left = totalWidth;
  std::vector<bool> atMinimum(parsed.size(), false);
  for (const auto& width : parsed) {
    if (width) left -= *width;
  }
  // Each pass either fixes at least one more column at its minimum or settles, so the loop ends
  // within columnCount passes. Example: total 300, three sharing columns with minimums 200, 0, 0.
  // The share is 100, so column 0 is fixed at 200; the next pass gives a share of 50 and settles.
  for (bool settled = false; !settled;) {
    settled = true;
    int sharing = 0;
    int room = left;
    for (std::size_t column = 0; column < parsed.size(); ++column) {
      if (parsed[column]) continue;
      if (atMinimum[column]) {
        room -= minimumOf(column);
      } else {
        ++sharing;
      }
    }
    const int share = sharing > 0 ? std::max(room, 0) / sharing : 0;
    for (std::size_t column = 0; column < parsed.size(); ++column) {
      if (!parsed[column] && !atMinimum[column] && minimumOf(column) > share) {
        atMinimum[column] = true;
        settled = false;
      }
    }
  }
  int sharing = 0;
  for (std::size_t column = 0; column < parsed.size(); ++column) {
    if (atMinimum[column]) left -= minimumOf(column);
    if (!parsed[column] && !atMinimum[column]) ++sharing;
  }
  left = std::max(left, 0);
  const int share = sharing > 0 ? left / sharing : 0;
  std::vector<int> result;
  result.reserve(parsed.size());
  for (std::size_t column = 0; column < parsed.size(); ++column) {
    if (parsed[column]) {
      result.push_back(*parsed[column]);
    } else if (atMinimum[column]) {
      result.push_back(minimumOf(column));
    } else {
      // The last sharing column takes what rounding left: 100 pixels over 3 columns gives 33, 33,
      // 34.
      --sharing;
      result.push_back(sharing == 0 ? left : share);
      left -= share;
    }
  }
  return result;
}

// Example: total 300, no numbers, minimums 50 and 50, headings 120 and 80. Room after minimums is
// 200; column 0 grows by 70 to 120, column 1 grows by 30 to 80, and 100 pixels stay unused. If
// minimums already overflow, nothing grows.
std::vector<int> FittedColumnWidthsFor(std::string_view widths, int columnCount, int totalWidth,
                                       const std::vector<int>& minimums,
                                       const std::vector<int>& headings) {
  const auto parsed = ParseWidths(widths, std::max(columnCount, 0));
  const auto entryOf = [](const std::vector<int>& entries, std::size_t column) {
    return column < entries.size() ? entries[column] : 0;
  };
  std::vector<int> result;
  int room = totalWidth;
  for (std::size_t column = 0; column < parsed.size(); ++column) {
    result.push_back(parsed[column].value_or(entryOf(minimums, column)));
    room -= result.back();
  }
  for (std::size_t column = 0; column < parsed.size() && room > 0; ++column) {
    if (parsed[column]) continue;
    const int more = std::clamp(entryOf(headings, column) - result[column], 0, room);
    result[column] += more;
    room -= more;
  }
  return result;
}

}  // namespace quillet
