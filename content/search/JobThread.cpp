#include "content/search/JobThread.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

namespace quillet {
namespace {

// How long a job dropped by the window is given to end before it is left to end on its own:
// long enough for a chunk of rows in memory, short enough that nobody sees it.
constexpr std::chrono::milliseconds kEndingWait(50);

}  // namespace

JobThread::~JobThread() {
  Stop();
  std::unique_lock lock(control_->mutex_);
  control_->ended_.wait_for(lock, kEndingWait, [this] { return control_->done_; });
}

void JobThread::End(JobControl& control, std::string failure) {
  const std::lock_guard lock(control.mutex_);
  control.failure_ = std::move(failure);
  control.done_ = true;
  control.ended_.notify_all();
}

void JobThread::Start(std::function<void(JobControl&)> work) {
  try {
    std::thread([control = control_, work = std::move(work)] {
      std::string failure;
      try {
        work(*control);
      } catch (const std::exception& raised) {
        failure = raised.what();
      }
      End(*control, std::move(failure));
    }).detach();
  } catch (const std::system_error& failure) {
    End(*control_, std::string("no thread to work on: ") + failure.what());
  }
}

bool JobThread::Done() const {
  const std::lock_guard lock(control_->mutex_);
  return control_->done_;
}

std::string JobThread::Failure() const {
  const std::lock_guard lock(control_->mutex_);
  return control_->done_ ? control_->failure_ : std::string();
}

double JobThread::Progress() const {
  if (Done() || total_ <= 0) return 1.0;
  return std::min(1.0, static_cast<double>(control_->doneRows_.load(std::memory_order_relaxed)) /
                           static_cast<double>(total_));
}

}  // namespace quillet
