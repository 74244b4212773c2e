#pragma once

#include <memory>
#include <optional>

#include "content/rows/RowSource.h"
#include "content/search/FindTarget.h"
#include "content/search/JobThread.h"
#include "content/search/RowRun.h"

namespace quillet {

enum class FindDirection { kForward, kBackward };

struct FindOutcome {
  std::optional<RowRun> match;
  bool wrapped = false;  // found past the end (or before the start) of the rows, from the other
  bool stopped = false;  // Stop came first: nothing was found
  std::string failure;   // why the rows could not be read: nothing was found
};

// A whole find on a thread of its own, so the window never waits: a RowFinder run a chunk of
// rows at a time.
class FindJob {
 public:
  // Looks for `target` from `start` (forward: matches that start at `start` or after it;
  // backward: before `start`), wrapping around once at the end or start of the rows. Holds
  // `rows` for as long as it runs.
  FindJob(std::shared_ptr<const RowSource> rows, FindTarget target, RowIndex start,
          FindDirection direction);
  ~FindJob() = default;  // stops and waits at most one chunk (a few ms)

  bool Done() const { return thread_.Done(); }
  double Progress() const { return thread_.Progress(); }  // 0..1 of the rows searched
  void Stop() { thread_.Stop(); }
  FindOutcome Outcome() const;  // valid once Done()

 private:
  void Run(const FindTarget& target, RowIndex start, FindDirection direction);

  std::shared_ptr<const RowSource> rows_;
  FindOutcome outcome_;  // written by the thread before it is done
  JobThread thread_;
};

}  // namespace quillet
