#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quillet {

// Bytes read in order from a file of any kind: a regular file or a device, which can be moved
// through at once, or a stream read as its bytes arrive (a pipe, a terminal, standard input).
// Every failure raises IOException with a message that names the source and the system's reason,
// and for a read, the position where it failed. The source is closed when it goes away (but
// standard input, which it does not own).
class ByteSource {
 public:
  // Opens `path` for reading, waiting for a writer as reading a named pipe does; refuses a folder.
  static ByteSource Open(const std::filesystem::path& path);
  // Standard input, from where it stands.
  static ByteSource StandardInput();

  ByteSource(ByteSource&& other) noexcept;
  ByteSource& operator=(ByteSource&&) = delete;
  ~ByteSource();

  // Reads what has arrived, up to `count` bytes, waiting for at least one; 0 only at the end.
  std::size_t Read(std::uint8_t* into, std::size_t count);
  // Moves `count` bytes on: where the system can move the position, by moving it (past the end
  // too, where reading then finds nothing), in a stream by reading and dropping them. Returns how
  // far it got, less than `count` only when a stream ended first.
  std::int64_t Skip(std::int64_t count);
  // Reads up to `count` bytes from byte `position` (from where reading began) without moving,
  // fewer only at the end; none from a stream, which cannot be read so.
  std::optional<std::size_t> ReadAt(std::int64_t position, std::uint8_t* into, std::size_t count);
  // Whether a read would wait now: nothing has arrived yet from a stream.
  bool WouldWait() const;
  // Whether a regular file's size, modification time or status change time (which a rewrite
  // that keeps the other two moves on) is no longer what it was when opened: what was read of
  // it may then belong to neither version. A stream never changes so.
  bool Changed() const;

 private:
  ByteSource(int descriptor, bool owned, std::string name);

  int descriptor_;
  bool owned_;
  std::int64_t position_ = 0;  // from where reading began
  std::string name_;
  // Of a regular file when opened, else -1.
  std::int64_t size_ = -1;
  std::int64_t modified_ = 0;       // nanoseconds since the epoch
  std::int64_t statusChanged_ = 0;  // the same
};

}  // namespace quillet
