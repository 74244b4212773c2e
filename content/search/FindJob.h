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
  ~FindJob() = default;  // stops; a find stuck in a read is left to end on its own

  bool Done() const { return thread_.Done(); }
  double Progress() const { return thread_.Progress(); }  // 0..1 of the rows searched
  void Stop() { thread_.Stop(); }
  FindOutcome Outcome() const;  // valid once Done()

 private:
  static FindOutcome Run(const RowSource& rows, const FindTarget& target, RowIndex start,
                         FindDirection direction, JobControl& control);
  static FindOutcome RunInOrder(const RowSource& rows, const FindTarget& target, RowIndex start,
                                FindDirection direction, JobControl& control);

  // Written by the thread before it is done; shared with it, as it may outlive the job.
  std::shared_ptr<FindOutcome> outcome_ = std::make_shared<FindOutcome>();
  JobThread thread_;
};

}  // namespace quillet
