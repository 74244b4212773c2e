#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/controls/ListRows.h"

namespace quillet {

// What the work of a job is told and tells while it runs: whether to stop, and how far it has
// come.
class JobControl {
 public:
  // Whether to stop now.
  bool Stopping() const { return stop_.load(std::memory_order_relaxed); }
  // Tells that the work has gone through `rows` more rows.
  void Advance(RowCount rows) { doneRows_.fetch_add(rows, std::memory_order_relaxed); }

 private:
  friend class JobThread;
  std::atomic<RowCount> doneRows_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;    // under `mutex_`, as the failure
  std::string failure_;  // what the work raised
};

// The thread of a job over rows that works a chunk at a time and looks between chunks whether
// it is to stop, so that the window, which starts it and asks how far it has come, never waits
// for it. A job stuck in a read (a hung network mount) is abandoned, never waited for: the work
// holds all it uses, and ends, freeing it, whenever the read returns. A job class holds one as
// its last member, so that it stops before the rest goes.
class JobThread {
 public:
  // A job over `total` rows.
  explicit JobThread(RowCount total) : total_(total), control_(std::make_shared<JobControl>()) {}
  // Stops the job, giving it a moment to end (most chunks take a few milliseconds), and lets it
  // go on its own after that.
  ~JobThread();
  JobThread(const JobThread&) = delete;
  JobThread& operator=(const JobThread&) = delete;

  // Runs `work` on a thread of its own; Done() once it returns. What it raises, or a thread that
  // cannot be started, ends the job with its reason as Failure().
  void Start(std::function<void(JobControl&)> work);

  bool Done() const;
  // 0..1 of the rows gone through.
  double Progress() const;
  void Stop() { control_->stop_.store(true, std::memory_order_relaxed); }
  // Once Done(): why the work failed, or nothing.
  std::string Failure() const;

 private:
  static void End(JobControl& control, std::string failure);

  RowCount total_;
  std::shared_ptr<JobControl> control_;
};

// Rows a job goes through between two looks at whether to stop: a few milliseconds at the
// slowest.
inline constexpr RowCount kJobChunkRows = RowCount{1} << 20;

}  // namespace quillet
