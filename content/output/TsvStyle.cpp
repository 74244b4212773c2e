/*
 * Builds the row style once, on first call: cells separated by tabs, each row ended by a line
 * feed, and every cell escaped by TsvEscapes.
 */
#include "content/output/TsvStyle.h"

namespace quillet {

const RowStyle& TsvRowStyle() {
  static const RowStyle kTsv{.rowStart = "",
                             .separators = {"\t", "\t", "\t", "\t"},
                             .rowEnd = "\n",
                             .continuedRowEnd = "\n",
                             .nameSeparator = "\t",
                             .escapes = TsvEscapes()};
  return kTsv;
}

}  // namespace quillet
