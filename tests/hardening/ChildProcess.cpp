/*
 * Runs a function in a forked child and brings its string result back through a pipe. RunInChild
 * drains Qt's thread pool, opens a close-on-exec pipe and forks. The child runs AnswerAndExit,
 * which turns exceptions into text, writes every byte it can and leaves with _exit. The parent
 * collects the bytes with ReadAnswer until the pipe ends or the deadline passes, kills the child
 * on a timeout, reaps it, and adds HowItEnded's note on a signal or a nonzero exit.
 */
#include "tests/hardening/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThreadPool>
#include <cerrno>
#include <exception>

namespace quillet::testing {
namespace {

// Catching every exception keeps the forked copy from unwinding into the test. Writes loop over
// short writes, and a failing write simply stops, leaving the parent a shorter answer.
[[noreturn]] void AnswerAndExit(int out, const std::function<std::string()>& body) {
  std::string answer;
  try {
    answer = body();
  } catch (const std::exception& failure) {
    answer = std::string("threw: ") + failure.what();
  } catch (...) {
    answer = "threw something that is no exception";
  }
  for (std::size_t done = 0; done < answer.size();) {
    const ssize_t wrote = ::write(out, answer.data() + done, answer.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  ::_exit(0);
}

// Appends what the child writes until it closes its end; false when `timeout` passes first.
bool ReadAnswer(int in, std::chrono::seconds timeout, std::string& answer) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  char chunk[4096];
  for (;;) {
    // The time left is worked out again on every pass, so the waits together never exceed
    // `timeout`. Once none is left, poll is skipped and the result is false.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd wait{in, POLLIN, 0};
    const int ready = left.count() > 0 ? ::poll(&wait, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t got = ::read(in, chunk, sizeof chunk);
    // A read of zero bytes, or an error, is taken as the child having closed its end, so the
    // answer is complete.
    if (got <= 0) return true;
    answer.append(chunk, static_cast<std::size_t>(got));
  }
}

// Returns an empty text for a clean exit with status 0.
std::string HowItEnded(int status) {
  if (WIFSIGNALED(status)) {
    return " (the child was ended by signal " + std::to_string(WTERMSIG(status)) + ")";
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return " (the child exited with status " + std::to_string(WEXITSTATUS(status)) + ")";
  }
  return "";
}

}  // namespace

std::string RunInChild(const std::function<std::string()>& body, std::chrono::seconds timeout) {
  // Qt paints with the threads of its global pool; a child would wait for ever on threads that
  // the fork left behind. An empty pool starts threads of the child's own.
  QThreadPool::globalInstance()->waitForDone();
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return "no pipe to the child";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(ends[0]);
    AnswerAndExit(ends[1], body);
  }
  ::close(ends[1]);
  std::string answer;
  // The parent closed its write end just above; without that, the read would never see the pipe
  // end.
  const bool answered = ReadAnswer(ends[0], timeout, answer);
  ::close(ends[0]);
  // Without the SIGKILL, the waitpid below could block for ever on a child that hangs.
  if (!answered) {
    ::kill(child, SIGKILL);
    answer = "no answer within " + std::to_string(timeout.count()) + " seconds";
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The note on how the child ended is added only to a real answer, since a timeout's text already
  // says what happened.
  return answered ? answer + HowItEnded(status) : answer;
}

}  // namespace quillet::testing
