#include "cli/DumpOptions.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "cli/CharsetNames.h"

namespace quillet {

const char* const kDumpUsage =
    "Usage: quillet-dump [OPTION]... [FILE]...\n"
    "       quillet-dump --check[=KIND[,KIND]...] [--charset NAME] [FILE]...\n"
    "       quillet-dump --summary [--charset NAME] [--format tsv|json] [FILE]...\n"
    "Try 'quillet-dump --help' for more.\n";

const char* const kDumpVersion = "quillet-dump " QUILLET_VERSION "\n";

const char* const kDumpHelp =
    "Usage: quillet-dump [OPTION]... [FILE]...\n"
    "       quillet-dump --check[=KIND[,KIND]...] [--charset NAME] [FILE]...\n"
    "       quillet-dump --summary [--charset NAME] [--format tsv|json] [FILE]...\n"
    "\n"
    "Prints the content list of each FILE as Quillet's window shows it: one line per byte with\n"
    "its position, its value in decimal and in hex, the character it starts (or, for one that\n"
    "draws nothing, a name such as \"(tab)\", \"(ZWSP)\" or \"(U+2064)\", or the label of a\n"
    "byte-order mark) and that character's code point in hex. A byte that continues a character\n"
    "has an empty character cell and \"⦙⦙\" as its code point. Bytes that form no character (a\n"
    "stray continuation byte, a truncated sequence, an unpaired surrogate, ...) show as U+FFFD,\n"
    "one character for each piece a decoder would replace.\n"
    "With more than one FILE, each row starts with the file's name: a first column \"File\" in\n"
    "TSV, a key \"file\" in JSON.\n"
    "\n"
    "A FILE may be a regular file, a named pipe or a device such as /dev/stdin; with no FILE, or\n"
    "with -, standard input is read (unless it is a terminal). Bytes are read a little at a time,\n"
    "so files of any size and number take the same memory; --from moves straight to its position\n"
    "in regular files and block devices, and rows from a pipe go out as its bytes arrive.\n"
    "\n"
    "Options:\n"
    "  --charset NAME     read the bytes in this character set, named as in the window or by an\n"
    "                     alias, in any letter case:\n"
    "                       \"IS0 Latin 1\" (with a zero), latin1, iso-8859-1\n"
    "                       MacRoman, macintosh, mac\n"
    "                       UTF-8, utf8\n"
    "                       UTF-16, utf16\n"
    "                       utf-16le, utf-16be: UTF-16 in this byte order, whatever the first\n"
    "                         bytes say (a byte-order mark that agrees is still labelled)\n"
    "                       \"Windows Latin 1\", windows-1252, cp1252\n"
    "                     Without it: UTF-16 for input that starts with FF FE or FE FF (low byte\n"
    "                     first after FF FE, else high byte first), else UTF-8.\n"
    "  --format tsv|json  tsv (the default): a heading line, then the cells of each row\n"
    "                     separated by tabs.\n"
    "                     json: JSON Lines without a heading, one object per row with the keys\n"
    "                     \"position\" and \"decimal\" (numbers), \"hex\", \"character\" and\n"
    "                     \"codepoint\" (strings, as the cells show them) and\n"
    "                     \"continuation\" (true on a row that continues a character).\n"
    "  --names            add each character's Unicode name: a sixth TSV column \"Name\", a JSON\n"
    "                     key \"name\". \"LATIN SMALL LETTER E WITH ACUTE\", \"ZERO WIDTH SPACE\",\n"
    "                     \"<control-0085>\" for a control without a name; \"invalid: \" and the\n"
    "                     reason for an ill-formed sequence; empty on a row that continues a\n"
    "                     character.\n"
    "  --only KIND[,KIND]...\n"
    "                     print only the rows of the characters of these kinds, each with the\n"
    "                     rows that continue it:\n"
    "                       non-ascii  every character but U+0000 to U+007F\n"
    "                       invalid    ill-formed sequences, shown as U+FFFD\n"
    "                       invisible  format characters (U+200B, U+200F, U+FEFF, U+00AD...),\n"
    "                                  controls but tab, line feed and carriage return, and\n"
    "                                  spaces but U+0020\n"
    "                       controls   U+0000 to U+001F and U+007F to U+009F, tab and line\n"
    "                                  feed included\n"
    "  --from POS         start at the row of byte POS (the first byte is 0). A position past\n"
    "                     the end prints the heading alone.\n"
    "  --count N          print no more than N rows of each file (with --only, N of the rows it\n"
    "                     prints). POS and N are decimal, or hex after 0x: --from 0x1F40.\n"
    "  --check[=KIND[,KIND]...]\n"
    "                     print no rows, but one line for each file that holds characters of\n"
    "                     these kinds (invalid without KINDs; the kinds of --only): how many of\n"
    "                     each, where the first starts and what it is, as\n"
    "                       export.csv: 3 invalid, first at 37035001 (a truncated sequence)\n"
    "                     Nothing for a clean file. For CI: see the exit status.\n"
    "  --summary          print no rows, but one line for each file: its bytes, the character\n"
    "                     set read (UTF-8, UTF-16LE, UTF-16BE, ISO-8859-1, macintosh or\n"
    "                     windows-1252) and whether the file starts with its byte-order mark,\n"
    "                     the characters of each kind and where the first starts, the byte-order\n"
    "                     marks past the first character, and the line ends: LF alone, CRLF and\n"
    "                     CR alone. TSV under a heading, or with --format json one object per\n"
    "                     file with the keys \"file\", \"bytes\", \"charset\", \"byteOrderMark\",\n"
    "                     \"invalid\", \"firstInvalid\", \"invisible\", \"firstInvisible\",\n"
    "                     \"controls\", \"firstControl\", \"nonAscii\", \"firstNonAscii\",\n"
    "                     \"byteOrderMarks\", \"firstByteOrderMark\", \"lf\", \"crlf\" and \"cr\"\n"
    "                     (numbers; a first position is null when there is none).\n"
    "  --version          show the version.\n"
    "  --help             show this text.\n"
    "\n"
    "No byte of the input reaches the terminal as a control character. In TSV a backslash, tab,\n"
    "line feed or carriage return inside a cell is written \\\\, \\t, \\n or \\r, and every other\n"
    "control character (U+0000 to U+001F, U+007F to U+009F) as \\x and its code point in two\n"
    "hex digits: \\x0E, \\x85. In JSON they are written \\\", \\\\, \\b, \\f, \\n, \\r, \\t or\n"
    "\\u00HH. File names are written as in messages: \\n, \\t, \\xHH for a byte that is no UTF-8.\n"
    "\n"
    "Exit status: 0 when done, also when --only finds nothing and when the reader of the output\n"
    "stops early; 1 when a file cannot be read, said as \"quillet-dump: FILE: reason\" (a read\n"
    "error says at which byte) while the other files still go; 2 for a bad option.\n"
    "With --check: 0 when no file holds characters of the kinds checked, 1 when one does, 2 for\n"
    "a bad option or a file that cannot be read.\n"
    "\n"
    "Examples:\n"
    "  $ printf 'h\\303\\251' > word.txt\n"
    "  $ quillet-dump word.txt\n"
    "  Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\n"
    "  0\t104\t68\th\t68\n"
    "  1\t195\tC3\té\tE9\n"
    "  2\t169\tA9\t\t⦙⦙\n"
    "  $ quillet-dump word.txt --charset latin1 --format json --from 0x1 --count 1\n"
    "  {\"position\":1,\"decimal\":195,\"hex\":\"C3\",\"character\":\"Ã\",\"codepoint\":\"C3\","
    "\"continuation\":false}\n"
    "\n"
    "  Finding the invalid bytes of a large export, and why they are invalid:\n"
    "  $ quillet-dump --only invalid --names export.csv\n"
    "  Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\tName\n"
    "  1048577\t233\tE9\t\xEF\xBF\xBD\tFFFD\tinvalid: a truncated sequence\n"
    "  2097153\t128\t80\t\xEF\xBF\xBD\tFFFD\tinvalid: a continuation byte without a lead byte\n"
    "\n"
    "  Failing a CI job on exports with invalid bytes or invisible characters:\n"
    "  $ quillet-dump --check=invalid,invisible exports/*.csv\n"
    "  exports/may.csv: 2 invalid, first at 1048577 (a truncated sequence)\n"
    "  $ echo $?\n"
    "  1\n"
    "\n"
    "  The names of the invisible characters of a text:\n"
    "  $ printf 'a\\342\\200\\213b\\302\\240' | quillet-dump --only invisible --names\n"
    "  Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\tName\n"
    "  1\t226\tE2\t(ZWSP)\t200B\tZERO WIDTH SPACE\n"
    "  2\t128\t80\t\t⦙⦙\t\n"
    "  3\t139\t8B\t\t⦙⦙\t\n"
    "  5\t194\tC2\t(non-breaking space)\tA0\tNO-BREAK SPACE\n"
    "  6\t160\tA0\t\t⦙⦙\t\n"
    "\n"
    "  Positions past 1000 of the rows of several files, with jq:\n"
    "  $ quillet-dump --format json --only non-ascii a.txt b.txt | jq 'select(.position > 1000)'\n";

namespace {

CharacterKinds KindsNamed(std::string_view option, std::string_view list) {
  CharacterKinds kinds = 0;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string_view name = list.substr(start, end - start);
    if (name == "non-ascii") {
      kinds |= kNonAscii;
    } else if (name == "invalid") {
      kinds |= kInvalid;
    } else if (name == "invisible") {
      kinds |= kInvisible;
    } else if (name == "controls") {
      kinds |= kControl;
    } else {
      throw UsageError(std::string(option) +
                       " takes non-ascii, invalid, invisible or controls, not '" +
                       std::string(name) + "'");
    }
    start = end + 1;
  }
  return kinds;
}

}  // namespace

