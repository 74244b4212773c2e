#include "content/loading/DocumentRead.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/Exceptions.h"
#include "platform/files/BinaryStream.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

// Large enough that the calls cost nothing beside the copying, small enough that a stop asked
// for between two reads comes at once.
constexpr std::int64_t kChunk = std::int64_t{8} << 20;
constexpr std::int64_t kPrefetch = 4 * kChunk;
// Read first where the window asks: a few screens of rows, at once.
constexpr std::int64_t kAskedSpan = std::int64_t{1} << 20;
// How often a file read whole is checked for changes.
constexpr std::chrono::seconds kWatchInterval(1);

}  // namespace

// Shared by the window's side and the reading thread: whichever lets go last frees it.
struct DocumentRead::State {
  State(BinaryStream&& opened, BinaryStream::Buffer memory)
      : stream(std::move(opened)),
        length(static_cast<std::int64_t>(memory.bytes->Size())),
        buffer(std::move(memory)),
        arrived(std::make_shared<ArrivedBlocks>(length)) {}

  // The file's bytes, read until its end, or nothing once the read is abandoned or stops for a
  // read where it is needed (`asNeeded`). They are read in order, but where the window asks
  // first (ReadFirst); a file that changes meanwhile is read no further, and gives the bytes
  // read up to the first it lacks.
  Text ReadAll() {
    if (length == 0) {
      return stream.ReadWhole(
          [this](std::int64_t read, std::int64_t of) { return Tell(read, of); });
    }
    std::int64_t next = 0;  // where the reading in order goes on
    for (;;) {
      const std::int64_t asked = wanted.exchange(-1);
      const bool first = asked >= 0 && !arrived->Holds(asked, asked + kAskedSpan);
      const std::int64_t from = arrived->NextMissing(first ? asked : next);
      if (from >= length) break;
      const std::int64_t to = arrived->MissingUntil(from, from + (first ? kAskedSpan : kChunk));
      // The disk reads the next chunks while this one is copied into fresh memory, which costs
      // as much as the disk itself: a cold read of 1 GiB took 1.76 s with the kernel's own
      // read-ahead, 1.27 s so, against 1.09 s from the page cache (bench/OpenBench.cpp).
      if (!first) stream.Prefetch(to, kPrefetch);
      std::int64_t got = 0;
      try {
        got = stream.ReadAt(buffer.bytes->Data() + from, to - from, from);
      } catch (const IOException&) {
        asNeeded = true;
        return {};
      }
      // A file that shrank ends early; one that changed otherwise is read no further. The
      // change may have come while this chunk was read, so its bytes may be of the new version:
      // what is kept ends with the last chunk read before the change was seen.
      if (got < to - from || stream.Changed()) {
        changed = true;
        return Text::FromBuffer(buffer.bytes, 0, arrived->NextMissing(0));
      }
      arrived->Mark(from, to);
      const auto filled = static_cast<std::uint64_t>(arrived->ArrivedBytes());
      buffer.reservation.SetFilled(filled);
      if (!Tell(arrived->ArrivedBytes(), length)) return {};
      const auto size = static_cast<std::uint64_t>(length);
      if (filled < size && MemoryReservation::RunsShort(size, size - filled)) {
        asNeeded = true;
        return {};
      }
      if (!first) next = to;
    }
    return Text::FromBuffer(buffer.bytes, 0, length);
  }

  // Checks the file until it changes or the read is dropped.
  void Watch() {
    std::unique_lock lock(mutex);
    while (length > 0 && !changed && !abandoned) {
      if (wake.wait_for(lock, kWatchInterval, [this] { return abandoned.load(); })) break;
      lock.unlock();
      if (stream.Changed()) changed = true;
      lock.lock();
    }
  }

  // Records how far the read has come; false once it is abandoned.
  bool Tell(std::int64_t read, std::int64_t of) {
    total.store(of, std::memory_order_relaxed);
    done.store(read, std::memory_order_relaxed);
    return !abandoned.load(std::memory_order_relaxed);
  }

