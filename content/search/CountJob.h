#pragma once

#include <memory>
#include <string>

#include "content/rows/RowSource.h"
#include "content/search/JobThread.h"
#include "content/search/KindCounts.h"
#include "content/search/LineIndex.h"

namespace quillet {

// The characters of each kind in all the rows, counted on a thread of their own (CountKinds a
// chunk of rows at a time), so that the window shows them once the file is read without waiting;
// and with them the index of the lines.
class CountJob {
 public:
  // Holds `rows` for as long as it runs.
  explicit CountJob(std::shared_ptr<const RowSource> rows);
  ~CountJob() = default;  // stops and waits at most one chunk (a few ms)

  bool Done() const { return thread_.Done(); }
  double Progress() const { return thread_.Progress(); }  // 0..1 of the rows counted
  void Stop() { thread_.Stop(); }
  // Valid once Done(), and then only when the job was not stopped first.
  bool Stopped() const { return Done() && stopped_; }
  KindCounts Counts() const { return Done() ? counts_ : KindCounts{}; }
  // Once Done() and not stopped: where every row's line is.
  std::shared_ptr<const LineIndex> Lines() const { return Done() && !stopped_ ? lines_ : nullptr; }
  // Once Done(): why the rows could not be read, or nothing when they were.
  std::string Failure() const { return Done() ? failure_ : std::string(); }

 private:
  void Run();

  std::shared_ptr<const RowSource> rows_;
  KindCounts counts_;  // written by the thread before it is done, as the three below
  std::shared_ptr<LineIndex> lines_;
  bool stopped_ = false;
  std::string failure_;
  JobThread thread_;
};

}  // namespace quillet
