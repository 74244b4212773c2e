#include "content/search/FindJob.h"

#include <algorithm>

#include "content/search/RowFinder.h"

namespace quillet {

FindJob::FindJob(std::shared_ptr<const RowSource> rows, FindTarget target, RowIndex start,
                 FindDirection direction)
    : thread_(rows->Count()) {
  thread_.Start([rows = std::move(rows), outcome = outcome_, target = std::move(target), start,
                 direction](JobControl& control) {
    *outcome = Run(*rows, target, start, direction, control);
  });
}

FindOutcome FindJob::Outcome() const {
  if (!Done()) return {};
  if (std::string failure = thread_.Failure(); !failure.empty()) {
    return {std::nullopt, false, false, std::move(failure)};
  }
  return *outcome_;
}

FindOutcome FindJob::Run(const RowSource& rows, const FindTarget& target, RowIndex start,
                         FindDirection direction, JobControl& control) {
  const RowIndex end = rows.Count();
  start = std::clamp<RowIndex>(start, 0, end);
  const bool forward = direction == FindDirection::kForward;
  // The rows past a chunk that a match starting in it may take: its bytes, or a character.
  const RowCount reach = LongestMatch(target);
  // Forward: [start, end) then [0, start); backward: [0, start) then [start, end), each
  // searched from the side the direction leaves from.
  struct Leg {
    RowIndex from, limit;
  };
  const Leg legs[2] = {forward ? Leg{start, end} : Leg{start, 0},
                       forward ? Leg{0, start} : Leg{end, start}};
  for (int leg = 0; leg < 2; ++leg) {
    for (RowIndex at = legs[leg].from; at != legs[leg].limit;) {
      if (control.Stopping()) return {std::nullopt, false, true, {}};
      const RowIndex chunkEnd = forward ? std::min(legs[leg].limit, at + kJobChunkRows)
                                        : std::max(legs[leg].limit, at - kJobChunkRows);
      const auto chunk = rows.RowsFor(std::min(at, chunkEnd), std::max(at, chunkEnd) + reach);
      const RowFinder finder(*chunk, target);
      // Bytes that could not be read hold zeros, which are nothing to find.
      std::vector<std::pair<RowIndex, RowIndex>> readable;
      RowIndex from = std::min(at, chunkEnd);
      for (const auto& [badFrom, badTo] : rows.Unreadable(from, std::max(at, chunkEnd))) {
        readable.emplace_back(from, badFrom);
        from = badTo;
      }
      readable.emplace_back(from, std::max(at, chunkEnd));
      if (!forward) std::reverse(readable.begin(), readable.end());
      for (const auto& [first, end] : readable) {
        const FindResult result =
            forward ? finder.Forward(first, end) : finder.Backward(end, first);
        if (result.match) return {result.match, leg == 1, false, {}};
      }
      control.Advance(forward ? chunkEnd - at : at - chunkEnd);
      at = chunkEnd;
    }
  }
  return {};
}

}  // namespace quillet
