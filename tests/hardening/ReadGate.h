#pragma once

#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

#include "tests/hardening/HeldReads.h"

namespace quillet::testing {

// Lets the first `allowed` reads (or openings) of a file through and holds the next until
// Release.
class ReadGate {
 public:
  ReadGate(const std::filesystem::path& file, int allowed,
           HeldReads::What what = HeldReads::What::kReads)
      : allowed_(allowed),
        held_(
            file, [this] { Pass(); }, what) {}
  ~ReadGate() { Release(); }

  bool Available() const { return held_.Available(); }
  int Reads() {
    std::lock_guard lock(mutex_);
    return reads_;
  }
  // Until a read beyond those let through is waiting.
  bool WaitUntilHolding(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return reads_ > allowed_; });
  }
  // Lets `more` reads through beyond those let through so far.
  void Allow(int more) {
    std::lock_guard lock(mutex_);
    allowed_ += more;
    changed_.notify_all();
  }
  void Release() {
    std::lock_guard lock(mutex_);
    allowed_ = std::numeric_limits<int>::max();
    changed_.notify_all();
  }

 private:
  void Pass() {
    std::unique_lock lock(mutex_);
    ++reads_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return reads_ <= allowed_; });
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int reads_ = 0;
  int allowed_;
  HeldReads held_;  // last: its thread uses the above
};

// Runs the event loop until `done` says so or `timeout` passes.
template <class F>
bool ProcessEventsUntil(F done, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace quillet::testing
