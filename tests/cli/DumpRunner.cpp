/*
 * Runs the built quillet-dump through the shell, with DUMP set to the quoted path in QUILLET_DUMP.
 * Both output streams of the whole command are sent to files in a temporary folder and read back
 * once the command has finished. RunDump quotes each argument and gives the program /dev/null as
 * input. Lines then splits the collected output.
 */
#include "tests/cli/DumpRunner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TempFiles.h"

namespace quillet::testing {
namespace {

// Wraps the argument in single quotes, so the shell expands nothing in it. An embedded quote
// closes the quoting, adds an escaped quote and reopens, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
  std::string quoted(1, '\'');
  for (const char c : argument)
    quoted.append(c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1));
  quoted.push_back('\'');
  return quoted;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream text;
  // Read in binary mode, so every byte the program wrote comes back unchanged.
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

int RunShell(const std::string& command) {
  const int status = std::system(("DUMP=" + Quoted(QUILLET_DUMP) + "; " + command).c_str());
  // std::system returns a wait status; a command ended by a signal gives -1 instead of an exit
  // code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

DumpResult RunDumpCommand(const std::string& command) {
  const TempFolder folder;
  const auto out = folder.Path() / "out";
  const auto err = folder.Path() / "err";
  DumpResult result;
  result.status =
      RunShell("{ " + command + "; } >" + Quoted(out.string()) + " 2>" + Quoted(err.string()));
  result.out = ReadFile(out);
  result.err = ReadFile(err);
  return result;
}

DumpResult RunDump(const std::vector<std::string>& arguments) {
  std::string command = "\"$DUMP\"";
  for (const std::string& argument : arguments) command.append(" ").append(Quoted(argument));
  // Without this, an option that reads standard input would read the test runner's own input.
  return RunDumpCommand(command + " </dev/null");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // "a\n\nb" gives "a", "" and "b". A final line feed adds no empty line, a last line without one
  // is still kept, and empty text gives no lines.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

}  // namespace quillet::testing
