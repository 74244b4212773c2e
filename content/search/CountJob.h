#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "content/guess/GuessSample.h"
#include "content/guess/LikelyCharsets.h"
#include "content/rows/RowSource.h"
#include "content/search/JobThread.h"
#include "content/search/KindCounts.h"
#include "content/search/LineIndex.h"

namespace quillet {

// The characters of each kind in all the rows, counted on a thread of their own (CountKinds a
// chunk of rows at a time), so that the window shows them once the file is read without waiting;
// the index of the lines, and the character sets the bytes are likely in, for the window's hint.
class CountJob {
 public:
  // Holds `rows` for as long as it runs.
  explicit CountJob(std::shared_ptr<const RowSource> rows);
  ~CountJob() = default;  // stops; a count stuck in a read is left to end on its own

  bool Done() const { return thread_.Done(); }
  double Progress() const { return thread_.Progress(); }  // 0..1 of the rows counted
  void Stop() { thread_.Stop(); }
  // Valid once Done(), and then only when the job was not stopped first.
  bool Stopped() const { return Done() && counted_->stopped; }
  KindCounts Counts() const { return Done() ? counted_->counts : KindCounts{}; }
  // Once Done() and not stopped: where every row's line is.
  std::shared_ptr<const LineIndex> Lines() const {
    return Done() && !counted_->stopped ? counted_->lines : nullptr;
  }
  // Once Done(): the bytes that could not be read (bad sectors), left out of the counts.
  std::int64_t UnreadableBytes() const { return Done() ? counted_->unreadable : 0; }
  // Once Done(): the sets the rows' bytes are likely in, best first (see GuessCharsets), from a
  // sample gathered as they were counted.
  std::vector<LikelyCharset> Likely() const {
    return Done() ? counted_->likely : std::vector<LikelyCharset>{};
  }
  // Once Done(): why the rows could not be read, or nothing when they were.
  std::string Failure() const { return thread_.Failure(); }

  // What is known before the counts are done, so that the window need not wait for them on a
  // large file: the invalid characters among the rows counted so far, and the sets the bytes are
  // likely in as soon as a sample tells them (the sample is full, or the first
  // kGuessWithinRows rows are counted).
  struct SoFar {
    std::uint64_t invalid = 0;
    std::vector<LikelyCharset> likely;
  };
  SoFar CountedSoFar() const;
  static constexpr RowIndex kGuessWithinRows = RowIndex{64} << 20;

 private:
  // Written by the thread before it is done; shared with it, as it may outlive the job.
  struct Counted {
    KindCounts counts;
    std::shared_ptr<LineIndex> lines;
    std::int64_t unreadable = 0;
    std::vector<LikelyCharset> likely;
    bool stopped = false;
    bool guessed = false;  // whether the sets were guessed before the end
    mutable std::mutex soFarMutex;
    SoFar soFar;  // under `soFarMutex`
  };
  static void Run(const RowSource& rows, Counted& counted, JobControl& control);
  static void TellSoFar(Counted& counted, const GuessSample& sample, bool guessNow);

  std::shared_ptr<Counted> counted_;
  JobThread thread_;
};

}  // namespace quillet
