#include "window/PlacedRows.h"

#include <cstdio>
#include <string>

#include "platform/drawing/FontCoverage.h"

namespace quillet {

// Where the list can only draw an empty box for a character, its tooltip says why, so that the
// box is not taken for the character.
Text PlacedRows::CellTooltip(RowIndex row, int column) const {
  constexpr int kCharacterColumn = 3;
  if (column == 0) return place_(row);
  if (column != kCharacterColumn) return rows_->CellTooltip(row, column);
  std::string tooltip(rows_->CellTooltip(row, column).Bytes());
  for (const char32_t codePoint : CodePointsNoFontDraws(rows_->CellText(row, column))) {
    char line[48];
    std::snprintf(line, sizeof line, "no font on this system draws U+%04X",
                  static_cast<unsigned>(codePoint));
    tooltip += (tooltip.empty() ? "" : "\n") + std::string(line);
  }
  return Text(tooltip);
}

}  // namespace quillet
