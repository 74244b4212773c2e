#include "platform/controls/ListColumnWidths.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace quillet {

namespace {

std::optional<int> PixelsOf(std::string_view entry) {
  const auto first = entry.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  entry = entry.substr(first, entry.find_last_not_of(' ') - first + 1);
  int pixels = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pixels);
  if (error != std::errc() || end != entry.data() + entry.size() || pixels < 0) return std::nullopt;
  return pixels;
}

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

std::vector<int> ColumnWidthsFor(std::string_view widths, int columnCount, int totalWidth) {
  const auto parsed = ParseWidths(widths, std::max(columnCount, 0));
  int left = totalWidth;
  int sharing = 0;
  for (const auto& width : parsed) {
    if (width) {
      left -= *width;
    } else {
      ++sharing;
    }
  }
  left = std::max(left, 0);
  const int share = sharing > 0 ? left / sharing : 0;
  std::vector<int> result;
  result.reserve(parsed.size());
  for (const auto& width : parsed) {
    if (width) {
      result.push_back(*width);
    } else {
      --sharing;
      result.push_back(sharing == 0 ? left : share);
      left -= share;
    }
  }
  return result;
}

}  // namespace quillet
