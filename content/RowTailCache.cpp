#include "content/RowTailCache.h"

#include <bit>

namespace quillet {
namespace {

// Small enough to stay in the processor's cache next to the output block, large enough to keep
// most of the two-byte characters random bytes make.
constexpr std::size_t kMemory = std::size_t{2} << 20;

}  // namespace

RowTailCache::RowTailCache(std::size_t longestText)
    : longestText_(longestText),
      slotSize_((sizeof(std::uint64_t) + longestText + kBlock - 1) / kBlock * kBlock),
      slotBits_(std::bit_width(kMemory / slotSize_) - 1),
      // Zeroed: a zero key is no key. The last slot is read in whole blocks past its end.
      slots_(std::make_unique<char[]>((std::size_t{1} << slotBits_) * slotSize_ + kBlock)) {}

void RowTailCache::Keep(std::uint64_t key, std::string_view text) {
  char* slot = SlotOf(key);
  const std::uint64_t header = key | std::uint64_t{text.size()} << kKeyBits;
  std::memcpy(slot, &header, sizeof header);
  std::memcpy(slot + sizeof header, text.data(), text.size());
}

}  // namespace quillet
