#pragma once

#include "content/output/RowWriter.h"

namespace quillet {

// Rows as tab-separated values, one a line, their cells escaped as TsvEscapes escapes them:
// how quillet-dump prints them, and how the window copies them.
const RowStyle& TsvRowStyle();

}  // namespace quillet
