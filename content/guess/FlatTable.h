#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quillet {

// Numbers by 64-bit key in one flat table with linear probing: the language model looks letters
// and pairs up once a character, where a map with a node per key would cost more than the
// scoring. A value starts at 0; the key ~0 is not for use.
class FlatTable {
 public:
  explicit FlatTable(std::size_t expected = 0) { Resize(std::bit_ceil(2 * expected + 2)); }

  std::uint32_t& operator[](std::uint64_t key) {
    if (2 * (used_ + 1) > keys_.size()) Grow();
    std::size_t slot = SlotOf(key);
    while (keys_[slot] != key) {
      if (keys_[slot] == kEmpty) {
        keys_[slot] = key;
        ++used_;
        break;
      }
      slot = (slot + 1) & (keys_.size() - 1);
    }
    return values_[slot];
  }

  // The value of `key`, or 0 where it has none; never adds it.
  std::uint32_t Find(std::uint64_t key) const {
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (keys_.size() - 1)) {
      if (keys_[slot] == key) return values_[slot];
      if (keys_[slot] == kEmpty) return 0;
    }
  }

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
      if (keys_[slot] != kEmpty) visit(keys_[slot], values_[slot]);
    }
  }

 private:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

  std::size_t SlotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  void Resize(std::size_t size) {
    keys_.assign(size, kEmpty);
    values_.assign(size, 0);
    shift_ = 64 - std::countr_zero(size);
    used_ = 0;
  }

  void Grow() {
    const std::vector<std::uint64_t> keys = std::move(keys_);
    const std::vector<std::uint32_t> values = std::move(values_);
    Resize(2 * keys.size());
    for (std::size_t slot = 0; slot < keys.size(); ++slot) {
      if (keys[slot] != kEmpty) (*this)[keys[slot]] = values[slot];
    }
  }

  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> values_;
  int shift_ = 0;
  std::size_t used_ = 0;
};

}  // namespace quillet
