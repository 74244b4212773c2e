#include "content/guess/GuessSample.h"

#include <algorithm>

namespace quillet {
namespace {

// Enough bytes from 80 on that more lines add little.
constexpr std::size_t kEnoughHigh = 4096;
constexpr std::size_t kMost = 2 * GuessSample::kHead;

}  // namespace

void GuessSample::Add(std::span<const std::uint8_t> bytes) {
  if (bytes_.size() < kHead) {
    const std::size_t taken = std::min(bytes.size(), kHead - bytes_.size());
    bytes_.append(reinterpret_cast<const char*>(bytes.data()), taken);
    high_ += static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken),
                      [](std::uint8_t b) { return b >= 0x80; }));
    bytes = bytes.subspan(taken);
  }
  if (high_ >= kEnoughHigh || bytes_.size() >= kMost) {
    skipped_ = skipped_ || !bytes.empty();
    return;
  }
  for (std::size_t start = 0; start < bytes.size();) {
    const auto newline = std::find(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(),
                                   std::uint8_t{'\n'});
    const auto end =
        static_cast<std::size_t>(newline - bytes.begin()) + (newline == bytes.end() ? 0 : 1);
    AddLine(bytes.subspan(start, end - start));
    start = end;
  }
}

void AddRowsToSample(const ContentRows& rows, RowIndex from, RowIndex to, GuessSample& sample) {
  from = std::max(from, rows.FirstRow());
  to = std::min(to, rows.Count());
  if (from < to) sample.Add({rows.BytesAt(from), static_cast<std::size_t>(to - from)});
}

void GuessSample::AddLine(std::span<const std::uint8_t> piece) {
  const bool ends = !piece.empty() && piece.back() == '\n';
  if (high_ >= kEnoughHigh || bytes_.size() >= kMost || lineTooLong_) {
    skipped_ = skipped_ || !piece.empty();
    lineTooLong_ = lineTooLong_ && !ends;
    return;
  }
  // A line longer than the head is no line of text: it is passed over to its end, never held.
  if (line_.size() + piece.size() > kHead) {
    skipped_ = true;
    line_.clear();
    lineHigh_ = false;
    lineTooLong_ = !ends;
    return;
  }
  line_.append(reinterpret_cast<const char*>(piece.data()), piece.size());
  lineHigh_ = lineHigh_ ||
              std::any_of(piece.begin(), piece.end(), [](std::uint8_t b) { return b >= 0x80; });
  if (ends) KeepLine();
}

void GuessSample::End() {
  if (!line_.empty()) KeepLine();
  ended_ = true;
}

// A whole line: kept when it holds bytes from 80 on and there is room for it.
void GuessSample::KeepLine() {
  if (lineHigh_ && bytes_.size() + line_.size() <= kMost) {
    bytes_ += line_;
    high_ += static_cast<std::size_t>(std::count_if(
        line_.begin(), line_.end(), [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; }));
  } else {
    skipped_ = true;
  }
  line_.clear();
  lineHigh_ = false;
}

}  // namespace quillet
