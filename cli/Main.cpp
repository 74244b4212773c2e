// quillet-dump: prints the content list of a file, the rows the window shows, as TSV or JSON Lines.
#include <csignal>
#include <iostream>

#include "cli/DumpOptions.h"
#include "cli/RowPrinter.h"
#include "cli/StandardOutput.h"
#include "content/DocumentLoading.h"
#include "content/EncodingChoice.h"
#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {
namespace {

// Large enough that the cost of a write call disappears behind the rows, small enough to stay in
// the processor's cache next to what the rows are made from.
constexpr std::size_t kOutputBlock = std::size_t{1} << 18;

// The window's names without a translation.
const SpaceNames kSpaceNames{"space", "non-breaking space"};

int Dump(const DumpOptions& options) {
  Text data;
  try {
    data = LoadDocument(FolderItem(options.file));
  } catch (const IOException& error) {
    std::cerr << "quillet-dump: " << EscapedName(options.file.native()) << ": " << error.Reason()
              << '\n';
    return 1;
  }
  const TextEncoding& encoding = options.encoding ? *options.encoding : SuggestedEncoding(data);
  const ContentRows rows(std::move(data), encoding, kSpaceNames);
  RowPrinter printer(options, encoding, rows.Names());
  OutputBuffer out(kOutputBlock, &WriteToStandardOutput);
  out.Append(HeadingOf(options.format, options.names));
  printer.Print(rows, out);
  out.Flush();
  return 0;
}

int Run(const std::vector<std::string_view>& arguments) {
  DumpOptions options;
  try {
    options = ParseDumpOptions(arguments);
  } catch (const UsageError& error) {
    std::cerr << "quillet-dump: " << error.what() << '\n' << kDumpUsage;
    return 2;
  }
  if (options.help || options.version) {
    WriteToStandardOutput(options.help ? kDumpHelp : kDumpVersion);
    return 0;
  }
  return Dump(options);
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
  } catch (const quillet::RuntimeException& error) {
    std::cerr << "quillet-dump: " << error.Message() << '\n';
    return 1;
  }
}
