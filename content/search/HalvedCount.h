#pragma once

#include <future>

#include "content/rows/ContentRows.h"
#include "content/search/KindCounts.h"

namespace quillet {

// CountKinds over a range on two threads: the later half is counted on a thread of its own from
// the moment this is made, while the caller does what else it has to, then counts the earlier half
// with CountInto. Rows read from any row as they do from the start, so the halves add up to one
// count. Sets with state, whose rows past the middle would be read from the start again, ranges
// too short to be worth a thread, some kinds counted outside the converters' sets (which a search
// passes over text for at memory speed), and a process under an address-space limit or that can
// start no thread count on the calling thread alone.
class HalvedCount {
 public:
  HalvedCount(const ContentRows& rows, RowIndex from, RowIndex to,
              CharacterKinds kinds = kAllKinds);

  // Adds the characters of [from, to) to `counts`, which holds those of the rows before `from`.
  void CountInto(KindCounts& counts);

 private:
  const ContentRows& rows_;
  RowIndex from_;
  RowIndex middle_;
  CharacterKinds kinds_;
  std::future<KindCounts> later_;  // waited for when destroyed; not valid on one thread
};

}  // namespace quillet
