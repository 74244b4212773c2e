#include "content/loading/SliceReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/Exceptions.h"

namespace quillet {
namespace {

// What a slice keeps of the one before it: the look-back of the first row it serves, and the
// rows the one before could not serve for want of look-ahead.
constexpr std::size_t kCarried = ContentRows::kLookBack + ContentRows::kLookAhead;

std::shared_ptr<ByteBuffer> Allocate(std::size_t bytes) {
  try {
    return ByteBuffer::Allocate(bytes);
  } catch (const std::bad_alloc&) {
    throw IOException("Not enough memory to read.");
  }
}

}  // namespace

std::shared_ptr<ByteBuffer> SliceReader::SliceBuffer(std::size_t sliceBytes) {
  return Allocate(std::max(sliceBytes, 2 * kCarried));
}

SliceReader::SliceReader(ByteSource& source, std::size_t sliceBytes)
    : SliceReader(source, SliceBuffer(sliceBytes)) {}

SliceReader::SliceReader(ByteSource& source, std::shared_ptr<ByteBuffer> buffer)
    : source_(source), buffer_(std::move(buffer)) {
  while (held_ < 2 && !ended_) {
    const std::size_t got = source_.Read(buffer_->Data() + held_, 2 - held_);
    ended_ = got == 0;
    held_ += got;
  }
  start_ = Text::FromBytes(std::string_view(reinterpret_cast<const char*>(buffer_->Data()), held_),
                           nullptr);
}

void SliceReader::SkipTo(std::int64_t position) {
  const std::int64_t heldEnd = base_ + static_cast<std::int64_t>(held_);
  if (position < heldEnd) {
    const auto dropped = static_cast<std::size_t>(std::max<std::int64_t>(position - base_, 0));
    std::memmove(buffer_->Data(), buffer_->Data() + dropped, held_ - dropped);
    held_ -= dropped;
    base_ += static_cast<std::int64_t>(dropped);
    return;
  }
  base_ = heldEnd + (ended_ ? 0 : source_.Skip(position - heldEnd));
  held_ = 0;
}

std::optional<FileSlice> SliceReader::Next() {
  if (handedOut_) {
    if (ended_) return std::nullopt;
    const std::size_t kept = std::min(held_, kCarried);
    std::memmove(buffer_->Data(), buffer_->Data() + held_ - kept, kept);
    base_ += static_cast<std::int64_t>(held_ - kept);
    held_ = kept;
  }
  // One read, so that rows from a pipe go out as its bytes arrive; but never fewer bytes than
  // the next slice carries over, which would begin where this one begins and serve its rows again.
  while (!ended_) {
    // No position lies past the largest 64-bit one: there, a source that never ends ends.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - (base_ + held_);
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(buffer_->Size() - held_), room));
    if (wanted == 0) {
      ended_ = true;
      break;
    }
    const std::size_t got = source_.Read(buffer_->Data() + held_, wanted);
    ended_ = got == 0;
    caughtUp_ = got < wanted;
    held_ += got;
    if (held_ > kCarried) break;
  }
  handedOut_ = true;
  const bool lowByteFirst = start_.Bytes() == "\xFF\xFE";
  return FileSlice{Text::FromBuffer(buffer_, 0, static_cast<std::int64_t>(held_)), base_, ended_,
                   lowByteFirst};
}

}  // namespace quillet
