#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "content/rows/ContentRows.h"
#include "platform/files/ByteSource.h"
#include "platform/text/ByteBuffer.h"

namespace quillet {

// Reads a source of any size as slices of a fixed size, each holding the few bytes before and
// after its rows that ContentRows needs, so that rows go out in constant memory. The first bytes
// of the source, which tell the UTF-16 byte order and the suggested character set, are read
// before anything else.
class SliceReader {
 public:
  // Reads the first bytes.
  SliceReader(ByteSource& source, std::size_t sliceBytes);
  // The same in `buffer`, slices of its size (at least twice what a slice carries over): a
  // caller that reads many small sources in turn gives each the same buffer, once the rows of
  // the last are gone.
  SliceReader(ByteSource& source, std::shared_ptr<ByteBuffer> buffer);
  // A buffer for slices of `sliceBytes`.
  static std::shared_ptr<ByteBuffer> SliceBuffer(std::size_t sliceBytes);

  // The first two bytes of the source, or fewer when it has fewer.
  const Text& Start() const { return start_; }
  // Moves on so that the next slice begins at byte `position`, without reading the bytes before
  // it from a regular file.
  void SkipTo(std::int64_t position);
  // The next slice, or none after the one that reached the end. A slice is read into memory that
  // the next call reuses: rows made from it must be gone by then.
  std::optional<FileSlice> Next();
  // Whether the last read got less than it asked for: a stream may have given all it had so far.
  bool CaughtUp() const { return caughtUp_; }

 private:
  ByteSource& source_;
  std::shared_ptr<ByteBuffer> buffer_;
  Text start_;
  std::int64_t base_ = 0;  // of the first byte held
  std::size_t held_ = 0;
  bool ended_ = false;
  bool handedOut_ = false;  // the bytes held were handed out as a slice
  bool caughtUp_ = false;
};

}  // namespace quillet