bool NamesKinds(std::string_view list) {
  try {
    KindsNamed("--check", list);
    return true;
  } catch (const UsageError&) {
    return false;
  }
}

namespace {

// A count or a position: decimal, or hex after 0x.
std::int64_t RowNumber(std::string_view option, std::string_view value) {
  const bool hex = value.starts_with("0x") || value.starts_with("0X");
  const std::string_view digits = hex ? value.substr(2) : value;
  std::int64_t number = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), number, hex ? 16 : 10);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      number < 0) {
    throw UsageError(std::string(option) + " needs a whole number of 0 or more, in decimal or " +
                     "0x hex, not '" + std::string(value) + "'");
  }
  return number;
}

// What the options given left to check once they are all read.
struct Given {
  bool rowOptions = false;  // --only, --names, --from or --count
  bool format = false;
  bool check = false;
  bool summary = false;
};

void Apply(std::string_view option, std::string_view value, DumpOptions& options, Given& given) {
  if (option == "--charset") {
    const std::optional<NamedCharset> charset = CharsetNamed(value);
    if (!charset) throw UsageError("unknown character set '" + std::string(value) + "'");
    options.encoding = charset->encoding;
    options.lowByteFirst = charset->lowByteFirst;
  } else if (option == "--format") {
    if (value != "tsv" && value != "json") {
      throw UsageError("--format is tsv or json, not '" + std::string(value) + "'");
    }
    options.format = value == "json" ? DumpFormat::kJson : DumpFormat::kTsv;
    given.format = true;
  } else if (option == "--only") {
    options.only |= KindsNamed(option, value);
    given.rowOptions = true;
  } else if (option == "--from") {
    options.from = RowNumber(option, value);
    given.rowOptions = true;
  } else if (option == "--count") {
    options.count = RowNumber(option, value);
    given.rowOptions = true;
  } else if (option == "--check") {
    options.check = KindsNamed(option, value);
    given.check = true;
  } else {
    throw UsageError("unknown option '" + std::string(option) + "'");
  }
}

