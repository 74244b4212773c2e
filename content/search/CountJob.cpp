#include "content/search/CountJob.h"

#include <algorithm>

namespace quillet {

CountJob::CountJob(std::shared_ptr<const RowSource> rows)
    : rows_(std::move(rows)), thread_(rows_->Count()) {
  thread_.Start([this] {
    try {
      Run();
    } catch (const std::exception& failure) {
      failure_ = failure.what();
    }
  });
}

void CountJob::Run() {
  const RowIndex end = rows_->Count();
  for (RowIndex at = 0; at < end;) {
    if (thread_.Stopping()) {
      stopped_ = true;
      return;
    }
    const RowIndex chunkEnd = std::min(end, at + kJobChunkRows);
    CountKinds(*rows_->RowsFor(at, chunkEnd), at, chunkEnd, counts_);
    thread_.Advance(chunkEnd - at);
    at = chunkEnd;
  }
}

}  // namespace quillet
