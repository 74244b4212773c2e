#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace quillet {

// Memory for a file's bytes and for what is kept per byte of it. It is left uninitialised, since
// it is written whole right away. A large block gets a mapping of its own, so it goes back to the
// system the moment it is freed (the heap would keep it resident), and is backed by small pages,
// which take about as long to fill whether the system had the memory in use a moment ago or not.
void* AllocateLargeBlock(std::size_t bytes);  // throws std::bad_alloc
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

struct LargeBlockDeleter {
  std::size_t bytes = 0;
  void operator()(void* block) const noexcept { FreeLargeBlock(block, bytes); }
};

template <class T>
using LargeArray = std::unique_ptr<T[], LargeBlockDeleter>;

template <class T>
LargeArray<T> AllocateLargeArray(std::size_t count) {
  static_assert(std::is_trivial_v<T>, "the elements are never constructed");
  const std::size_t bytes = count * sizeof(T);
  return LargeArray<T>(static_cast<T*>(AllocateLargeBlock(bytes)), LargeBlockDeleter{bytes});
}

}  // namespace quillet
