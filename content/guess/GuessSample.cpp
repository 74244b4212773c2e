#include "content/guess/GuessSample.h"

#include <string.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "content/search/ByteLanes.h"

namespace quillet {
namespace {

// Enough bytes from 80 on that more lines add little.
constexpr std::size_t kEnoughHigh = 4096;
constexpr std::size_t kMost = 2 * GuessSample::kHead;

// Where the line that holds `from` ends: past its line feed, or at the end of the bytes.
std::size_t LineEnd(std::span<const std::uint8_t> bytes, std::size_t from) {
  const auto* newline =
      static_cast<const std::uint8_t*>(std::memchr(bytes.data() + from, '\n', bytes.size() - from));
  return newline == nullptr ? bytes.size() : static_cast<std::size_t>(newline - bytes.data()) + 1;
}

// The first byte from 80 on at or after `from`, eight bytes at a time; the end when none is.
std::size_t FirstHigh(std::span<const std::uint8_t> bytes, std::size_t from) {
  std::size_t i = from;
  for (std::uint64_t word; i + 8 <= bytes.size(); i += 8) {
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if (word & 0x8080808080808080) break;
  }
  while (i < bytes.size() && bytes[i] < 0x80) ++i;
  return i;
}

// The next line that holds a byte from 80 on, at or after `from`: its start (not before `from`)
// and its end; none when no such byte lies ahead.
struct Line {
  std::size_t start;
  std::size_t end;
};
std::optional<Line> NextHighLine(std::span<const std::uint8_t> bytes, std::size_t from) {
  const std::size_t high = FirstHigh(bytes, from);
  if (high == bytes.size()) return std::nullopt;
  const auto* before =
      static_cast<const std::uint8_t*>(::memrchr(bytes.data() + from, '\n', high - from));
  const std::size_t start =
      before == nullptr ? from : static_cast<std::size_t>(before - bytes.data()) + 1;
  return Line{start, LineEnd(bytes, high)};
}

// The bytes from 80 on, sixteen at a time: a small file checked is sampled whole.
std::size_t HighBytes(const std::uint8_t* bytes, std::size_t size) {
  std::size_t high = 0;
  std::size_t i = 0;
  while (i + kByteLanes <= size) {
    ByteLanes counts{};
    const std::size_t stop = std::min(size, i + kLaneChunkBytes);
    for (; i + kByteLanes <= stop; i += kByteLanes) {
      ByteLanes lanes;
      std::memcpy(&lanes, bytes + i, kByteLanes);
      counts -= reinterpret_cast<ByteLanes>(lanes >= 0x80);  // all ones where true
    }
    high += SumOfLanes(counts);
  }
  for (; i < size; ++i) high += bytes[i] >= 0x80;
  return high;
}

}  // namespace

void GuessSample::Add(std::span<const std::uint8_t> bytes) {
  if (bytes_.size() < kHead) {
    const std::size_t taken = std::min(bytes.size(), kHead - bytes_.size());
    bytes_.append(reinterpret_cast<const char*>(bytes.data()), taken);
    high_ += HighBytes(bytes.data(), taken);
    bytes = bytes.subspan(taken);
  }
  if (Full()) {
    skipped_ = skipped_ || !bytes.empty();
    return;
  }
  // A line begun before goes on to the first line feed; past it, only the lines that hold a byte
  // from 80 on are looked at, found a word at a time, so that ASCII text passes at memory speed.
  std::size_t at = 0;
  if (!line_.empty() || lineTooLong_) {
    at = LineEnd(bytes, 0);
    AddLine(bytes.subspan(0, at));
  }
  while (at < bytes.size() && !Full()) {
    const std::optional<Line> line = NextHighLine(bytes, at);
    if (!line) break;
    skipped_ = skipped_ || line->start > at;
    AddLine(bytes.subspan(line->start, line->end - line->start));
    at = line->end;
  }
  skipped_ = skipped_ || at < bytes.size();
}

bool GuessSample::Full() const { return high_ >= kEnoughHigh || bytes_.size() >= kMost; }

std::string LinesWithHighBytes(std::span<const std::uint8_t> bytes, std::size_t most) {
  std::string lines;
  for (std::optional<Line> line = NextHighLine(bytes, 0); line && lines.size() < most;
       line = NextHighLine(bytes, line->end)) {
    const std::size_t room = most - lines.size();
    if (line->end - line->start > room && !lines.empty()) break;
    lines.append(reinterpret_cast<const char*>(bytes.data()) + line->start,
                 std::min(line->end - line->start, room));
  }
  return lines;
}

void AddRowsToSample(const ContentRows& rows, RowIndex from, RowIndex to, GuessSample& sample) {
  from = std::max(from, rows.FirstRow());
  to = std::min(to, rows.Count());
  if (from < to) sample.Add({rows.BytesAt(from), static_cast<std::size_t>(to - from)});
}

void GuessSample::AddLine(std::span<const std::uint8_t> piece) {
  const bool ends = !piece.empty() && piece.back() == '\n';
  if (Full() || lineTooLong_) {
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
    high_ += HighBytes(reinterpret_cast<const std::uint8_t*>(line_.data()), line_.size());
  } else {
    skipped_ = true;
  }
  line_.clear();
  lineHigh_ = false;
}

}  // namespace quillet
