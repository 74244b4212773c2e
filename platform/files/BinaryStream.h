#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/files/FolderItem.h"
#include "platform/memory/MemoryReservation.h"
#include "platform/text/Text.h"

namespace quillet {

// A file opened for reading only. Every failure to open, measure or read raises IOException
// whose message names the file (escaped) and whose reason is the system's. The file is closed
// by Close or when the stream goes away. Memory for the bytes is taken only when the system can
// give it (MemoryReservation): when it cannot, the read raises IOException saying how much it
// needs and how much is available, instead of leaving the system to end the program for it.
class BinaryStream {
 public:
  // Told how many bytes have been read of how many (0: a file that reports no size); returns
  // false to stop the read.
  using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;

  // Opens a regular file or a block device (a disk, a partition, a loop device, measured by
  // what the device says of its size). Refuses, without blocking, anything else: a folder, a
  // named pipe (even one with no writer), a character device.
  static BinaryStream Open(const FolderItem& file);

  BinaryStream(BinaryStream&& other) noexcept;
  BinaryStream& operator=(BinaryStream&&) = delete;
  ~BinaryStream();

  // Memory for `count` bytes, and its reservation, which holds the part not yet written until
  // it is told of the writing or goes away.
  struct Buffer {
    std::shared_ptr<ByteBuffer> bytes;
    MemoryReservation reservation;
  };

  std::int64_t Length() const;
  const std::filesystem::path& Path() const { return path_; }
  // Whether the stream reads a block device (a disk, a partition, a loop device).
  bool IsDevice() const { return device_; }
  // Raises IOException, naming the file, when the memory cannot be had.
  Buffer Allocate(std::int64_t count) const;
  // The same, or nothing when the memory cannot be had as `share` of what is available, with
  // `shortfall` saying why.
  std::optional<Buffer> TryAllocate(std::int64_t count, std::string& shortfall,
                                    MemoryReservation::Share share) const;
  // Reads up to `count` bytes at `offset` into `into`, the position left where it is: fewer only
  // where the file ends. Any thread may call it while another reads. A failure's reason says at
  // which byte the read failed.
  std::int64_t ReadAt(std::uint8_t* into, std::int64_t count, std::int64_t offset) const;
  // Asks the system to start reading `count` bytes at `offset` from the disk, without waiting,
  // so that a later ReadAt finds them there.
  void Prefetch(std::int64_t offset, std::int64_t count) const;
  // Reads up to `count` bytes from the current position, as text with no character set. A file
  // that has shrunk since it was measured gives the bytes that were there.
  Text Read(std::int64_t count);
  // Reads the rest of the file: as many bytes as its length says, or, for a file that reports
  // a length of 0 but has content (/proc/cpuinfo), everything up to its end. A read that
  // `progress` stops gives empty text.
  Text ReadWhole(const Progress& progress = {});
  void Close();

  // Whether the file is no longer the one opened: its size, modification time or status change
  // time changed (the last, also where a rewrite set the modification time back), or
  // its path now leads to another file (one saved over it). A file that reported no size when
  // opened (a file of the kernel's) is never taken for changed; a file removed since it was
  // opened is unchanged, its bytes being those read.
  bool Changed() const;

  // What tells a file apart from the same path at another time.
  struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;       // nanoseconds since the epoch
    std::int64_t statusChanged = 0;  // the same; moved on by every write (see FileTimes.h)
    friend bool operator==(const Identity&, const Identity&) = default;
  };

 private:
  BinaryStream(int descriptor, std::filesystem::path path, Identity identity, bool device)
      : descriptor_(descriptor), path_(std::move(path)), identity_(identity), device_(device) {}
  [[noreturn]] void Fail(const char* what, const std::string& reason) const;
  // Reads into `buffer` from `done` until it is full or the file ends; returns the new count,
  // or -1 when `progress` stopped the read.
  std::int64_t Fill(Buffer& buffer, std::int64_t done, std::int64_t total,
                    const Progress& progress);
  Text ReadToEnd(const Progress& progress);

  int descriptor_;
  std::filesystem::path path_;
  Identity identity_;  // when opened
  bool device_;
};

}  // namespace quillet
