#include "content/search/FindJob.h"

#include <algorithm>

#include "content/search/RowFinder.h"

namespace quillet {

FindJob::FindJob(std::shared_ptr<const ContentRows> rows, FindTarget target, RowIndex start,
                 FindDirection direction)
    : rows_(std::move(rows)), thread_(rows_->Count() - rows_->FirstRow()) {
  thread_.Start([this, target = std::move(target), start, direction]() mutable {
    Run(std::move(target), start, direction);
  });
}

FindOutcome FindJob::Outcome() const { return Done() ? outcome_ : FindOutcome{}; }

void FindJob::Run(FindTarget target, RowIndex start, FindDirection direction) {
  const RowFinder finder(*rows_, std::move(target));
  const RowIndex first = rows_->FirstRow();
  const RowIndex end = rows_->Count();
  start = std::clamp(start, first, end);
  const bool forward = direction == FindDirection::kForward;
  // Forward: [start, end) then [first, start); backward: [first, start) then [start, end), each
  // searched from the side the direction leaves from.
  struct Leg {
    RowIndex from, limit;
  };
  const Leg legs[2] = {forward ? Leg{start, end} : Leg{start, first},
                       forward ? Leg{first, start} : Leg{end, start}};
  for (int leg = 0; leg < 2; ++leg) {
    for (RowIndex at = legs[leg].from; at != legs[leg].limit;) {
      if (thread_.Stopping()) {
        outcome_ = {std::nullopt, false, true};
        return;
      }
      const RowIndex chunkEnd = forward ? std::min(legs[leg].limit, at + kJobChunkRows)
                                        : std::max(legs[leg].limit, at - kJobChunkRows);
      const FindResult result =
          forward ? finder.Forward(at, chunkEnd) : finder.Backward(at, chunkEnd);
      if (result.match) {
        outcome_ = {result.match, leg == 1, false};
        return;
      }
      thread_.Advance(forward ? chunkEnd - at : at - chunkEnd);
      at = chunkEnd;
    }
  }
}

}  // namespace quillet
