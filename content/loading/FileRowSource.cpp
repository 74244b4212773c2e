#include "content/loading/FileRowSource.h"

#include <algorithm>

#include "platform/Exceptions.h"

namespace quillet {

FileRowSource::FileRowSource(std::shared_ptr<const DemandFile> file, const TextEncoding& encoding,
                             SpaceNames names, bool lowByteFirst,
                             std::shared_ptr<BlockStarts> starts)
    : file_(std::move(file)),
      names_(std::move(names)),
      reading_(FileSlice{Text(), 0, true, lowByteFirst}, encoding, names_),
      lowByteFirst_(lowByteFirst),
      starts_(std::move(starts)) {}

std::shared_ptr<const ContentRows> FileRowSource::RowsFor(RowIndex from, RowIndex to) const {
  // The kinds of rows at a stretch's edges are told as in the whole file.
  constexpr std::int64_t kAround = std::max(ContentRows::kReach, ContentRows::kKindReach);
  std::int64_t start = std::clamp<std::int64_t>(from - kAround, 0, Count());
  const std::int64_t end = std::clamp<std::int64_t>(to + kAround, start, Count());
  const bool throughConverter = reading_.Encoding().GetKind() == TextEncoding::Kind::Converter;
  std::optional<ReadingStart> goOn;
  if (throughConverter) {
    // Stretches asked for one after another go on where the last stopped; others are read from
    // a while before, where a byte that starts a character whatever comes before it is likely.
    const std::lock_guard lock(mutex_);
    if (last_ != nullptr && last_->FirstRow() <= start && start < last_->Count()) {
      goOn = last_->ReadingStartBetween(start, start + ContentRows::kLookBack);
      // The last stretch was read through: the places in it are at hand.
      if (starts_ != nullptr) starts_->KeepFrom(*last_);
    }
    if (!goOn) start = std::max<std::int64_t>(start - kReadBefore, 0);
  }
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
  auto rows = std::make_shared<const ContentRows>(
      FileSlice{std::move(bytes), start, reachesEnd, lowByteFirst_}, reading_.Encoding(), names_,
      std::move(goOn));
  if (throughConverter) {
    const std::lock_guard lock(mutex_);
    last_ = rows;
  }
  return rows;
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
