#include "platform/text/ByteBuffer.h"

namespace quillet {

std::shared_ptr<ByteBuffer> ByteBuffer::Allocate(std::size_t size) {
  // new[] of a trivial type leaves the bytes uninitialised: no page is touched before the read.
  std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size == 0 ? 1 : size]);
  return std::shared_ptr<ByteBuffer>(new ByteBuffer(std::move(bytes), size));
}

void ByteBuffer::ShrinkTo(std::size_t size) {
  if (size < size_) size_ = size;
}

}  // namespace quillet
