#pragma once

#include "platform/controls/ListRows.h"

namespace quillet {

// Rows next to each other: [first, first + count).
struct RowRun {
  RowIndex first = 0;
  RowCount count = 0;
  friend bool operator==(const RowRun&, const RowRun&) = default;
};

}  // namespace quillet
