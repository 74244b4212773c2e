#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/controls/ListRows.h"

namespace quillet {

// The thread of a job over rows that works a chunk at a time and looks between chunks whether
// it is to stop, so that the window, which starts it and asks how far it has come, never waits
// for it. A job class holds one as its last member, so that it stops before the rest goes.
class JobThread {
 public:
  // A job over `total` rows.
  explicit JobThread(RowCount total) : total_(total) {}
  ~JobThread();  // stops, and waits for the chunk under way
  JobThread(const JobThread&) = delete;
  JobThread& operator=(const JobThread&) = delete;

  // Runs `work` on the thread; Done() once it returns.
  void Start(std::function<void()> work);

  bool Done() const { return done_.load(std::memory_order_acquire); }
  // 0..1 of the rows gone through.
  double Progress() const;
  void Stop() { stop_.store(true, std::memory_order_relaxed); }

  // For the work: whether to stop now, and how many rows it has gone through since it last said.
  bool Stopping() const { return stop_.load(std::memory_order_relaxed); }
  void Advance(RowCount rows) { doneRows_.fetch_add(rows, std::memory_order_relaxed); }

 private:
  RowCount total_;
  std::atomic<RowCount> doneRows_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// Rows a job goes through between two looks at whether to stop: a few milliseconds at the
// slowest.
inline constexpr RowCount kJobChunkRows = RowCount{1} << 20;

}  // namespace quillet
