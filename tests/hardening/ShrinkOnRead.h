#pragma once

#include <sys/types.h>

#include <filesystem>
#include <thread>

namespace quillet::testing {

// Cuts a file down to `keep` bytes whenever a read of it begins, before the read goes ahead:
// a reader that measured the file first then reads a file that has shrunk. It holds each read
// with a fanotify permission event, which needs CAP_SYS_ADMIN; without it Available() is false.
class ShrinkOnRead {
 public:
  ShrinkOnRead(std::filesystem::path file, off_t keep);
  ~ShrinkOnRead();
  ShrinkOnRead(const ShrinkOnRead&) = delete;
  ShrinkOnRead& operator=(const ShrinkOnRead&) = delete;

  bool Available() const { return thread_.joinable(); }

 private:
  // Answers the held reads until the stop descriptor is signalled.
  void Answer();
  void ShrinkAndAllow(int eventDescriptor);

  std::filesystem::path file_;
  off_t keep_;
  int notifications_ = -1;
  int stop_ = -1;
  std::thread thread_;
};

}  // namespace quillet::testing
