#pragma once

#include <memory>
#include <string>

#include "content/guess/LikelyCharsets.h"
#include "content/rows/RowSource.h"
#include "content/search/JobThread.h"
#include "content/search/KindCounts.h"

namespace quillet {

// The characters of each kind in all the rows, counted on a thread of their own (CountKinds a
// chunk of rows at a time), so that the window shows them once the file is read without waiting;
// and the character sets the bytes are likely in, for the window's hint.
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
  // Once Done(): the sets the rows' bytes are likely in, best first (see GuessCharsets), from a
  // sample gathered as they were counted.
  std::vector<LikelyCharset> Likely() const {
    return Done() ? likely_ : std::vector<LikelyCharset>{};
  }
  // Once Done(): why the rows could not be read, or nothing when they were.
  std::string Failure() const { return Done() ? failure_ : std::string(); }

 private:
  void Run();

  std::shared_ptr<const RowSource> rows_;
  KindCounts counts_;  // written by the thread before it is done, as the three below
  std::vector<LikelyCharset> likely_;
  bool stopped_ = false;
  std::string failure_;
  JobThread thread_;
};

}  // namespace quillet
