/*
 * Looks up the mojibake run at a row, passing the rows' whole byte range around it to MojibakeAt.
 */
#include "content/guess/MojibakeRows.h"

namespace quillet {

Mojibake MojibakeAtRow(const ContentRows& rows, RowIndex row) {
  // Runs are undone UTF-8, so text in any other set never yields one.
  if (rows.Encoding().GetKind() != TextEncoding::Kind::UTF8) return {};
  const RowIndex lowest = rows.BytesBegin();
  return MojibakeAt(rows.BytesAt(lowest), rows.BytesAt(row), rows.BytesAt(rows.BytesEnd()));
}

}  // namespace quillet
