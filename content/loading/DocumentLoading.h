#pragma once

#include <atomic>
#include <chrono>
#include <future>

#include "platform/files/FolderItem.h"
#include "platform/text/Text.h"

namespace quillet {

// Reads every byte of `file`, as text with no character set: the length it reports, or up to
// its end for a file that reports none (/proc/cpuinfo). Raises IOException when the file cannot
// be opened, measured or read (also when it is not a regular file, or when it does not fit in
// the memory the system can give).
Text LoadDocument(const FolderItem& file);

// LoadDocument on a thread of its own, so that a window stays alive while a large file or a
// slow disk is read. The reading thread touches nothing but the file, its own buffer and the
// two counters below; the result is taken on the thread that started the read.
class DocumentRead {
 public:
  explicit DocumentRead(const FolderItem& file);
  // Stops the read if it still runs, waits for it (one chunk at most) and frees its bytes.
  ~DocumentRead();
  DocumentRead(const DocumentRead&) = delete;
  DocumentRead& operator=(const DocumentRead&) = delete;

  // Whether the read has ended, waiting up to `wait` for it.
  bool Finished(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;
  // How far the read has come, 0 to 100; 0 while the length is unknown.
  int Percent() const;
  // The bytes, once Finished; raises the read's IOException if it failed. Only once.
  Text Result();

 private:
  std::atomic<bool> stop_{false};
  std::atomic<std::int64_t> done_{0};
  std::atomic<std::int64_t> total_{0};
  std::future<Text> bytes_;  // last: its destructor waits for the thread that uses the above
};

// "1,234 bytes": the size under the list, grouped by the user's locale.
Text SizeText(std::int64_t byteCount);

}  // namespace quillet
