#include "content/search/JobThread.h"

#include <algorithm>

namespace quillet {

JobThread::~JobThread() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void JobThread::Start(std::function<void()> work) {
  thread_ = std::thread([this, work = std::move(work)] {
    work();
    done_.store(true, std::memory_order_release);
  });
}

double JobThread::Progress() const {
  if (Done() || total_ <= 0) return 1.0;
  return std::min(1.0, static_cast<double>(doneRows_.load(std::memory_order_relaxed)) /
                           static_cast<double>(total_));
}

}  // namespace quillet
