#pragma once

#include <memory>

#include "content/search/JobThread.h"
#include "content/search/KindCounts.h"

namespace quillet {

// The characters of each kind in all the rows, counted on a thread of their own (CountKinds a
// chunk of rows at a time), so that the window shows them once the file is read without waiting.
class CountJob {
 public:
  // Holds `rows` for as long as it runs.
  explicit CountJob(std::shared_ptr<const ContentRows> rows);
  ~CountJob() = default;  // stops and waits at most one chunk (a few ms)

  bool Done() const { return thread_.Done(); }
  double Progress() const { return thread_.Progress(); }  // 0..1 of the rows counted
  void Stop() { thread_.Stop(); }
  // Valid once Done(), and then only when the job was not stopped first.
  bool Stopped() const { return Done() && stopped_; }
  KindCounts Counts() const { return Done() ? counts_ : KindCounts{}; }

 private:
  void Run();

  std::shared_ptr<const ContentRows> rows_;
  KindCounts counts_;  // written by the thread before it is done
  bool stopped_ = false;
  JobThread thread_;
};

}  // namespace quillet
