#pragma once

#include <cstdint>

#include "platform/files/FolderItem.h"
#include "platform/text/Text.h"

namespace quillet {

// A file opened for reading only. Every failure to open, measure or read raises IOException
// whose message names the file and the system's reason. The file is closed by Close or when
// the stream goes away.
class BinaryStream {
 public:
  // Refuses, without blocking, anything that is not a regular file: a folder, a named pipe
  // (even one with no writer), a device.
  static BinaryStream Open(const FolderItem& file);

  BinaryStream(BinaryStream&& other) noexcept;
  BinaryStream& operator=(BinaryStream&&) = delete;
  ~BinaryStream();

  std::int64_t Length() const;
  // Reads up to `count` bytes from the current position, as text with no character set. A file
  // that has shrunk since it was measured gives the bytes that were there; memory that cannot
  // be had is reported as an IOException too.
  Text Read(std::int64_t count);
  void Close();

 private:
  BinaryStream(int descriptor, std::filesystem::path path)
      : descriptor_(descriptor), path_(std::move(path)) {}
  [[noreturn]] void Fail(const char* what, int error) const;

  int descriptor_;
  std::filesystem::path path_;
};

}  // namespace quillet
