#include "platform/text/ByteBuffer.h"

namespace quillet {

std::shared_ptr<ByteBuffer> ByteBuffer::Allocate(std::size_t size) {
  return std::shared_ptr<ByteBuffer>(new ByteBuffer(AllocateLargeArray<std::uint8_t>(size), size));
}

void ByteBuffer::ShrinkTo(std::size_t size) {
  if (size < size_) size_ = size;
}

}  // namespace quillet
