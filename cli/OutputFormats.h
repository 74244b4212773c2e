#pragma once

#include <string_view>

#include "content/output/RowWriter.h"

namespace quillet {

enum class DumpFormat { kTsv, kJson };

// How rows are written: tab-separated cells, or JSON Lines, escaped as CellEscaping.h says.
const RowStyle& StyleOf(DumpFormat format);

// What comes before the rows: the column names for TSV, "Name" the last with `names`; nothing
// for JSON Lines.
std::string_view HeadingOf(DumpFormat format, bool names);

}  // namespace quillet
