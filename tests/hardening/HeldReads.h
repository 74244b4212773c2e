#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace quillet::testing {

// Holds every read of a file at its start and runs `beforeEachRead` before letting it go on:
// a test can cut the file down between a reader's measuring and its reading, or keep a reader
// waiting in the middle of a file (or at its opening, as a hung network mount would). It holds the
// reads with fanotify permission events, which need CAP_SYS_ADMIN; without it Available() is false.
class HeldReads {
 public:
  // What is held: every read of the file, or every opening of it.
  enum class What { kReads, kOpenings };

  HeldReads(const std::filesystem::path& file, std::function<void()> beforeEachRead,
            What what = What::kReads);
  ~HeldReads();
  HeldReads(const HeldReads&) = delete;
  HeldReads& operator=(const HeldReads&) = delete;

  bool Available() const { return thread_.joinable(); }

 private:
  // Answers the held reads until the stop descriptor is signalled.
  void Answer();
  void Allow(int eventDescriptor);

  std::function<void()> beforeEachRead_;
  int notifications_ = -1;
  int stop_ = -1;
  std::thread thread_;
};

}  // namespace quillet::testing
