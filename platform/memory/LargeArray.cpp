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
#ifdef MADV_HUGEPAGE
  ::madvise(block, bytes, MADV_HUGEPAGE);  // only advice: without huge pages nothing changes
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
