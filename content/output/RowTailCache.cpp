#include "content/output/RowTailCache.h"

#include <new>

namespace quillet {

RowTailCache::RowTailCache(std::size_t longestText)
    : longestText_(longestText),
      slotSize_((sizeof(std::uint64_t) + longestText + 7) / 8 * 8),
      // Zeroed, as a zero key is no key, by pages that take memory only once a slot in them is
      // used: text fills few of them. The last slot is read in whole blocks past its end.
      slots_(static_cast<char*>(
          std::calloc((kPairSlots + (std::size_t{1} << kSharedBits)) * slotSize_ + kBlock, 1))) {
  if (!slots_) throw std::bad_alloc();
}

void RowTailCache::Keep(std::uint64_t key, std::string_view text) {
  char* slot = SlotOf(key);
  const std::uint64_t header = key | std::uint64_t{text.size()} << kKeyBits;
  std::memcpy(slot, &header, sizeof header);
  std::memcpy(slot + sizeof header, text.data(), text.size());
}

}  // namespace quillet
