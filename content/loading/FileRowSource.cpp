#include "content/loading/FileRowSource.h"

#include <algorithm>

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
  Text bytes = file_->Read(start, end);
  // A file that shrank since it was opened ends where the read did.
  const bool reachesEnd = end == Count() || bytes.ByteCount() < end - start;
  return std::make_shared<const ContentRows>(
      FileSlice{std::move(bytes), start, reachesEnd, lowByteFirst_}, reading_.Encoding(), names_);
}

}  // namespace quillet