// --check and --summary print no rows, and --check writes lines of text.
void Settle(const Given& given, DumpOptions& options) {
  if (given.check && given.summary) throw UsageError("--check and --summary go one at a time");
  if (!given.check && !given.summary) return;
  const char* task = given.check ? "--check" : "--summary";
  if (given.rowOptions || options.names) {
    throw UsageError(std::string(task) +
                     " prints no rows: --only, --names, --from and --count do not go with it");
  }
  if (given.check && given.format) throw UsageError("--check writes lines of text, not --format");
  options.task = given.check ? DumpTask::kCheck : DumpTask::kSummary;
}

}  // namespace

DumpOptions ParseDumpOptions(const std::vector<std::string_view>& arguments) {
  DumpOptions options;
  Given given;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !argument.starts_with("-") || argument == "-") {
      options.files.emplace_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--names") {
      options.names = true;
    } else if (argument == "--summary") {
      given.summary = true;
    } else if (argument == "--check") {
      // Its kinds come only after "=", so that a file may follow it.
      given.check = true;
    } else if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
      Apply(argument.substr(0, equals), argument.substr(equals + 1), options, given);
    } else if (i + 1 < arguments.size() && argument.starts_with("--")) {
      Apply(argument, arguments[++i], options, given);
    } else {
      throw UsageError("unknown option or missing value: '" + std::string(argument) + "'");
    }
  }
  Settle(given, options);
  return options;
}

}  // namespace quillet
