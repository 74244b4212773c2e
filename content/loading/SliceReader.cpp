#include "content/loading/SliceReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/Exceptions.h"

namespace quillet {
namespace {

// The bytes either side of the rows a slice serves: what their characters need, and more, so that
// the kinds of the rows at its edges are told as in the whole file.
constexpr std::int64_t kAround = ContentRows::kKindReach;
// The least a slice holds: the bytes before the first row it serves, and the rows the one before
// could not serve for want of the bytes after them.
constexpr std::size_t kCarried = 2 * kAround;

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

std::string_view SliceReader::FirstBytes(std::size_t count) {
  count = std::min(count, buffer_->Size());
  while (held_ < count && !ended_ && !handedOut_ && base_ == 0) {
    const std::size_t got = ReadSome(count - held_);
    ended_ = got == 0;
    held_ += got;
  }
  return {reinterpret_cast<const char*>(buffer_->Data()), std::min(held_, count)};
}

void SliceReader::SkipTo(std::int64_t position, std::int64_t lookBack) {
  lookBack_ = std::min(lookBack, position);
  position -= lookBack_;
  const std::int64_t heldEnd = base_ + static_cast<std::int64_t>(held_);
  if (position < heldEnd) {
    const auto dropped = static_cast<std::size_t>(std::max<std::int64_t>(position - base_, 0));
    std::memmove(buffer_->Data(), buffer_->Data() + dropped, held_ - dropped);
    held_ -= dropped;
    base_ += static_cast<std::int64_t>(dropped);
    served_ = base_ == 0 ? 0 : base_ + static_cast<std::int64_t>(ContentRows::kLookBack);
    return;
  }
  base_ = heldEnd + (ended_ ? 0 : source_.Skip(position - heldEnd));
  held_ = 0;
  served_ = base_ + static_cast<std::int64_t>(ContentRows::kLookBack);
}

// A disk fails a whole read that takes in a bad sector: the read is made again shorter, ending on
// a sector's edge, until the bytes before the sector come in or the read of the sector itself
// fails, whose failure is raised.
std::size_t SliceReader::ReadSome(std::size_t wanted) {
  constexpr std::int64_t kSector = 512;
  for (;;) {
    try {
      return source_.Read(buffer_->Data() + held_, wanted);
    } catch (const IOException&) {
      const std::int64_t at = base_ + static_cast<std::int64_t>(held_);
      const std::int64_t end = at + static_cast<std::int64_t>(wanted);
      const std::int64_t shorter =
          std::max((at + (end - at) / 2) / kSector * kSector, (at / kSector + 1) * kSector);
      if (shorter >= end) throw;
      wanted = static_cast<std::size_t>(shorter - at);
    }
  }
}

std::optional<FileSlice> SliceReader::Next() {
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  if (handedOut_) {
    if (ended_) return std::nullopt;
    // The bytes before the first row the next slice serves, and the rows after it.
    const std::int64_t keptFrom = std::max(base_, served_ - kAround);
    const auto kept = static_cast<std::size_t>(base_ + static_cast<std::int64_t>(held_) - keptFrom);
    std::memmove(buffer_->Data(), buffer_->Data() + held_ - kept, kept);
    base_ = keptFrom;
    held_ = kept;
  }
  // One read, so that rows from a pipe go out as its bytes arrive; but never fewer bytes than
  // serve a row the slice before did not, unless a stream has nothing more for now: then every
  // row the bytes held complete goes out, once.
  bool settled = false;
  while (!ended_) {
    const std::int64_t heldEnd = base_ + static_cast<std::int64_t>(held_);
    if (heldEnd > settledTo_ && heldEnd > served_ && source_.WouldWait()) {
      settled = true;
      break;
    }
    // No position lies past the largest 64-bit one: there, a source that never ends ends.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - heldEnd;
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(buffer_->Size() - held_), room));
    if (wanted == 0) {
      ended_ = true;
      break;
    }
    std::size_t got = 0;
    try {
      got = ReadSome(wanted);
    } catch (const IOException&) {
      if (held_ == 0 && lookBack_ > 0) {
        // The look-back lies in a bad sector: it reads as zeros, and the read goes on after it.
        std::memset(buffer_->Data(), 0, static_cast<std::size_t>(lookBack_));
        held_ = static_cast<std::size_t>(source_.Skip(std::exchange(lookBack_, 0)));
        continue;
      }
      if (held_ == 0) throw;
      failure_ = std::current_exception();
      got = 0;
    }
    lookBack_ = 0;
    ended_ = got == 0;
    held_ += got;
    if (base_ + static_cast<std::int64_t>(held_) - kAround > served_) {
      settled = !ended_ && got < wanted && source_.WouldWait();
      break;
    }
  }
  if (settled) settledTo_ = base_ + static_cast<std::int64_t>(held_);
  settled_ = settled;
  handedOut_ = true;
  const std::int64_t firstRow = served_;
  // Unless told otherwise, the rows end where the bytes after them do.
  served_ = std::max(served_, base_ + static_cast<std::int64_t>(held_) - kAround);
  const bool lowByteFirst = start_.Bytes() == "\xFF\xFE";
  FileSlice slice{Text::FromBuffer(buffer_, 0, static_cast<std::int64_t>(held_)), base_, ended_,
                  lowByteFirst};
  slice.settled = settled;
  slice.firstRow = firstRow;
  slice.kindLookAhead = kAround;
  return slice;
}

}  // namespace quillet
