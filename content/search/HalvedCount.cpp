#include "content/search/HalvedCount.h"

#include <system_error>

#include "content/search/KindTable.h"
#include "platform/memory/AvailableMemory.h"

namespace quillet {
namespace {

// Below this, starting a thread costs more than the half it counts saves, in the fastest case
// (ASCII, a few gigabytes a second); small files checked by the thousand stay on one thread.
constexpr RowCount kHalvedFrom = RowCount{1} << 19;

void AddTally(const KindTally& later, KindTally& to) {
  if (later.first) to.Add(*later.first, later.characters);
}

}  // namespace

HalvedCount::HalvedCount(const ContentRows& rows, RowIndex from, RowIndex to, CharacterKinds kinds)
    : rows_(rows), from_(from), middle_(to), kinds_(kinds) {
  // A second thread takes address space for its stack, and for the memory arena the C library
  // reserves for a thread that allocates: under a limit on it, counting in halves left a window
  // too little to open the next file, and quillet-dump to read on.
  if (to - from < kHalvedFrom || rows.Encoding().Stateful() || AddressSpaceLimited()) return;
  // A search for some kinds passes over text at several gigabytes a second, except in a set read
  // through a converter: there a thread for each megabyte cost more than it saved.
  const bool searched = (kinds & kAllKinds) != kAllKinds;
  if (searched && rows.Encoding().GetKind() != TextEncoding::Kind::Converter) return;
  const RowIndex middle = from + (to - from) / 2;
  try {
    later_ = std::async(std::launch::async, [&rows, middle, to, kinds] {
      KindCounts counts;
      CountKinds(rows, middle, to, kinds, counts);
      return counts;
    });
    middle_ = middle;
  } catch (const std::system_error&) {
    // No thread to be had: counted here, all of it.
  }
}

void HalvedCount::CountInto(KindCounts& counts) {
  CountKinds(rows_, from_, middle_, kinds_, counts);
  if (!later_.valid()) return;
  const KindCounts later = later_.get();
  for (const KindEntry& kind : kKindTable) AddTally(later.*kind.tally, counts.*kind.tally);
}

}  // namespace quillet
