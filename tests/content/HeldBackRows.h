#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "content/rows/RowSource.h"

namespace quillet::testing {

// Rows whose stretches past the first are handed out only once let go, as a slow disk would.
class HeldBackRows final : public RowSource {
 public:
  explicit HeldBackRows(std::shared_ptr<const ContentRows> rows) : rows_(std::move(rows)) {}
  RowCount Count() const override { return rows_->Count(); }
  const ContentRows& Reading() const override { return *rows_; }
  std::shared_ptr<const ContentRows> RowsFor(RowIndex from, RowIndex) const override {
    std::unique_lock lock(mutex_);
    letGo_.wait(lock, [&] { return from == 0 || free_; });
    return rows_;
  }
  void LetGo() {
    const std::lock_guard lock(mutex_);
    free_ = true;
    letGo_.notify_all();
  }

 private:
  std::shared_ptr<const ContentRows> rows_;
  mutable std::mutex mutex_;
  mutable std::condition_variable letGo_;
  bool free_ = false;
};

}  // namespace quillet::testing
