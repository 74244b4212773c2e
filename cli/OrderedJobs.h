#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace quillet {

// Makes the results of `count` jobs on up to `threads` threads and hands each to `take` on the
// calling thread in the order of the jobs, as soon as it and those before it are made: output in
// the order of the inputs, whatever thread made each, byte for byte what one thread gives. No
// more than `ahead` results wait to be taken, so that memory stays bounded however many jobs
// there are. `make` is told which thread runs it (below `threads`), to use what belongs to that
// thread alone. An exception of `make` is raised where its result would have been taken; one of
// `take` stops the jobs. Where no thread can be started, the jobs run on the calling thread.
template <typename Result>
void MakeInOrder(std::size_t count, unsigned threads, std::size_t ahead,
                 const std::function<Result(std::size_t job, unsigned thread)>& make,
                 const std::function<void(Result&& result)>& take) {
  struct Slot {
    bool made = false;
    std::optional<Result> result;
    std::exception_ptr error;
  };
  std::mutex mutex;
  std::condition_variable made;
  std::condition_variable room;
  std::vector<Slot> slots(ahead);
  std::size_t next = 0;   // the next job a thread takes up
  std::size_t taken = 0;  // the results taken
  bool stop = false;

  const auto work = [&](unsigned thread) {
    for (;;) {
      std::size_t job = 0;
      {
        std::unique_lock lock(mutex);
        room.wait(lock, [&] { return stop || next >= count || next < taken + ahead; });
        if (stop || next >= count) return;
        job = next++;
      }
      Slot slot{true, std::nullopt, nullptr};
      try {
        slot.result.emplace(make(job, thread));
      } catch (...) {
        slot.error = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex);
        slots[job % ahead] = std::move(slot);
      }
      made.notify_all();
    }
  };
  std::vector<std::thread> pool;
  try {
    while (count > 1 && pool.size() < threads) {
      pool.emplace_back(work, static_cast<unsigned>(pool.size()));
    }
  } catch (const std::system_error&) {
    // Fewer threads, or none: the calling thread's turn below.
  }
  const auto stopAll = [&] {
    {
      const std::lock_guard lock(mutex);
      stop = true;
    }
    room.notify_all();
    for (std::thread& thread : pool) thread.join();
  };
  if (pool.empty()) {
    for (std::size_t job = 0; job < count; ++job) take(make(job, 0));
    return;
  }
  try {
    for (std::size_t job = 0; job < count; ++job) {
      Slot slot;
      {
        std::unique_lock lock(mutex);
        made.wait(lock, [&] { return slots[job % ahead].made; });
        slot = std::move(slots[job % ahead]);
        slots[job % ahead] = Slot{};
        ++taken;
      }
      room.notify_all();
      if (slot.error) std::rethrow_exception(slot.error);
      take(std::move(*slot.result));
    }
  } catch (...) {
    stopAll();
    throw;
  }
  stopAll();
}

}  // namespace quillet
