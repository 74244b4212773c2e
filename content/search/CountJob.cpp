#include "content/search/CountJob.h"

#include <algorithm>

namespace quillet {

CountJob::CountJob(std::shared_ptr<const RowSource> rows)
    : rows_(std::move(rows)),
      lines_(std::make_shared<LineIndex>(rows_->Reading().Encoding(), !rows_->Reading().BigEndian(),
                                         kJobChunkRows)),
      thread_(rows_->Count()) {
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
    const std::shared_ptr<const ContentRows> rows = rows_->RowsFor(at, chunkEnd);
    CountKinds(*rows, at, chunkEnd, counts_);
    lines_->Add(*rows, chunkEnd);
    thread_.Advance(chunkEnd - at);
    at = chunkEnd;
  }
}

}  // namespace quillet
