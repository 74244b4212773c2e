#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <memory>
#include <optional>
#include <string_view>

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
  // Up to `count` bytes from the source's start (no more than a slice), fewer only where it ends
  // first; asked before any slice. They are read once: the first slice holds them.
  std::string_view FirstBytes(std::size_t count);
  // Moves on so that the next slice begins `lookBack` bytes before byte `position`, without
  // reading the bytes before them from a regular file. Look-back bytes that cannot be read (a bad
  // sector just before `position`) read as zeros, which tell that no character goes on across
  // them: the rows from `position` on show all the same.
  void SkipTo(std::int64_t position, std::int64_t lookBack = 0);
  // The next slice, or none after the one that reached the end. A slice is read into memory that
  // the next call reuses: rows made from it must be gone by then. When a stream has nothing more
  // for now, the slice is settled (see FileSlice) so that rows go out as its bytes arrive. A read
  // that fails after some bytes came in hands them out as a slice that ends there, with all their
  // rows, and raises its IOException at the next call.
  std::optional<FileSlice> Next();
  // Where the rows of the last slice ended, when it was settled: the next slice begins there.
  void ServedTo(std::int64_t row) { served_ = row; }
  // Whether the last slice was settled: a stream had given all it had so far.
  bool Settled() const { return settled_; }
  // Whether the last slice ends where a read failed, whose failure the next call raises: the
  // character its last bytes begin may go on in the bytes that could not be read.
  bool EndsAtFailure() const { return failure_ != nullptr; }
  // Raises that failure now, for a caller that needs no more slices.
  void RaiseFailure() { std::rethrow_exception(std::exchange(failure_, nullptr)); }

 private:
  // Reads up to `wanted` bytes after those held.
  std::size_t ReadSome(std::size_t wanted);

  ByteSource& source_;
  std::shared_ptr<ByteBuffer> buffer_;
  Text start_;
  std::int64_t base_ = 0;  // of the first byte held
  std::size_t held_ = 0;
  bool ended_ = false;
  bool handedOut_ = false;  // the bytes held were handed out as a slice
  bool settled_ = false;
  std::int64_t served_ = 0;     // where the rows of the next slice begin
  std::int64_t settledTo_ = 0;  // the end of the bytes of the last settled slice
  std::int64_t lookBack_ = 0;   // look-back bytes still to read, which may be read as zeros
  std::exception_ptr failure_;  // of a read, raised once the bytes before it are handed out
};

}  // namespace quillet
