#pragma once

#include "content/guess/Mojibake.h"
#include "content/rows/ContentRows.h"

namespace quillet {

// The mojibake run that starts at `row`, told from the bytes the rows hold around it; none in a
// set other than UTF-8, where runs are read (a run that a slice's end cuts short is not told).
Mojibake MojibakeAtRow(const ContentRows& rows, RowIndex row);

}  // namespace quillet
