#include "content/search/FindJob.h"

#include <algorithm>

#include "content/search/RowFinder.h"

namespace quillet {
namespace {

// Rows a job searches between two looks at whether to stop: a few milliseconds at the slowest.
constexpr RowCount kChunkRows = RowCount{1} << 20;

}  // namespace

FindJob::FindJob(std::shared_ptr<const ContentRows> rows, FindTarget target, RowIndex start,
                 FindDirection direction)
    : rows_(std::move(rows)),
      thread_([this, target = std::move(target), start, direction]() mutable {
        Run(std::move(target), start, direction);
      }) {}

FindJob::~FindJob() {
  Stop();
  thread_.join();
}

double FindJob::Progress() const {
  const RowCount total = rows_->Count() - rows_->FirstRow();
  if (total <= 0 || Done()) return 1.0;
  return std::min(1.0, static_cast<double>(searched_.load(std::memory_order_relaxed)) /
                           static_cast<double>(total));
}

FindOutcome FindJob::Outcome() const { return Done() ? outcome_ : FindOutcome{}; }

void FindJob::Run(FindTarget target, RowIndex start, FindDirection direction) {
  const ContentRows& rows = *rows_;
  const RowFinder finder(rows, std::move(target));
  const RowIndex first = rows.FirstRow();
  const RowIndex end = rows.Count();
  start = std::clamp(start, first, end);
  const bool forward = direction == FindDirection::kForward;
  // Forward: [start, end) then [first, start); backward: [first, start) then [start, end), each
  // searched from the side the direction leaves from.
  struct Leg {
    RowIndex from, limit;
  };
  const Leg legs[2] = {forward ? Leg{start, end} : Leg{start, first},
                       forward ? Leg{first, start} : Leg{end, start}};
  for (int leg = 0; leg < 2 && !outcome_.match; ++leg) {
    for (RowIndex at = legs[leg].from; at != legs[leg].limit;) {
      if (stop_.load(std::memory_order_relaxed)) {
        outcome_ = {std::nullopt, false, true};
        done_.store(true, std::memory_order_release);
        return;
      }
      const RowIndex chunkEnd = forward ? std::min(legs[leg].limit, at + kChunkRows)
                                        : std::max(legs[leg].limit, at - kChunkRows);
      const FindResult result =
          forward ? finder.Forward(at, chunkEnd) : finder.Backward(at, chunkEnd);
      searched_.fetch_add(forward ? chunkEnd - at : at - chunkEnd, std::memory_order_relaxed);
      if (result.match) {
        outcome_.match = result.match;
        outcome_.wrapped = leg == 1;
        break;
      }
      at = chunkEnd;
    }
  }
  done_.store(true, std::memory_order_release);
}

}  // namespace quillet
