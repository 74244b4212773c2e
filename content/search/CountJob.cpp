#include "content/search/CountJob.h"

#include <algorithm>

namespace quillet {

CountJob::CountJob(std::shared_ptr<const ContentRows> rows)
    : rows_(std::move(rows)), thread_(rows_->Count() - rows_->FirstRow()) {
  thread_.Start([this] { Run(); });
}

void CountJob::Run() {
  const RowIndex end = rows_->Count();
  for (RowIndex at = rows_->FirstRow(); at < end;) {
    if (thread_.Stopping()) {
      stopped_ = true;
      return;
    }
    const RowIndex chunkEnd = std::min(end, at + kJobChunkRows);
    CountKinds(*rows_, at, chunkEnd, counts_);
    thread_.Advance(chunkEnd - at);
    at = chunkEnd;
  }
}

}  // namespace quillet
