/*
 * Holds the three fixed texts that main writes for --help, for --version and after an unknown
 * option. Each ends in a newline, so it can be written as it stands.
 */
#include "app/CommandLineHelp.h"

namespace quillet {

const char* const kQuilletHelp =
    "Usage: quillet [OPTION]... [--] [FILE]...\n"
    "\n"
    "Shows what each FILE holds, byte by byte, in a window of its own: one row per byte with its\n"
    "position, its value in decimal and in hex, the character it starts (or a name such as\n"
    "\"(tab)\") and that character's code point, read in the character set picked in the window.\n"
    "With no FILE, the Open dialog asks for one.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this text and exit.\n"
    "      --version  show the version and exit.\n"
    "  --             end the options: every argument after it names a file, also one that\n"
    "                 begins with a dash.\n"
    "\n"
    "Before \"--\", Qt's own options are honoured too, among them -platform NAME, -style NAME,\n"
    "-reverse and -qwindowgeometry GEOMETRY.\n"
    "\n"
    "Exit status: 0 when the last window is closed; 2 for an unknown option.\n"
    "\n"
    "quillet-dump prints the same rows as TSV or JSON Lines; 'man quillet' tells more.\n";

// QUILLET_VERSION must expand to a string literal, because it is joined to its neighbours by
// adjacent-literal concatenation.
const char* const kQuilletVersion = "quillet " QUILLET_VERSION "\n";

// Written to standard error after the unknown-option message, just before main returns 2.
const char* const kQuilletTryHelp = "Try 'quillet --help' for more.\n";

}  // namespace quillet
