#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/memory/LargeArray.h"

namespace quillet {

// A fixed block of bytes that text values share. It is allocated without being zeroed, because
// a file's bytes are read straight into it, and its size can only shrink (a short read).
class ByteBuffer {
 public:
  // Throws std::bad_alloc when the memory cannot be had.
  static std::shared_ptr<ByteBuffer> Allocate(std::size_t size);

  std::uint8_t* Data() { return bytes_.get(); }
  const std::uint8_t* Data() const { return bytes_.get(); }
  std::size_t Size() const { return size_; }
  void ShrinkTo(std::size_t size);

 private:
  ByteBuffer(LargeArray<std::uint8_t> bytes, std::size_t size)
      : bytes_(std::move(bytes)), size_(size) {}

  LargeArray<std::uint8_t> bytes_;
  std::size_t size_;
};

}  // namespace quillet
