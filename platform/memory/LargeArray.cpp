#include "platform/memory/LargeArray.h"

#include <sys/mman.h>

#include <new>

namespace quillet {
namespace {

// Below this, blocks come from the heap like any other.
constexpr std::size_t kOwnMapping = std::size_t{1} << 20;

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
  if (bytes < kOwnMapping) return ::operator new(bytes == 0 ? 1 : bytes);
  void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_NOHUGEPAGE
  // Huge pages fill a gigabyte faster when the memory was in use a moment ago (0.6 s against
  // 1.0 s), but many times slower when it was not (4 s and more): on virtual machines, memory
  // left free for a while goes back to the host, and taking it again costs most with huge
  // pages. Small pages cost about the same either way.
  ::madvise(block, bytes, MADV_NOHUGEPAGE);
#endif
  return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes < kOwnMapping) {
    ::operator delete(block);
  } else {
    ::munmap(block, bytes);
  }
}

}  // namespace quillet
