#include "content/guess/MojibakeRows.h"

namespace quillet {

Mojibake MojibakeAtRow(const ContentRows& rows, RowIndex row) {
  if (rows.Encoding().GetKind() != TextEncoding::Kind::UTF8) return {};
  const RowIndex lowest = rows.FirstRow() == 0 ? 0 : rows.FirstRow() - ContentRows::kLookBack;
  return MojibakeAt(rows.BytesAt(lowest), rows.BytesAt(row), rows.BytesAt(rows.BytesEnd()));
}

}  // namespace quillet
