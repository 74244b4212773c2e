#include "content/search/CountJob.h"

#include <algorithm>
#include <future>

namespace quillet {
namespace {

// The later half of a range, counted on a thread of its own; `counts` is not valid when the range
// is counted on one thread.
struct LaterHalf {
  RowIndex middle;
  std::future<KindCounts> counts;
};

// In a set without state read through its converter, counting takes longer than all else the job
// does, and reads afresh from any row as a count from the start does (see ConvertedUnits): the
// later half of [from, to) is counted on a second thread meanwhile.
LaterHalf CountLaterHalf(const ContentRows& rows, RowIndex from, RowIndex to) {
  const TextEncoding& encoding = rows.Encoding();
  if (encoding.GetKind() != TextEncoding::Kind::Converter || encoding.Stateful()) return {to, {}};
  const RowIndex middle = from + (to - from) / 2;
  return {middle, std::async(std::launch::async, [&rows, middle, to] {
            KindCounts counts;
            CountKinds(rows, middle, to, counts);
            return counts;
          })};
}

// Adds the counts of rows that follow those of `counts`.
void AddLater(const KindCounts& later, KindCounts& counts) {
  const auto add = [](const KindTally& tally, KindTally& to) {
    if (tally.first) to.Add(*tally.first, tally.characters);
  };
  add(later.invalid, counts.invalid);
  add(later.invisible, counts.invisible);
  add(later.controls, counts.controls);
  add(later.nonAscii, counts.nonAscii);
  add(later.byteOrderMarks, counts.byteOrderMarks);
  add(later.bidi, counts.bidi);
  add(later.mojibake, counts.mojibake);
}

}  // namespace

CountJob::CountJob(std::shared_ptr<const RowSource> rows)
    : counted_(std::make_shared<Counted>()), thread_(rows->Count()) {
  counted_->lines = std::make_shared<LineIndex>(rows->Reading().Encoding(),
                                                !rows->Reading().BigEndian(), kJobChunkRows);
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
    LaterHalf later = CountLaterHalf(*chunk, from, chunkEnd);
    CountKinds(*chunk, from, later.middle, counted.counts);
    counted.lines->Add(*chunk, chunkEnd);
    AddRowsToSample(*chunk, at, chunkEnd, sample);
    if (later.counts.valid()) AddLater(later.counts.get(), counted.counts);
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
    counted.likely = GuessCharsets(sample.Bytes(), sample.Whole());
  }
}

// The guess is made once, from the sample as it is then.
void CountJob::TellSoFar(Counted& counted, const GuessSample& sample, bool guessNow) {
  std::vector<LikelyCharset> likely;
  const bool guess = guessNow && !counted.guessed;
  if (guess) likely = GuessCharsets(sample.Bytes(), false);
  counted.guessed = counted.guessed || guess;
  const std::lock_guard lock(counted.soFarMutex);
  counted.soFar.invalid = counted.counts.invalid.characters;
  if (guess) counted.soFar.likely = std::move(likely);
}

CountJob::SoFar CountJob::CountedSoFar() const {
  const std::lock_guard lock(counted_->soFarMutex);
  return counted_->soFar;
}

}  // namespace quillet
