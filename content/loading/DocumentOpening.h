#pragma once

#include <chrono>
#include <memory>

#include "content/loading/OpenedDocument.h"
#include "platform/files/FolderItem.h"

namespace quillet {

// Opening a file (OpenDocument) on a thread of its own, so that a file on a hung network mount,
// whose opening or measuring may block for minutes, never holds up the windows. Most files open
// in microseconds, and their window waits the blink that takes.
class DocumentOpening {
 public:
  // Raises IOException, naming the file, when no thread can be started to open it on.
  explicit DocumentOpening(const FolderItem& file);
  // Abandons the opening if it still runs: what it opens is closed on its thread.
  ~DocumentOpening();
  DocumentOpening(const DocumentOpening&) = delete;
  DocumentOpening& operator=(const DocumentOpening&) = delete;

  // Whether the opening has ended, waiting up to `wait` for it.
  bool Finished(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;
  // Once Finished: the file opened; raises the opening's IOException when it failed.
  OpenedDocument Result();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace quillet