  BinaryStream stream;
  const std::int64_t length;  // 0: a file that reports none, read to its end
  BinaryStream::Buffer buffer;
  const std::shared_ptr<ArrivedBlocks> arrived;
  std::atomic<std::int64_t> wanted{-1};  // where the window asks to read first
  std::atomic<bool> abandoned{false};
  std::atomic<bool> changed{false};
  bool asNeeded = false;  // the read stopped for one where it is needed; for the reading thread
  std::atomic<std::int64_t> done{0};
  std::atomic<std::int64_t> total{0};

  mutable std::mutex mutex;
  mutable std::condition_variable ended;
  std::condition_variable wake;  // the watch, when the read is dropped
  bool finished = false;         // with the two below, under `mutex`
  Text result;
  std::exception_ptr failure;
  std::shared_ptr<const DemandFile> demand;  // the file read as needed, once the read stopped
};

DocumentRead::DocumentRead(const FolderItem& file) : DocumentRead(BinaryStream::Open(file)) {}

DocumentRead::DocumentRead(BinaryStream&& stream)
    : DocumentRead(std::move(stream), stream.Allocate(stream.Length())) {}

DocumentRead::DocumentRead(BinaryStream&& stream, BinaryStream::Buffer buffer)
    : state_(std::make_shared<State>(std::move(stream), std::move(buffer))) {
  try {
    std::thread([state = state_] { Run(state); }).detach();
  } catch (const std::system_error& failure) {
    const std::string reason = std::string("no thread to read on: ") + failure.what();
    throw IOException("Cannot read " + EscapedName(state_->stream.Path().native()) + ": " + reason,
                      reason);
  }
}

DocumentRead::~DocumentRead() {
  const std::lock_guard lock(state_->mutex);
  state_->abandoned = true;
  state_->wake.notify_all();
  // A finished read's thread only watches the file now: the bytes go at once.
  if (state_->finished) {
    state_->result = Text();
    state_->buffer.bytes.reset();
  }
}

void DocumentRead::Run(const std::shared_ptr<State>& state) {
  Text result;
  std::exception_ptr failure;
  try {
    result = state->ReadAll();
  } catch (...) {
    failure = std::current_exception();
  }
  // Memory not written by now never will be.
  state->buffer.reservation.SetFilled(static_cast<std::uint64_t>(state->length));
  std::shared_ptr<const DemandFile> demand;
  if (state->asNeeded) {
    try {
      demand = std::make_shared<const DemandFile>(std::move(state->stream));
    } catch (...) {
      failure = std::current_exception();
    }
  }
  {
    const std::lock_guard lock(state->mutex);
    state->finished = true;
    state->result = std::move(result);
    state->failure = failure;
    state->demand = std::move(demand);
    if (state->asNeeded) state->buffer.bytes.reset();
    state->ended.notify_all();
  }
  if (!failure && !state->asNeeded) state->Watch();
  state->stream.Close();
}

bool DocumentRead::Finished(std::chrono::milliseconds wait) const {
  std::unique_lock lock(state_->mutex);
  return state_->ended.wait_for(lock, wait, [this] { return state_->finished; });
}

int DocumentRead::Percent() const {
  const std::int64_t total = state_->total.load(std::memory_order_relaxed);
  if (total <= 0) return 0;
  return static_cast<int>(state_->done.load(std::memory_order_relaxed) * 100 / total);
}

std::int64_t DocumentRead::Length() const { return state_->length; }

Text DocumentRead::Bytes() const {
  return state_->length == 0 ? Text() : Text::FromBuffer(state_->buffer.bytes, 0, state_->length);
}

std::shared_ptr<const ArrivedBlocks> DocumentRead::Arrived() const { return state_->arrived; }

void DocumentRead::ReadFirst(std::int64_t position) { state_->wanted = position; }

bool DocumentRead::Changed() const { return state_->changed; }

std::shared_ptr<const DemandFile> DocumentRead::AsNeeded() const {
  const std::lock_guard lock(state_->mutex);
  return state_->demand;
}

Text DocumentRead::Result() const {
  const std::lock_guard lock(state_->mutex);
  if (state_->failure) std::rethrow_exception(state_->failure);
  return state_->result;
}

}  // namespace quillet
