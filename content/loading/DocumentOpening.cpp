#include "content/loading/DocumentOpening.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {

// Shared by the window's side and the opening thread: whichever lets go last frees it.
struct DocumentOpening::State {
  std::mutex mutex;
  std::condition_variable ended;
  bool finished = false;  // with the two below, under `mutex`
  OpenedDocument result;
  std::exception_ptr failure;
};

DocumentOpening::DocumentOpening(const FolderItem& file) : state_(std::make_shared<State>()) {
  try {
    std::thread([state = state_, file] {
      OpenedDocument opened;
      std::exception_ptr failure;
      try {
        opened = OpenDocument(file);
      } catch (...) {
        failure = std::current_exception();
      }
      const std::lock_guard lock(state->mutex);
      state->finished = true;
      state->result = std::move(opened);
      state->failure = failure;
      state->ended.notify_all();
    }).detach();
  } catch (const std::system_error& failure) {
    const std::string reason = std::string("no thread to open it on: ") + failure.what();
    throw IOException("Cannot open " + EscapedName(file.Path().native()) + ": " + reason, reason);
  }
}

DocumentOpening::~DocumentOpening() {
  // A file opened after this goes with the state, on the thread that lets go of it last.
  const std::lock_guard lock(state_->mutex);
  state_->result = {};
}

bool DocumentOpening::Finished(std::chrono::milliseconds wait) const {
  std::unique_lock lock(state_->mutex);
  return state_->ended.wait_for(lock, wait, [this] { return state_->finished; });
}

OpenedDocument DocumentOpening::Result() {
  const std::lock_guard lock(state_->mutex);
  if (state_->failure) std::rethrow_exception(state_->failure);
  return std::move(state_->result);
}

}  // namespace quillet
