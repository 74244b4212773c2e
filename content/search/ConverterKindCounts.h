#pragma once

#include "content/rows/ContentRows.h"
#include "content/search/KindCounts.h"

namespace quillet {

// CountKinds for the rows of a set read through its converter: the characters that start in
// [first, end) taken in order from the converter's pieces, a stretch read at a time, not looked
// up row by row. Requires `from` and `to` within FirstRow() and Count().
void CountConverterKinds(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds,
                         KindCounts& counts);

}  // namespace quillet
