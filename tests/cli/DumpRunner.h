#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillet::testing {

struct DumpResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built quillet-dump with `arguments` through /bin/sh, reading /dev/null as standard
// input, and collects what it printed.
DumpResult RunDump(const std::vector<std::string>& arguments);
// Runs a /bin/sh command in which "$DUMP" names the built quillet-dump and collects what it
// printed.
DumpResult RunDumpCommand(const std::string& command);

// Runs a /bin/sh command in which "$DUMP" names the built quillet-dump; its exit status.
int RunShell(const std::string& command);

std::string ReadFile(const std::filesystem::path& path);

// The lines of `text`, which ends each with a line feed.
std::vector<std::string> Lines(const std::string& text);

}  // namespace quillet::testing
