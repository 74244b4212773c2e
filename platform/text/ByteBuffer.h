#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/memory/LargeArray.h"

namespace quillet {

// A fixed block of bytes that text values share. It is allocated without being zeroed, because
// a file's bytes are read straight into it, and its size can only shrink (a short read).
class ByteBuffer {
  struct Private {};

 public:
  // Throws std::bad_alloc when the memory cannot be had.
  static std::shared_ptr<ByteBuffer> Allocate(std::size_t size);
  ByteBuffer(Private, std::size_t size);

  std::uint8_t* Data() { return large_ ? large_.get() : small_; }
  const std::uint8_t* Data() const { return large_ ? large_.get() : small_; }
  std::size_t Size() const { return size_; }
  void ShrinkTo(std::size_t size);

 private:
  // Short texts, the cells of a list above all, keep their bytes in the buffer itself: a list
  // makes hundreds of them for every screenful, and each then costs one allocation, not three.
  static constexpr std::size_t kSmall = 32;

  LargeArray<std::uint8_t> large_;
  std::size_t size_;
  std::uint8_t small_[kSmall];
};

}  // namespace quillet
