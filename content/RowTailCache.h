#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace quillet {

// Texts written once and then copied, each under a key that is all they depend on: the rest of
// the first row of a short character, after the position, keyed by the character's bytes. Text
// uses few distinct characters and even random bytes repeat their short ones, so most of them
// are decoded and formatted once. A fixed number of slots, each keeping the latest text with
// its key in front, so that a look-up reads one place in memory.
class RowTailCache {
 public:
  static constexpr int kKeyBits = 40;
  // Texts can be read in whole blocks of this many bytes, past their end.
  static constexpr std::size_t kBlock = 16;

  // Keeps texts of up to `longestText` bytes; longer ones have to be written each time.
  explicit RowTailCache(std::size_t longestText);

  // The text kept under `key`, empty when there is none.
  std::string_view Find(std::uint64_t key) const {
    const char* slot = SlotOf(key);
    std::uint64_t header;
    std::memcpy(&header, slot, sizeof header);
    if ((header & kKeyMask) != key) return {};
    return {slot + sizeof header, static_cast<std::size_t>(header >> kKeyBits)};
  }
  // `key` is not 0 and has no more than kKeyBits.
  void Store(std::uint64_t key, std::string_view text) {
    if (text.size() <= longestText_) Keep(key, text);
  }

 private:
  static constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kKeyBits) - 1;

  char* SlotOf(std::uint64_t key) const {
    return slots_.get() + ((key * 0x9E3779B97F4A7C15ull) >> (64 - slotBits_)) * slotSize_;
  }
  void Keep(std::uint64_t key, std::string_view text);

  std::size_t longestText_;
  std::size_t slotSize_;
  int slotBits_;
  std::unique_ptr<char[]> slots_;
};

}  // namespace quillet
