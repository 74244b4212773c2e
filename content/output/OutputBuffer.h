#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace quillet {

// A block of memory that text is written into and handed to a sink each time it fills, and at
// Flush: writing costs one call of the sink per block instead of one per piece.
class OutputBuffer {
 public:
  using Sink = std::function<void(std::string_view)>;

  OutputBuffer(std::size_t capacity, Sink sink);

  // Where `bytes` bytes can be written after what the buffer holds, handing the block to the sink
  // first when less room is left. Only what Commit claims is kept, so a writer may write past
  // the end of its text, within those `bytes`.
  char* Room(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - cursor_) < bytes) MakeRoom(bytes);
    return cursor_;
  }
  // Keeps what was written from the last Room up to `end`.
  void Commit(char* end) { cursor_ = end; }

  void Append(std::string_view text);
  // Hands what the buffer holds, then `text` as it is, to the sink: for text too long to be worth
  // copying into the block.
  void Pass(std::string_view text);
  void Flush();

 private:
  void MakeRoom(std::size_t bytes);

  Sink sink_;
  std::size_t capacity_;
  std::unique_ptr<char[]> block_;
  char* cursor_;
  char* end_;
};

}  // namespace quillet
