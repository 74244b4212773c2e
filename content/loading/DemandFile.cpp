#include "content/loading/DemandFile.h"

#include "platform/text/ByteBuffer.h"

namespace quillet {

DemandFile::DemandFile(BinaryStream stream)
    : stream_(std::move(stream)), length_(stream_.Length()) {}

Text DemandFile::Read(std::int64_t from, std::int64_t to) const {
  std::shared_ptr<ByteBuffer> bytes = ByteBuffer::Allocate(static_cast<std::size_t>(to - from));
  const std::int64_t got = stream_.ReadAt(bytes->Data(), to - from, from);
  // Checked after the read, so that bytes read from a changed file are known as such.
  if (got < to - from) changed_.store(true, std::memory_order_relaxed);
  Check();
  return Text::FromBuffer(std::move(bytes), 0, got);
}

void DemandFile::Check() const {
  if (stream_.Changed()) changed_.store(true, std::memory_order_relaxed);
}

}  // namespace quillet
