/*
 * Reads byte ranges from a shared stream. A read marks the file changed when it comes back short
 * or when the stream reports a change. ReadAround recovers from a failed read by starting from
 * zeros and calling Split. Split and ReadInto call each other, halving the range on sector edges
 * until each piece either reads or is a single failing sector. The failing sectors are recorded in
 * `unreadable`, in order.
 */
#include "content/loading/DemandFile.h"

#include <algorithm>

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
  // Only the `got` bytes read are exposed, so a shrunk file gives a shorter Text.
  return Text::FromBuffer(std::move(bytes), 0, got);
}

Text DemandFile::ReadAround(std::int64_t from, std::int64_t to, ByteRanges& unreadable,
                            std::string& failure) const {
  try {
    return Read(from, to);
  } catch (const std::exception& raised) {
    // Only this first failure's reason is kept; failures inside Split are not reported.
    failure = raised.what();
  }
  std::shared_ptr<ByteBuffer> bytes = ByteBuffer::Allocate(static_cast<std::size_t>(to - from));
  std::fill_n(bytes->Data(), to - from, std::uint8_t{0});
  // `base` is `from`, so ReadInto writes at offset 0 of this buffer.
  Split({bytes->Data(), from}, from, to, unreadable);
  return Text::FromBuffer(std::move(bytes), 0, to - from);
}

void DemandFile::ReadInto(Into into, std::int64_t from, std::int64_t to,
                          ByteRanges& unreadable) const {
  try {
    const Text read = Read(from, to);
    // Copies only the bytes read; past a short read the zeros stay.
    std::copy_n(read.ByteData(), read.ByteCount(), into.data + (from - into.base));
  } catch (const std::exception&) {
    Split(into, from, to, unreadable);
  }
}

// Halves on a sector's edge, where a disk's reads fail or not; a sector that fails is lost.
void DemandFile::Split(Into into, std::int64_t from, std::int64_t to,
                       ByteRanges& unreadable) const {
  // Example: [0, 4096) splits at 2048. [100, 600) splits at 512. [0, 512) gives 512, which is not
  // below `to`, so that sector is lost.
  const std::int64_t middle = std::max((from + to) / 2 / kSector, from / kSector + 1) * kSector;
  if (middle < to) {
    ReadInto(into, from, middle, unreadable);
    ReadInto(into, middle, to, unreadable);
  } else if (!unreadable.empty() && unreadable.back().second == from) {
    unreadable.back().second = to;
  } else {
    unreadable.emplace_back(from, to);
  }
}

void DemandFile::Check() const {
  if (stream_.Changed()) changed_.store(true, std::memory_order_relaxed);
}

}  // namespace quillet
