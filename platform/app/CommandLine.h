#pragma once

#include <optional>
#include <string>

namespace quillet {

// A desktop program's command line, read as Linux programs read theirs: options first, and "--"
// ends them, so that everything after it names a file, also a name that begins with a dash.
// Qt's own options (-platform, -style, -reverse, ...) count only before "--".

// What the command line asks before anything starts: --help (or -h) or --version among the
// options, answered without Qt and so without a display. The first of them counts.
enum class CommandLineRequest { kRun, kHelp, kVersion };
CommandLineRequest RequestOfCommandLine(int argc, const char* const* argv);

// The first option before "--" that neither the program nor Qt knows, found without starting Qt:
// Qt ends the program when it finds no display, so an unknown option must be told first.
std::optional<std::string> UnknownOptionBeforeStart(int argc, const char* const* argv);

// The index of "--" in argv, or argc when there is none: the options are argv[1] up to it.
int EndOfOptions(int argc, const char* const* argv);

}  // namespace quillet
