#include "content/search/FindJob.h"

#include <algorithm>

#include "content/search/RowFinder.h"

namespace quillet {

FindJob::FindJob(std::shared_ptr<const RowSource> rows, FindTarget target, RowIndex start,
                 FindDirection direction)
    : rows_(std::move(rows)), thread_(rows_->Count()) {
  thread_.Start([this, target = std::move(target), start, direction] {
    try {
      Run(target, start, direction);
    } catch (const std::exception& failure) {
      outcome_ = {std::nullopt, false, false, failure.what()};
    }
  });
}

FindOutcome FindJob::Outcome() const { return Done() ? outcome_ : FindOutcome{}; }

void FindJob::Run(const FindTarget& target, RowIndex start, FindDirection direction) {
  const RowIndex end = rows_->Count();
  start = std::clamp<RowIndex>(start, 0, end);
  const bool forward = direction == FindDirection::kForward;
  // The rows past a chunk that a match starting in it may take: its bytes, or a character.
  const auto reach = static_cast<RowCount>(std::max<std::size_t>(target.bytes.size(), 4));
  // Forward: [start, end) then [0, start); backward: [0, start) then [start, end), each
  // searched from the side the direction leaves from.
  struct Leg {
    RowIndex from, limit;
  };
  const Leg legs[2] = {forward ? Leg{start, end} : Leg{start, 0},
                       forward ? Leg{0, start} : Leg{end, start}};
  for (int leg = 0; leg < 2; ++leg) {
    for (RowIndex at = legs[leg].from; at != legs[leg].limit;) {
      if (thread_.Stopping()) {
        outcome_ = {std::nullopt, false, true, {}};
        return;
      }
      const RowIndex chunkEnd = forward ? std::min(legs[leg].limit, at + kJobChunkRows)
                                        : std::max(legs[leg].limit, at - kJobChunkRows);
      const auto rows = rows_->RowsFor(std::min(at, chunkEnd), std::max(at, chunkEnd) + reach);
      const RowFinder finder(*rows, target);
      const FindResult result =
          forward ? finder.Forward(at, chunkEnd) : finder.Backward(at, chunkEnd);
      if (result.match) {
        outcome_ = {result.match, leg == 1, false, {}};
        return;
      }
      thread_.Advance(forward ? chunkEnd - at : at - chunkEnd);
      at = chunkEnd;
    }
  }
}

}  // namespace quillet
