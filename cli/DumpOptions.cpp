#include "cli/DumpOptions.h"

#include <charconv>
#include <string>

#include "cli/CharsetNames.h"

namespace quillet {

const char* const kDumpUsage =
    "Usage: quillet-dump [FILE] [--charset NAME] [--format tsv|json] [--from POS] [--count N]\n"
    "Try 'quillet-dump --help' for more.\n";

const char* const kDumpHelp =
    "Usage: quillet-dump [FILE] [--charset NAME] [--format tsv|json] [--from POS] [--count N]\n"
    "\n"
    "Prints the content list of FILE as Quillet's window shows it: one line per byte with its\n"
    "position, its value in decimal and in hex, the character it starts (or a name such as\n"
    "\"(tab)\" or \"(space)\", or the label of a byte-order mark) and that character's code point\n"
    "in hex. A byte that continues a character has an empty character cell and \"⦙⦙\" as its\n"
    "code point. Bytes that form no character (a stray continuation byte, a truncated sequence, an\n"
    "unpaired surrogate, ...) show as U+FFFD, one character for each piece a decoder would replace.\n"
    "A character cell holds the character itself, raw control characters included.\n"
    "\n"
    "FILE may be a regular file, a named pipe or a device; with no FILE, or with -, standard input\n"
    "is read (unless it is a terminal). Bytes are read a little at a time, so a file of any size\n"
    "takes the same memory, and --from reads a regular file from that position on.\n"
    "\n"
    "Options:\n"
    "  --charset NAME     read the bytes in this character set, named as in the window or by an\n"
    "                     alias, in any letter case:\n"
    "                       \"IS0 Latin 1\" (with a zero), latin1, iso-8859-1\n"
    "                       MacRoman, macintosh\n"
    "                       UTF-8, utf8\n"
    "                       UTF-16, utf16\n"
    "                       \"Windows Latin 1\", windows-1252, cp1252\n"
    "                     Without it: UTF-16 for a file that starts with FF FE or FE FF, else\n"
    "                     UTF-8.\n"
    "  --format tsv|json  tsv (the default): a heading line, then the five cells of each row\n"
    "                     separated by tabs, where a backslash, tab, line feed or carriage\n"
    "                     return inside a cell is written \\\\, \\t, \\n or \\r.\n"
    "                     json: JSON Lines without a heading, one object per row with the keys\n"
    "                     \"position\", \"decimal\", \"hex\", \"character\" and \"codepoint\" "
    "(each the\n"
    "                     cell's text, as a string) and \"continuation\" (true on a row that\n"
    "                     continues a character).\n"
    "  --from POS         start at the row of byte POS (the first byte is 0).\n"
    "  --count N          print no more than N rows.\n"
    "  --help             show this text.\n"
    "\n"
    "Exit status: 0 when done, also when the reader of the output stops early; 1 when FILE cannot\n"
    "be read; 2 for a bad option or an unknown character set.\n"
    "\n"
    "Example:\n"
    "  $ printf 'h\\303\\251' > word.txt\n"
    "  $ quillet-dump word.txt\n"
    "  Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n"
    "  0\t104\t68\th\t68\n"
    "  1\t195\tC3\té\tE9\n"
    "  2\t169\tA9\t\t⦙⦙\n"
    "  $ quillet-dump word.txt --charset latin1 --format json --from 1 --count 1\n"
    "  "
    "{\"position\":\"1\",\"decimal\":\"195\",\"hex\":\"C3\",\"character\":\"Ã\",\"codepoint\":"
    "\"C3\","
    "\"continuation\":false}\n";

namespace {

std::int64_t RowNumber(std::string_view option, std::string_view value) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < 0) {
    throw UsageError(std::string(option) + " needs a whole number of 0 or more, not '" +
                     std::string(value) + "'");
  }
  return number;
}

void Apply(std::string_view option, std::string_view value, DumpOptions& options) {
  if (option == "--charset") {
    options.encoding = EncodingNamed(value);
    if (options.encoding == nullptr) {
      throw UsageError("unknown character set '" + std::string(value) + "'");
    }
  } else if (option == "--format") {
    if (value != "tsv" && value != "json") {
      throw UsageError("--format is tsv or json, not '" + std::string(value) + "'");
    }
    options.format = value == "json" ? DumpFormat::kJson : DumpFormat::kTsv;
  } else if (option == "--from") {
    options.from = RowNumber(option, value);
  } else if (option == "--count") {
    options.count = RowNumber(option, value);
  } else {
    throw UsageError("unknown option '" + std::string(option) + "'");
  }
}

}  // namespace

DumpOptions ParseDumpOptions(const std::vector<std::string_view>& arguments) {
  DumpOptions options;
  bool fileNamed = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !argument.starts_with("-") || argument == "-") {
      if (fileNamed) throw UsageError("one file at a time");
      options.file = std::string(argument);
      fileNamed = true;
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
      Apply(argument.substr(0, equals), argument.substr(equals + 1), options);
    } else if (i + 1 < arguments.size() && argument.starts_with("--")) {
      Apply(argument, arguments[++i], options);
    } else {
      throw UsageError("unknown option or missing value: '" + std::string(argument) + "'");
    }
  }
  return options;
}

}  // namespace quillet
