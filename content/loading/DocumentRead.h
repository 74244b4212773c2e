#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "content/loading/ArrivedBlocks.h"
#include "content/loading/DemandFile.h"
#include "platform/files/BinaryStream.h"
#include "platform/files/FolderItem.h"
#include "platform/text/Text.h"

namespace quillet {

// A file read into memory on a thread of its own, so that a window stays alive while a large
// file or a slow disk is read. The memory is reserved (MemoryReservation) before the read
// starts. The window that started the read may drop it at any time without waiting: the read
// is then abandoned, and its thread, which holds what it uses, ends at its next read and frees
// the bytes, even when that read stays stuck for a while (a hung network mount).
//
// The file is watched, never trusted: after every chunk, at the end of the read and then every
// second until the read is dropped, its identity (BinaryStream::Changed) is checked. A file
// that changes while it is read is read no further, so no bytes of two versions are mixed.
//
// A read whole that cannot go on well stops and hands the file on to be read where it is needed
// (AsNeeded): when the memory available runs short as it goes (other programs took it since the
// read began), and when a range of the file cannot be read (a bad sector), whose neighbours a
// user of a damaged disk needs to see.
class DocumentRead {
 public:
  // Opens and measures the file and takes the memory for its bytes; raises IOException, naming
  // the file and saying why, when it cannot be read (not a regular file, not enough memory,
  // no thread to read on).
  explicit DocumentRead(const FolderItem& file);
  // The same for a file opened, with the memory for its bytes.
  DocumentRead(BinaryStream&& stream, BinaryStream::Buffer buffer);
  // Abandons the read if it still runs.
  ~DocumentRead();
  DocumentRead(const DocumentRead&) = delete;
  DocumentRead& operator=(const DocumentRead&) = delete;

  // Whether the read has ended, waiting up to `wait` for it.
  bool Finished(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;
  // How far the read has come, 0 to 100; 0 while the length is unknown.
  int Percent() const;
  // The bytes read, once Finished: the whole file, or fewer when it changed first; raises the
  // read's IOException if it failed.
  Text Result() const;
  // The file's size when it was opened; 0 for a file that reported none.
  std::int64_t Length() const;
  // While the read goes on: the memory of all Length() bytes, of which those Arrived() hold
  // are read and never change again. Empty for a file that reported no size.
  Text Bytes() const;
  std::shared_ptr<const ArrivedBlocks> Arrived() const;
  // Asks for the bytes from `position` on to be read next, before the rest: where the user
  // went, so that nobody waits for the whole file to see its end.
  void ReadFirst(std::int64_t position);
  // Whether the file changed since it was opened, as far as the watch has seen.
  bool Changed() const;
  // Once Finished: the file, to be read where it is needed, when the read whole stopped for it;
  // else null.
  std::shared_ptr<const DemandFile> AsNeeded() const;

 private:
  explicit DocumentRead(BinaryStream&& stream);

  struct State;
  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace quillet
