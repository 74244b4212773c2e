#include "content/loading/FileRowSource.h"

#include <algorithm>

#include "platform/Exceptions.h"

namespace quillet {

FileRowSource::FileRowSource(std::shared_ptr<const DemandFile> file, const TextEncoding& encoding,
                             SpaceNames names, bool lowByteFirst)
    : file_(std::move(file)),
      names_(std::move(names)),
      reading_(FileSlice{Text(), 0, true, lowByteFirst}, encoding, names_),
      lowByteFirst_(lowByteFirst) {}

std::shared_ptr<const ContentRows> FileRowSource::RowsFor(RowIndex from, RowIndex to) const {
  const std::int64_t start = std::clamp<std::int64_t>(from - ContentRows::kReach, 0, Count());
  const std::int64_t end = std::clamp<std::int64_t>(to + ContentRows::kReach, start, Count());
  ByteRanges unreadable;
  std::string failure;
  Text bytes = file_->ReadAround(start, end, unreadable, failure);
  if (!unreadable.empty()) {
    const std::lock_guard lock(mutex_);
    // Stretches overlap by the bytes around their rows: ranges met twice are joined.
    unreadable_.insert(unreadable_.end(), unreadable.begin(), unreadable.end());
    std::sort(unreadable_.begin(), unreadable_.end());
    ByteRanges joined;
    for (const auto& range : unreadable_) {
      if (!joined.empty() && range.first <= joined.back().second) {
        joined.back().second = std::max(joined.back().second, range.second);
      } else {
        joined.push_back(range);
      }
    }
    unreadable_ = std::move(joined);
  }
  // What a find or a count read after a change would mix two versions: it stops, saying why.
  if (file_->Changed()) {
    throw IOException("Stopped: the file changed after it was opened");
  }
  // A file that shrank since it was opened ends where the read did.
  const bool reachesEnd = end == Count() || bytes.ByteCount() < end - start;
  return std::make_shared<const ContentRows>(
      FileSlice{std::move(bytes), start, reachesEnd, lowByteFirst_}, reading_.Encoding(), names_);
}

ByteRanges FileRowSource::Unreadable(RowIndex from, RowIndex to) const {
  ByteRanges within;
  const std::lock_guard lock(mutex_);
  for (const auto& [badFrom, badTo] : unreadable_) {
    if (badFrom < to && badTo > from)
      within.emplace_back(std::max(badFrom, from), std::min(badTo, to));
  }
  return within;
}

}  // namespace quillet
