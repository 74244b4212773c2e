/*
 * Starts a Python FUSE server (the QUILLET_FAULTY_FILE script) that mounts a faulty view of
 * `source` at mount/file.bin inside this object's temporary folder, then waits until that file
 * appears. Any failure is recorded in `unavailable_` instead of thrown. The path of a "released"
 * marker is passed with --release, and Release() creates that file. The destructor releases,
 * unmounts lazily, stops the server if unmounting fails, and reaps it.
 */
#include "tests/hardening/FaultyMount.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace quillet::testing {
namespace {

// The server starts in a moment; a loaded machine may take a few seconds.
constexpr std::chrono::seconds kMountWait(30);

}  // namespace

FaultyMount::FaultyMount(const std::filesystem::path& source, const Faults& faults) {
  // Without read-write access to /dev/fuse nothing can be mounted; server_ stays -1, so the
  // destructor does nothing.
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    unavailable_ = "no /dev/fuse";
    return;
  }
  const std::filesystem::path mount = folder_.Path() / "mount";
  std::filesystem::create_directory(mount);
  std::vector<std::string> arguments{"/usr/bin/python3", QUILLET_FAULTY_FILE,
                                     source.string(),    mount.string(),
                                     "--release",        (folder_.Path() / "released").string()};
  // A bad range {8388608, 8454144} is passed as "--bad 8388608:8454144".
  if (faults.bad) {
    arguments.insert(arguments.end(), {"--bad", std::to_string(faults.bad->first) + ":" +
                                                    std::to_string(faults.bad->second)});
  }
  if (faults.hang) arguments.insert(arguments.end(), {"--hang", std::to_string(*faults.hang)});
  std::vector<char*> argv;
  // argv points into the strings of `arguments`, so `arguments` must stay alive and unchanged
  // until the spawn; the list ends with nullptr.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // posix_spawn, not fork: the test's threads may hold locks a forked copy would keep.
  if (::posix_spawn(&server_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    server_ = -1;
    unavailable_ = "cannot start faulty_file.py";
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + kMountWait;
  while (!std::filesystem::exists(File())) {
    int status = 0;
    // A server that exits before the file appears is reaped here and server_ reset, so the
    // destructor neither releases nor waits on it.
    if (::waitpid(server_, &status, WNOHANG) == server_) {
      server_ = -1;
      unavailable_ = "faulty_file.py could not mount (is python3-fusepy installed?)";
      return;
    }
    // On timeout server_ stays set, so the destructor still unmounts it and waits for it.
    if (std::chrono::steady_clock::now() > deadline) {
      unavailable_ = "faulty_file.py did not mount in time";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void FaultyMount::Release() const { std::ofstream(folder_.Path() / "released").close(); }

FaultyMount::~FaultyMount() {
  if (server_ < 0) return;
  Release();
  // Lazily: a read still under way ends on its own, and the folder can go.
  const std::string unmount = "fusermount -u -z '" + (folder_.Path() / "mount").string() + "'";
  // The waitpid that follows blocks until the server ends.
  if (std::system(unmount.c_str()) != 0) ::kill(server_, SIGTERM);
  int status = 0;
  ::waitpid(server_, &status, 0);
}

}  // namespace quillet::testing
