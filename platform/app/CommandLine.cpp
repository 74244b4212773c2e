#include "platform/app/CommandLine.h"

#include <string_view>

namespace quillet {

CommandLineRequest RequestOfCommandLine(int argc, const char* const* argv) {
  const int end = EndOfOptions(argc, argv);
  for (int i = 1; i < end; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") return CommandLineRequest::kHelp;
    if (argument == "--version") return CommandLineRequest::kVersion;
  }
  return CommandLineRequest::kRun;
}

int EndOfOptions(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--") return i;
  }
  return argc;
}

}  // namespace quillet
