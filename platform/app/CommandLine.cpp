/*
 * Reads argv before Qt starts, so that --help, --version and unknown options can be answered
 * without a display. Every scan stops at EndOfOptions, the index of the first "--", so arguments
 * after it are never read as options. RequestOfCommandLine looks only for exact matches of the
 * help and version spellings. UnknownOptionBeforeStart walks the arguments with Qt's option lists,
 * stepping over the value of a valued Qt option so that "-style fusion" counts as one option.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace quillet {
namespace {

// The options QGuiApplication and QApplication take out of the command line, on every platform
// and under X11, written with one dash or two; those of the first list take the next argument as
// their value unless it is given after "=".
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "qwindowicon",
                                                    "qwindowtitle",
                                                    "session",
                                                    "style",
                                                    "stylesheet",
                                                    "display",
                                                    "geometry",
                                                    "title",
                                                    "name",
                                                    "font",
                                                    "fn",
                                                    "background",
                                                    "bg",
                                                    "foreground",
                                                    "fg",
                                                    "button",
                                                    "btn",
                                                    "visual",
                                                    "ncols",
                                                    "im"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",      "dograb",
                                         "sync",    "cmap",        "testability", "qmljsdebugger"};

// Linear search for an exact, case-sensitive match of the whole name.
template <std::size_t N>
bool Among(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

std::optional<std::string> UnknownOptionBeforeStart(int argc, const char* const* argv) {
  const int end = EndOfOptions(argc, argv);
  for (int i = 1; i < end; ++i) {
    const std::string_view argument = argv[i];
    // Arguments shorter than two characters or not starting with a dash name files, "-" alone
    // included.
    if (argument.size() < 2 || argument[0] != '-') continue;
    // One or two leading dashes are stripped: "--style=fusion" and "-style=fusion" both give the
    // name "style".
    std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
    const bool valued = name.find('=') != std::string_view::npos;
    name = name.substr(0, name.find('='));
    if (Among(name, kQtOptionsWithValue)) {
      // "-style fusion" carries no "=", so the next argument is its value and is skipped. When
      // that option is the last before "--", i reaches end and the loop stops.
      if (!valued) ++i;
    } else if (!Among(name, kQtFlags)) {
      // Returned as written, with its dashes and any "=value".
      return std::string(argument);
    }
  }
  return std::nullopt;
}

CommandLineRequest RequestOfCommandLine(int argc, const char* const* argv) {
  const int end = EndOfOptions(argc, argv);
  for (int i = 1; i < end; ++i) {
    const std::string_view argument = argv[i];
    // The first match in argv order wins, so "--version --help" asks for the version.
    if (argument == "--help" || argument == "-h") return CommandLineRequest::kHelp;
    if (argument == "--version") return CommandLineRequest::kVersion;
  }
  return CommandLineRequest::kRun;
}

int EndOfOptions(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    // Only the first "--" ends the options; a later "--" is an ordinary argument.
    if (std::string_view(argv[i]) == "--") return i;
  }
  return argc;
}

}  // namespace quillet
