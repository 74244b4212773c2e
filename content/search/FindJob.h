#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "content/search/FindTarget.h"
#include "content/search/RowRun.h"

namespace quillet {

enum class FindDirection { kForward, kBackward };

struct FindOutcome {
  std::optional<RowRun> match;
  bool wrapped = false;  // found past the end (or before the start) of the rows, from the other
  bool stopped = false;  // Stop came first: no outcome
};

// A whole find on a thread of its own, so the window never waits: a RowFinder run a chunk of
// rows at a time, checking between chunks whether it is to stop.
class FindJob {
 public:
  // Looks for `target` from `start` (forward: matches that start at `start` or after it;
  // backward: before `start`), wrapping around once at the end or start of the rows. Holds
  // `rows` for as long as it runs.
  FindJob(std::shared_ptr<const ContentRows> rows, FindTarget target, RowIndex start,
          FindDirection direction);
  ~FindJob();  // stops and waits at most one chunk (a few ms)
  FindJob(const FindJob&) = delete;
  FindJob& operator=(const FindJob&) = delete;

  bool Done() const { return done_.load(std::memory_order_acquire); }
  double Progress() const;  // 0..1 of the rows searched
  void Stop() { stop_.store(true, std::memory_order_relaxed); }
  FindOutcome Outcome() const;  // valid once Done()

 private:
  void Run(FindTarget target, RowIndex start, FindDirection direction);

  std::shared_ptr<const ContentRows> rows_;
  std::atomic<RowCount> searched_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  FindOutcome outcome_;  // written before done_ is set
  std::thread thread_;
};

}  // namespace quillet
