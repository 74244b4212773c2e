#include "content/search/CountJob.h"

#include <algorithm>

#include "content/guess/GuessSample.h"

namespace quillet {

CountJob::CountJob(std::shared_ptr<const RowSource> rows)
    : counted_(std::make_shared<Counted>(
          Counted{{},
                  std::make_shared<LineIndex>(rows->Reading().Encoding(),
                                              !rows->Reading().BigEndian(), kJobChunkRows)})),
      thread_(rows->Count()) {
  thread_.Start([rows = std::move(rows), counted = counted_](JobControl& control) {
    Run(*rows, *counted, control);
  });
}

void CountJob::Run(const RowSource& rows, Counted& counted, JobControl& control) {
  const RowIndex end = rows.Count();
  GuessSample sample;
  for (RowIndex at = 0; at < end;) {
    if (control.Stopping()) {
      counted.stopped = true;
      return;
    }
    const RowIndex chunkEnd = std::min(end, at + kJobChunkRows);
    const std::shared_ptr<const ContentRows> chunk = rows.RowsFor(at, chunkEnd);
    RowIndex from = at;
    for (const auto& [badFrom, badTo] : rows.Unreadable(at, chunkEnd)) {
      CountKinds(*chunk, from, badFrom, counted.counts);
      counted.unreadable += badTo - badFrom;
      from = badTo;
    }
    CountKinds(*chunk, from, chunkEnd, counted.counts);
    counted.lines->Add(*chunk, chunkEnd);
    AddRowsToSample(*chunk, at, chunkEnd, sample);
    control.Advance(chunkEnd - at);
    at = chunkEnd;
  }
  sample.End();
  counted.likely = GuessCharsets(sample.Bytes(), sample.Whole());
}

}  // namespace quillet
