/*
 * Counts kinds on a JobThread. Run walks the rows a chunk at a time, counting kinds, adding to the
 * line index and feeding a guess sample, while TellSoFar publishes the partial results. The thread
 * holds its own share of Counted, so it may outlive the job; while it runs, only soFar is read,
 * under soFarMutex.
 */
#include "content/search/CountJob.h"

#include <algorithm>

#include "content/search/HalvedCount.h"

namespace quillet {

CountJob::CountJob(std::shared_ptr<const RowSource> rows)
    : counted_(std::make_shared<Counted>()), thread_(rows->Count()) {
  counted_->lines = std::make_shared<LineIndex>(rows->Reading().Encoding(),
                                                !rows->Reading().BigEndian(), kJobChunkRows);
  // The lambda keeps its own references to the rows and the Counted, so both stay alive while the
  // thread runs.
  thread_.Start([rows = std::move(rows), counted = counted_](JobControl& control) {
    Run(*rows, *counted, control);
  });
}

void CountJob::Run(const RowSource& rows, Counted& counted, JobControl& control) {
  const RowIndex end = rows.Count();
  GuessSample sample;
  for (RowIndex at = 0; at < end;) {
    // Stopping is checked only between chunks.
    if (control.Stopping()) {
      counted.stopped = true;
      return;
    }
    const RowIndex chunkEnd = std::min(end, at + kJobChunkRows);
    const std::shared_ptr<const ContentRows> chunk = rows.RowsFor(at, chunkEnd);
    RowIndex from = at;
    // Unreadable spans are cut out: the rows before each are counted, its length goes to
    // unreadable, and counting resumes after it.
    for (const auto& [badFrom, badTo] : rows.Unreadable(at, chunkEnd)) {
      CountKinds(*chunk, from, badFrom, counted.counts);
      counted.unreadable += badTo - badFrom;
      from = badTo;
    }
    HalvedCount halves(*chunk, from, chunkEnd);
    counted.lines->Add(*chunk, chunkEnd);
    AddRowsToSample(*chunk, at, chunkEnd, sample);
    halves.CountInto(counted.counts);
    // No early guess on the last chunk, where the guess after the loop covers the whole sample.
    TellSoFar(counted, sample, chunkEnd < end && (sample.Full() || chunkEnd >= kGuessWithinRows));
    control.Advance(chunkEnd - at);
    at = chunkEnd;
  }
  sample.End();
  // A sample that was full when guessed from has taken nothing since.
  if (counted.guessed && sample.Full() && !sample.Whole()) {
    const std::lock_guard lock(counted.soFarMutex);
    counted.likely = counted.soFar.likely;
  } else {
    // Otherwise the guess is made from the final sample, told whether it holds all the bytes.
    counted.likely = GuessCharsets(sample.Bytes(), sample.Whole());
  }
}

// The guess is made once, from the sample as it is then.
void CountJob::TellSoFar(Counted& counted, const GuessSample& sample, bool guessNow) {
  std::vector<LikelyCharset> likely;
  const bool guess = guessNow && !counted.guessed;
  // The guess runs before the lock is taken, so CountedSoFar does not wait on it; `guessed` is
  // only touched by this thread.
  if (guess) likely = GuessCharsets(sample.Bytes(), false);
  counted.guessed = counted.guessed || guess;
  const std::lock_guard lock(counted.soFarMutex);
  counted.soFar.invalid = counted.counts.invalid.characters;
  if (guess) counted.soFar.likely = std::move(likely);
}

CountJob::SoFar CountJob::CountedSoFar() const {
  const std::lock_guard lock(counted_->soFarMutex);
  // Returned as a copy, so the caller reads it without the lock.
  return counted_->soFar;
}

}  // namespace quillet
