#include "content/search/CountJob.h"

#include <algorithm>

#include "content/guess/GuessSample.h"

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
  GuessSample sample;
  for (RowIndex at = 0; at < end;) {
    if (thread_.Stopping()) {
      stopped_ = true;
      return;
    }
    const RowIndex chunkEnd = std::min(end, at + kJobChunkRows);
    const std::shared_ptr<const ContentRows> rows = rows_->RowsFor(at, chunkEnd);
    CountKinds(*rows, at, chunkEnd, counts_);
    AddRowsToSample(*rows, at, chunkEnd, sample);
    thread_.Advance(chunkEnd - at);
    at = chunkEnd;
  }
  sample.End();
  likely_ = GuessCharsets(sample.Bytes(), sample.Whole());
}

}  // namespace quillet
