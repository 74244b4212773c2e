/*
 * Gathers text in one block and hands it to the sink when the block fills or on Flush. Append cuts
 * text into pieces no larger than the block, Pass hands long text straight on, and MakeRoom grows
 * the block only for larger Room requests.
 */
#include "content/output/OutputBuffer.h"

#include <algorithm>
#include <cstring>

namespace quillet {

OutputBuffer::OutputBuffer(std::size_t capacity, Sink sink)
    : sink_(std::move(sink)),
      capacity_(std::max<std::size_t>(capacity, 1)),
      block_(std::make_unique_for_overwrite<char[]>(capacity_)),
      cursor_(block_.get()),
      end_(cursor_ + capacity_) {}

void OutputBuffer::Append(std::string_view text) {
  while (!text.empty()) {
    // Text of 10 bytes with capacity 4 goes as 4, 4 and 2 bytes, so Append never grows the block.
    const std::size_t piece = std::min(text.size(), capacity_);
    char* out = Room(piece);
    std::memcpy(out, text.data(), piece);
    Commit(out + piece);
    text.remove_prefix(piece);
  }
}

void OutputBuffer::Pass(std::string_view text) {
  Flush();
  if (!text.empty()) sink_(text);
}

void OutputBuffer::Flush() {
  if (cursor_ == block_.get()) return;
  const std::string_view written(block_.get(), static_cast<std::size_t>(cursor_ - block_.get()));
  cursor_ = block_.get();
  sink_(written);
}

void OutputBuffer::MakeRoom(std::size_t bytes) {
  Flush();
  // Only a request larger than the whole block gets a larger one.
  if (bytes <= capacity_) return;
  capacity_ = bytes;
  // Nothing is lost in replacing the block, as Flush just emptied it.
  block_ = std::make_unique_for_overwrite<char[]>(capacity_);
  cursor_ = block_.get();
  end_ = cursor_ + capacity_;
}

}  // namespace quillet
