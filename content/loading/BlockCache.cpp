#include "content/loading/BlockCache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/Exceptions.h"

namespace quillet {
namespace {

// Blocks asked for and not yet read, at most: those the user has scrolled past since are not
// worth reading.
constexpr std::size_t kAskedMost = 64;
// How often the file is checked for changes while nothing is asked for.
constexpr std::chrono::seconds kWatchInterval(1);

}  // namespace

// Shared by the cache and its thread: whichever lets go last frees it.
struct BlockCache::State {
  State(std::shared_ptr<const DemandFile> opened, std::int64_t bound, MemoryReservation memory)
      : file(std::move(opened)), capacity(bound), reservation(std::move(memory)) {}

  struct Entry {
    std::shared_ptr<const Block> block;
    std::uint64_t used;  // `clock` when last found
  };

  // A block with a bad sector in it is read around it, so that its neighbours show.
  Block Read(std::int64_t index) const {
    const std::int64_t from = BaseOf(index);
    const std::int64_t to = std::min(file->Length(), (index + 1) * kBlock + ContentRows::kReach);
    Block block{Text(), from, {}, {}};
    Text bytes = file->ReadAround(from, to, block.unreadable, block.failure);
    block.changed = file->Changed();
    if (block.unreadable.size() != 1 || block.unreadable[0] != std::pair{from, to}) {
      block.bytes = std::move(bytes);
    }
    return block;
  }

  // Under `mutex`: keeps `block`, giving up the least recently used blocks to make room.
  void Keep(std::int64_t index, std::shared_ptr<const Block> block) {
    const std::int64_t size = block->bytes.ByteCount();
    while (!held.empty() && heldBytes + size > capacity) {
      const auto oldest = std::min_element(
          held.begin(), held.end(),
          [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
      heldBytes -= oldest->second.block->bytes.ByteCount();
      held.erase(oldest);
    }
    heldBytes += size;
    filled = std::max(filled, heldBytes);
    reservation.SetFilled(static_cast<std::uint64_t>(std::min(filled, capacity)));
    held[index] = {std::move(block), ++clock};
  }

  const std::shared_ptr<const DemandFile> file;
  const std::int64_t capacity;
  MemoryReservation reservation;
  std::atomic<std::uint64_t> arrivals{0};

  std::mutex mutex;  // over the rest
  std::condition_variable wake;
  std::unordered_map<std::int64_t, Entry> held;
  std::int64_t heldBytes = 0;
  std::int64_t filled = 0;  // the most ever held
  std::uint64_t clock = 0;
  std::deque<std::int64_t> asked;  // the last asked for first
  bool abandoned = false;
};

BlockCache::BlockCache(std::shared_ptr<const DemandFile> file, std::int64_t capacity,
                       MemoryReservation reservation)
    : file_(file),
      state_(std::make_shared<State>(std::move(file), capacity, std::move(reservation))) {
  try {
    std::thread([state = state_] { Run(state); }).detach();
  } catch (const std::system_error& failure) {
    throw IOException(std::string("no thread to read on: ") + failure.what());
  }
}

BlockCache::~BlockCache() {
  const std::lock_guard lock(state_->mutex);
  state_->abandoned = true;
  state_->held.clear();
  state_->wake.notify_all();
}

std::shared_ptr<const BlockCache::Block> BlockCache::Find(std::int64_t position) {
  const std::int64_t index = position / kBlock;
  const std::lock_guard lock(state_->mutex);
  if (const auto found = state_->held.find(index); found != state_->held.end()) {
    found->second.used = ++state_->clock;
    return found->second.block;
  }
  auto& asked = state_->asked;
  if (asked.empty() || asked.front() != index) {
    std::erase(asked, index);
    asked.push_front(index);
    if (asked.size() > kAskedMost) asked.pop_back();
    state_->wake.notify_all();
  }
  return nullptr;
}

std::uint64_t BlockCache::Arrivals() const {
  return state_->arrivals.load(std::memory_order_acquire);
}

void BlockCache::Run(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    const bool asked = state->wake.wait_for(
        lock, kWatchInterval, [&] { return state->abandoned || !state->asked.empty(); });
    if (state->abandoned) return;
    if (!asked) {
      lock.unlock();
      state->file->Check();
      lock.lock();
      continue;
    }
    const std::int64_t index = state->asked.front();
    state->asked.pop_front();
    if (state->held.contains(index)) continue;
    lock.unlock();
    auto block = std::make_shared<const Block>(state->Read(index));
    lock.lock();
    if (state->abandoned) return;
    state->Keep(index, std::move(block));
    state->arrivals.fetch_add(1, std::memory_order_release);
  }
}

}  // namespace quillet
