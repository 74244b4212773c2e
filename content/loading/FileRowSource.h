#pragma once

#include <memory>
#include <mutex>

#include "content/loading/BlockStarts.h"
#include "content/loading/DemandFile.h"
#include "content/rows/RowSource.h"

namespace quillet {

// The rows of a file read where they are needed, for a find or a count: each stretch asked for
// is read from the file then, into memory of its own that goes with the rows. A stretch with a
// bad sector in it is read around the sector (DemandFile::ReadAround), which Unreadable tells.
// Once the file is seen to have changed since it was opened, RowsFor raises IOException: a
// count or a find of a file that is no longer the one shown would be of neither version.
class FileRowSource final : public RowSource {
 public:
  // In a set read through its converter, stretches read in order keep in `starts`, when given,
  // where reading may start in the blocks they pass.
  FileRowSource(std::shared_ptr<const DemandFile> file, const TextEncoding& encoding,
                SpaceNames names, bool lowByteFirst, std::shared_ptr<BlockStarts> starts = nullptr);

  RowCount Count() const override { return file_->Length(); }
  const ContentRows& Reading() const override { return reading_; }
  std::shared_ptr<const ContentRows> RowsFor(RowIndex from, RowIndex to) const override;
  ByteRanges Unreadable(RowIndex from, RowIndex to) const override;
  bool ReadsInOrder() const override { return reading_.Encoding().Stateful(); }

 private:
  std::shared_ptr<const DemandFile> file_;
  SpaceNames names_;
  ContentRows reading_;
  bool lowByteFirst_;
  std::shared_ptr<BlockStarts> starts_;
  // In a set read through its converter: the last rows made, where the next go on from.
  static constexpr std::int64_t kReadBefore = 64 << 10;
  mutable std::mutex mutex_;       // a find and a count may read at once
  mutable ByteRanges unreadable_;  // in order
  mutable std::shared_ptr<const ContentRows> last_;
};

}  // namespace quillet
