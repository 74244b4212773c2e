#pragma once

#include <string_view>

#include "content/output/RowWriter.h"

namespace quillet {

// Rows as tab-separated values, one a line, their cells escaped as TsvEscapes escapes them:
// how quillet-dump prints them, and how the window copies them.
const RowStyle& TsvRowStyle();

// The heading line of rows as TsvRowStyle writes them, without its line end.
inline constexpr std::string_view kTsvHeading =
    "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)";

}  // namespace quillet
