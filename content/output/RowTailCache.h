#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace quillet {

// Texts written once and then copied, each under the bytes of a short character, which are all
// they depend on: the rest of the first row of the character after its position. Text uses few
// distinct characters and even random bytes repeat their short ones, so most of them are decoded
// and formatted once. Each character of two bytes, the kind random bytes and UTF-16 make most of,
// has a slot of its own; longer ones share a fixed number of slots, each keeping the latest text. A
// slot holds its key in front of its text, so that a look-up reads one place in memory.
class RowTailCache {
 public:
  // Texts can be read in whole blocks of this many bytes, past their end.
  static constexpr std::size_t kBlock = 32;
  static constexpr int kLongestKey = 4;

  // Keeps texts of up to `longestText` bytes; longer ones have to be written each time.
  explicit RowTailCache(std::size_t longestText);

  // The text kept for the character of `length` bytes (1 to kLongestKey) that `bytes` holds,
  // first byte lowest; empty when there is none.
  std::string_view Find(std::uint32_t bytes, int length) const {
    const std::uint64_t key = KeyOf(bytes, length);
    const char* slot = SlotOf(key);
    std::uint64_t header;
    std::memcpy(&header, slot, sizeof header);
    if ((header & kKeyMask) != key) return {};
    return {slot + sizeof header, static_cast<std::size_t>(header >> kKeyBits)};
  }
  void Store(std::uint32_t bytes, int length, std::string_view text) {
    if (text.size() <= longestText_) Keep(KeyOf(bytes, length), text);
  }

 private:
  static constexpr int kKeyBits = 40;
  static constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kKeyBits) - 1;
  static constexpr std::size_t kPairSlots = std::size_t{1} << 16;
  // Room for the longer characters a text in any script uses, small enough to stay in the
  // processor's cache.
  static constexpr int kSharedBits = 14;

  struct Free {
    void operator()(char* memory) const { std::free(memory); }
  };

  // Never 0, the key of an empty slot.
  static std::uint64_t KeyOf(std::uint32_t bytes, int length) {
    return std::uint64_t{bytes} | static_cast<std::uint64_t>(length) << 32;
  }
  char* SlotOf(std::uint64_t key) const {
    const std::uint64_t pair = key & (kPairSlots - 1);
    const std::uint64_t shared = kPairSlots + ((key * 0x9E3779B97F4A7C15ull) >> (64 - kSharedBits));
    // Chosen without a branch, which random bytes would make unpredictable.
    const std::uint64_t isPair = -static_cast<std::uint64_t>((key >> 32) == 2);
    return slots_.get() + (shared ^ ((shared ^ pair) & isPair)) * slotSize_;
  }
  void Keep(std::uint64_t key, std::string_view text);

  std::size_t longestText_;
  std::size_t slotSize_;
  std::unique_ptr<char, Free> slots_;
};

}  // namespace quillet
