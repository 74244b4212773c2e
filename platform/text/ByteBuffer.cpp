/*
 * Allocates shared byte buffers and lets their size only shrink.
 */
#include "platform/text/ByteBuffer.h"

namespace quillet {

std::shared_ptr<ByteBuffer> ByteBuffer::Allocate(std::size_t size) {
  return std::make_shared<ByteBuffer>(Private{}, size);
}

ByteBuffer::ByteBuffer(Private, std::size_t size)
    : large_(size > kSmall ? AllocateLargeArray<std::uint8_t>(size) : LargeArray<std::uint8_t>()),
      size_(size) {}

void ByteBuffer::ShrinkTo(std::size_t size) {
  // A larger size is ignored: ShrinkTo(100) on 40 bytes leaves 40.
  if (size < size_) size_ = size;
}

}  // namespace quillet
