// quillet-dump: prints the content list of a file, the rows the window shows, as TSV or JSON Lines.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <optional>

#include "cli/DumpOptions.h"
#include "cli/DumpRows.h"
#include "cli/StandardOutput.h"
#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

// Large enough that the cost of a write call disappears behind the rows, small enough to stay in
// the processor's cache next to what the rows are made from.
constexpr std::size_t kOutputBlock = std::size_t{1} << 18;

bool ReadsStandardInput(const DumpOptions& options) {
  return options.file.empty() || options.file == "-";
}

// "quillet-dump: NAME: reason", the name escaped so that it cannot drive the terminal.
void ReportInputFailure(const DumpOptions& options, const IOException& error) {
  const std::string name =
      ReadsStandardInput(options) ? "standard input" : EscapedName(options.file.native());
  std::cerr << "quillet-dump: " << name << ": " << error.Reason() << '\n';
}

// The file named, or standard input for "-" or no name at all.
std::optional<ByteSource> OpenSource(const DumpOptions& options) {
  try {
    if (ReadsStandardInput(options)) return ByteSource::StandardInput();
    return ByteSource::Open(options.file);
  } catch (const IOException& error) {
    ReportInputFailure(options, error);
    return std::nullopt;
  }
}

int Run(const std::vector<std::string_view>& arguments) {
  DumpOptions options;
  try {
    options = ParseDumpOptions(arguments);
    // Text typed at a terminal is not what anyone means to inspect without saying so.
    if (options.file.empty() && !options.help && !options.version && ::isatty(STDIN_FILENO)) {
      throw UsageError("no file named, and standard input is a terminal");
    }
  } catch (const UsageError& error) {
    std::cerr << "quillet-dump: " << error.what() << '\n' << kDumpUsage;
    return 2;
  }
  if (options.help || options.version) {
    WriteToStandardOutput(options.help ? kDumpHelp : kDumpVersion);
    return 0;
  }
  std::optional<ByteSource> source = OpenSource(options);
  if (!source) return 1;
  OutputBuffer out(kOutputBlock, &WriteToStandardOutput);
  try {
    DumpRows(*source, options, out);
  } catch (const IOException& error) {
    // The rows before the failure are as good as any.
    out.Flush();
    ReportInputFailure(options, error);
    return 1;
  }
  out.Flush();
  return 0;
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  // A reader that stops early then shows up as EPIPE on write instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return quillet::Run(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const quillet::OutputClosed&) {
    return 0;
  } catch (const quillet::OutputFailed& failure) {
    std::cerr << "quillet-dump: standard output: " << failure.reason << '\n';
    return 1;
  } catch (const quillet::RuntimeException& error) {
    std::cerr << "quillet-dump: " << error.Message() << '\n';
    return 1;
  }
}
