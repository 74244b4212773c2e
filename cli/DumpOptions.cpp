/*
 * Turns quillet-dump's arguments into DumpOptions and holds its usage, version and help texts.
 * ParseDumpOptions walks the arguments once: flags set fields of the options or of a Given record,
 * options with a value, written "--x=v" or "--x v", go through Apply, which parses kind lists,
 * character sets, numbers and formats, and anything else not starting with '-' is a file. Only
 * after all arguments are read does Settle check the combinations the whole set shows and choose
 * the task: compare, check, summary or guess, else the row dump. Every fault raises UsageError,
 * naming the value through EscapedName.
 */
#include "cli/DumpOptions.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "cli/CharsetNames.h"
#include "content/search/KindTable.h"
#include "platform/text/EscapedName.h"

namespace quillet {

// The synopsis alone with a pointer to --help; its synopsis lines are the same as the first ones
// of kDumpHelp, so a change to one goes into both.
const char* const kDumpUsage =
    "Usage: quillet-dump [OPTION]... [FILE]...\n"
    "       quillet-dump --check[=KIND[,KIND]...] [--all] [--format json|github|sarif]\n"
    "                    [--charset NAME] [FILE]...\n"
    "       quillet-dump --summary [--charset NAME] [--format tsv|json] [FILE]...\n"
    "       quillet-dump --guess [FILE]...\n"
    "       quillet-dump --compare [--ignore=KIND[,KIND]...] [--format json|github]\n"
    "                    [--charset NAME | --charset-a NAME --charset-b NAME] A B\n"
    "       quillet-dump --list-charsets\n"
    "Try 'quillet-dump --help' for more.\n";

// QUILLET_VERSION is joined to its neighbours as adjacent string literals, so it must expand to a
// string literal at compile time.
const char* const kDumpVersion = "quillet-dump " QUILLET_VERSION "\n";

// The help states rules kept elsewhere in this code: the option combinations Settle and
// SettleCompare reject, the --format values of Apply, the --ignore names of SetAsideNamed's
// message, and the exit statuses CheckAll and CompareInputs return; a change there must reach this
// text too. Adjacent literals join into one string, so a phrase split across two source lines, as
// "ZERO WIDTH " "SPACE", prints unbroken; only "\n" ends an output line.
const char* const kDumpHelp =
    "Usage: quillet-dump [OPTION]... [FILE]...\n"
    "       quillet-dump --check[=KIND[,KIND]...] [--all] [--format json|github|sarif]\n"
    "                    [--charset NAME] [FILE]...\n"
    "       quillet-dump --summary [--charset NAME] [--format tsv|json] [FILE]...\n"
    "       quillet-dump --guess [FILE]...\n"
    "       quillet-dump --compare [--ignore=KIND[,KIND]...] [--format json|github]\n"
    "                    [--charset NAME | --charset-a NAME --charset-b NAME] A B\n"
    "       quillet-dump --list-charsets\n"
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
    "in regular files and block devices (in a set with state other than ISO-2022-JP, a long way\n"
    "into the file, it reads from the start), and rows from a pipe go out as its bytes arrive,\n"
    "whatever the output is.\n"
    "\n"
    "Options:\n"
    "  --charset NAME     read the bytes in this character set, named as in the window or by\n"
    "                     any name or alias the converters know, in any letter case, '-', '_'\n"
    "                     and ' ' left out: --list-charsets lists them. Among them:\n"
    "                       \"IS0 Latin 1\" (with a zero), \"ISO Latin 1\", \"ISO 8859-1\",\n"
    "                         latin1, latin-1, iso-8859-1\n"
    "                       MacRoman, \"Mac OS Roman\", macintosh, mac\n"
    "                       UTF-8, utf8\n"
    "                       UTF-16, utf16\n"
    "                       utf-16le, utf-16be: UTF-16 in this byte order, whatever the first\n"
    "                         bytes say (a byte-order mark that agrees is still labelled)\n"
    "                       \"Windows Latin 1\", windows-1252, cp1252\n"
    "                       Shift_JIS, sjis, GB18030, Big5, EUC-KR, KOI8-R, windows-1251,\n"
    "                       ISO-8859-2, IBM037, IBM1047, IBM437, ibm-850...\n"
    "                     Without it: UTF-16 for input that starts with FF FE or FE FF (low byte\n"
    "                     first after FF FE, else high byte first), else UTF-8.\n"
    "  --format tsv|json  tsv (the default): a heading line, then the cells of each row\n"
    "                     separated by tabs.\n"
    "                     json: JSON Lines without a heading, one object per row with the keys\n"
    "                     \"position\" and \"decimal\" (numbers), \"hex\", \"character\" and\n"
    "                     \"codepoint\" (strings, as the cells show them) and\n"
    "                     \"continuation\" (true on a row that continues a character).\n"
    "  --names            add each character's Unicode name: a sixth TSV column \"Name\", a JSON\n"
    "                     key \"name\". \"LATIN SMALL LETTER E WITH ACUTE\", \"ZERO WIDTH "
    "SPACE\",\n"
    "                     \"<control-0085>\" for a control without a name; \"invalid: \" and the\n"
    "                     reason for an ill-formed sequence; empty on a row that continues a\n"
    "                     character. The first row of a mojibake run adds what it was: \" · \n"
    "                     mojibake: é (U+00E9) written as UTF-8 C3 A9, read as Windows-1252\n"
    "                     (Ã ©), written again as UTF-8\".\n"
    "  --lines            add each row's line and column (of its character): two TSV columns\n"
    "                     \"Line\" and \"Column\" after the others, JSON keys \"line\" and\n"
    "                     \"column\". Lines end at LF, CRLF or CR; columns count characters. The\n"
    "                     file is read from its start, --from or not.\n"
    "  --only KIND[,KIND]...\n"
    "                     print only the rows of the characters of these kinds, each with the\n"
    "                     rows that continue it:\n"
    "                       non-ascii  every character but U+0000 to U+007F\n"
    "                       invalid    ill-formed sequences, shown as U+FFFD\n"
    "                       invisible  format characters (U+200B, U+200F, U+FEFF, U+00AD...),\n"
    "                                  controls but tab, line feed and carriage return, and\n"
    "                                  spaces but U+0020 and the gaps languages write between\n"
    "                                  words: U+00A0, U+202F and U+3000\n"
    "                       controls   U+0000 to U+001F and U+007F to U+009F but tab, line feed\n"
    "                                  and carriage return\n"
    "                       bidi       the controls that reorder text as shown: U+202A to\n"
    "                                  U+202E, U+2066 to U+2069, U+200E, U+200F, U+061C; --names\n"
    "                                  adds \" (unpaired)\" to one its line leaves open\n"
    "                       mojibake   in UTF-8, runs of text that was UTF-8 read in another set\n"
    "                                  (Windows-1252, ISO 8859-1, Mac OS Roman, Windows-1251,\n"
    "                                  CP437, CP850) and written again as UTF-8, once or twice:\n"
    "                                  \"Ã©\" for \"é\", \"â€™\" for \"’\"\n"
    "                     A byte-order mark that starts the file is of none of these kinds.\n"
    "  --from POS         start at the row of byte POS (the first byte is 0). A position past\n"
    "                     the end prints the heading alone.\n"
    "  --count N          print no more than N rows of each file (with --only, N of the rows it\n"
    "                     prints). POS and N are decimal, or hex after 0x: --from 0x1F40.\n"
    "  --check[=KIND[,KIND]...]\n"
    "                     print no rows, but for each file that holds characters of these kinds\n"
    "                     (invalid without KINDs; the kinds of --only) one line per kind: where\n"
    "                     the first starts as FILE:LINE:COLUMN (lines end at LF, CRLF or CR,\n"
    "                     columns count characters), how many there are, its byte and what it is:\n"
    "                       export.csv:9:17: 3 invalid, first at byte 3703 (a truncated sequence)\n"
    "                     Nothing for a clean file. For CI: see the exit status.\n"
    "  --files0-from=F   read the names of the FILEs from F, each ended by a NUL, as git ls-files\n"
    "                     -z and find -print0 write them (- for standard input).\n"
    "  --files-from=F     the same, one name a line.\n"
    "  -r, --recursive    read each folder named, and the folders in it, as grep -r does: the\n"
    "                     regular files in the order of their names, symbolic links found\n"
    "                     there passed by. Without FILE, the working folder.\n"
    "  --exclude=GLOB     pass by the files whose names match GLOB (as grep's).\n"
    "  --exclude-dir=GLOB with -r, go into no folder whose name matches GLOB.\n"
    "  --binary-files=binary|text\n"
    "                     --check, --summary and --guess pass by a binary file, one with a NUL\n"
    "                     byte in its first 32 KiB (UTF-16 and UTF-32 text aside), as grep\n"
    "                     does; --summary gives it the set \"binary\". text: read it as text.\n"
    "  -v, --verbose      say on standard error which files were passed by as binary.\n"
    "  --all              with --check, a line for every character found, up to 1000 of each\n"
    "                     kind per file, then how many more there are.\n"
    "  --format json|github|sarif\n"
    "                     with --check: json, one JSON object per finding with the keys \"file\",\n"
    "                     \"kind\", \"count\", \"line\", \"column\", \"position\", \"length\" and\n"
    "                     \"description\"; github, GitHub workflow annotations (::error "
    "file=...);\n"
    "                     sarif, one SARIF 2.1.0 log for all the files.\n"
    "  --summary          print no rows, but one line for each file: its bytes, the character\n"
    "                     set read (UTF-8, UTF-16LE, UTF-16BE, ISO-8859-1, macintosh,\n"
    "                     windows-1252, or the name --list-charsets gives any other) and\n"
    "                     whether the file starts with its byte-order mark, the characters of\n"
    "                     each kind, where the first starts and its line, the byte-order marks\n"
    "                     past the first character, the line ends (LF alone, CRLF and CR\n"
    "                     alone), the sets the file is likely in as --guess ranks them and the\n"
    "                     set it declares itself in with how many sequences that set cannot\n"
    "                     read. TSV under a heading, or with --format json one object per file\n"
    "                     with the keys \"file\", \"bytes\", \"charset\", \"byteOrderMark\",\n"
    "                     \"invalid\", \"firstInvalid\", \"invisible\", \"firstInvisible\",\n"
    "                     \"controls\", \"firstControl\", \"nonAscii\", \"firstNonAscii\",\n"
    "                     \"byteOrderMarks\", \"firstByteOrderMark\", \"bidi\", \"firstBidi\",\n"
    "                     \"mojibake\", \"firstMojibake\", \"lf\", \"crlf\" and \"cr\", each "
    "first\n"
    "                     position followed by its line (\"firstInvalidLine\", ...) (numbers; a\n"
    "                     first position or line is null when there is none),\n"
    "                     \"likelyCharsets\" (objects with \"charset\", \"confidence\",\n"
    "                     \"invalid\" and \"language\") and \"declaredCharset\" (an object with\n"
    "                     \"charset\", \"where\" and \"invalid\", or null).\n"
    "  --guess            print no rows, but the character sets each file is likely in, best\n"
    "                     first, one a line: the set's name, a confidence from 0 to 100 and the\n"
    "                     evidence, separated by tabs (after the file's name and a tab when\n"
    "                     there are several FILEs):\n"
    "                       windows-1250\t97\tno invalid characters; reads ő á é ű; language hu\n"
    "                     At 90 and over the set is told; below, the lines are candidates. It\n"
    "                     reads the first 64 KiB and, while they hold few bytes from 80 on, the\n"
    "                     lines further on that hold some, up to 64 KiB more, and stops reading\n"
    "                     once it has them. A byte-order mark, the NUL bytes of UTF-16 and UTF-32, escape\n"
    "                     sequences and well-formed UTF-8 decide first (UTF-8 with a few invalid\n"
    "                     bytes stays UTF-8); then each candidate set's reading is weighed by how\n"
    "                     well it reads as a language of its script, with uchardet's and ICU's\n"
    "                     detectors and the set the file declares (an XML declaration, an HTML\n"
    "                     meta tag, a coding: line...). Exit status 1 when for a file no set is\n"
    "                     told (too little to tell by, or readings that fit alike).\n"
    "  --compare A B      print no rows, but compare the characters of two files, each read in\n"
    "                     its own set (--charset for both, --charset-a and --charset-b apart,\n"
    "                     else each guessed as --guess tells it, UTF-8 when it tells none; a\n"
    "                     byte-order mark decides first), and say why they differ. First a\n"
    "                     verdict in one line:\n"
    "                       same text\n"
    "                       same text once line ends and byte-order marks are set aside: 312\n"
    "                         line ends CRLF vs LF, a byte-order mark in A\n"
    "                       the text differs: 3 changes\n"
    "                     then one line per difference, up to 1000 of each kind and a note of\n"
    "                     how many more: its kind, its place in A and in B (line, column,\n"
    "                     byte) and the characters on both sides with their code points,\n"
    "                     separated by tabs:\n"
    "                       line end LF vs CRLF<TAB>A line 1, column 5, byte 5<TAB>B line 1,\n"
    "                         column 6, byte 9<TAB>(lf) U+000A<TAB>(cr)(lf) U+000D U+000A\n"
    "                     The kinds: byte-order mark; line end (CRLF, LF, CR); normalization\n"
    "                     (e + U+0301 in NFD for é in NFC); invisible character (ZWSP, U+FEFF,\n"
    "                     a soft hyphen...); space of another kind (a no-break space for a\n"
    "                     space); trailing spaces (spaces or tabs before a line end);\n"
    "                     confusable character (a Cyrillic Ð° for a Latin a, by Unicode's\n"
    "                     confusables); changed text, up to the next line both files hold\n"
    "                     within 64 lines. The same text in other bytes is told once, in the\n"
    "                     verdict: \"windows-1252 in A vs UTF-8 in B\".\n"
    "                     --format json: JSON Lines, the verdict with the keys \"verdict\",\n"
    "                     \"same\", \"a\" and \"b\" (\"file\", \"charset\"), then each difference\n"
    "                     with \"kind\", \"detail\", \"a\" and \"b\" (\"line\", \"column\",\n"
    "                     \"byte\", \"characters\", \"codepoints\", \"count\"); --format github:\n"
    "                     the verdict as a notice or an error, each difference an error on B's\n"
    "                     line.\n"
    "  --ignore=KIND[,KIND]...\n"
    "                     with --compare, the kinds of difference that leave the text the same:\n"
    "                     bom, line-ends, normalization, charset, invisible, spaces and\n"
    "                     trailing-spaces. They are counted in the verdict, not listed.\n"
    "  --charset-a NAME, --charset-b NAME\n"
    "                     with --compare, read A, or B, in this set, named as --charset takes.\n"
    "  --list-charsets    list the character sets --charset takes: a heading line, then one line\n"
    "                     for each with its name, its aliases separated by \", \" and whether it\n"
    "                     is stateful (\"yes\": escape sequences or shifts change how the bytes\n"
    "                     after them read), separated by tabs.\n"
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
    "error says at which byte) while the other files still go; 2 for a bad option, or output\n"
    "that cannot be written. With --check: 0 when no file holds characters of the kinds\n"
    "checked, 1 when one does, 2 for a bad option, a file that cannot be read or output that\n"
    "cannot be written. With --compare: 0 when the texts are the same once the kinds --ignore\n"
    "names are set aside, 1 when they differ, 2 for a bad option or a file that cannot be read.\n"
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
    "  Failing a CI job on exports with invalid bytes or bidi controls:\n"
    "  $ quillet-dump --check=invalid,bidi exports/*.csv\n"
    "  exports/may.csv:3:5: 1 invalid, first at byte 20 (a truncated sequence)\n"
    "  $ echo $?\n"
    "  1\n"
    "\n"
    "  The names of the invisible characters of a text:\n"
    "  $ printf 'a\\342\\200\\213b' | quillet-dump --only invisible --names\n"
    "  Position\tDecimal\tHex\tCharacter\tCodepoint (hex)\tName\n"
    "  1\t226\tE2\t(ZWSP)\t200B\tZERO WIDTH SPACE\n"
    "  2\t128\t80\t\t⦙⦙\t\n"
    "  3\t139\t8B\t\t⦙⦙\t\n"
    "\n"
    "  Positions past 1000 of the rows of several files, with jq:\n"
    "  $ quillet-dump --format json --only non-ascii a.txt b.txt | jq 'select(.position > 1000)'\n";

namespace {

// The kinds that the names in `list` name, and the first name that names none, if any.
struct ListedKinds {
  // The bits of every name listed, OR'd together; a name given twice sets its bit once.
  CharacterKinds kinds = 0;
  // Points into the list it was found in, so it is only valid while that text lives; both callers
  // use it at once.
  std::optional<std::string_view> unknown;
};

// Splits on ',' with start running one past the last name: for "invalid,bidi", end 7 gives
// "invalid", then start 8 and end 12 give "bidi", and start 13 ends the loop. A trailing comma, as
// in "invalid,", makes one more, empty name, looked up like any other.
ListedKinds KindsListed(std::string_view list) {
  ListedKinds listed;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string_view name = list.substr(start, end - start);
    // Entries whose option is null have no command-line name and match no name.
    const auto entry = std::find_if(kKindTable.begin(), kKindTable.end(), [&](const KindEntry& e) {
      return e.option != nullptr && name == e.option;
    });
    // Stops at the first unknown name; the kinds gathered before it stay set, but both callers
    // look at unknown before kinds.
    if (entry == kKindTable.end()) {
      listed.unknown = name;
      return listed;
    }
    listed.kinds |= entry->kind;
    start = end + 1;
  }
  return listed;
}

// The message names the option as given, "--only" or "--check", and lists the names
// KindOptionNames gives.
CharacterKinds KindsNamed(std::string_view option, std::string_view list) {
  const ListedKinds listed = KindsListed(list);
  if (listed.unknown) {
    throw UsageError(EscapedName(option) + " takes " + KindOptionNames() + ", not '" +
                     EscapedName(*listed.unknown) + "'");
  }
  return listed.kinds;
}

}  // namespace

// Asked of every file --check is given, thousands at times: told without an exception.
bool NamesKinds(std::string_view list) { return !KindsListed(list).unknown; }

namespace {

// A count or a position: decimal, or hex after 0x.
std::int64_t RowNumber(std::string_view option, std::string_view value) {
  // from_chars takes no "0x" prefix, so it is dropped here in either letter case: "0x1F40" is then
  // read in base 16 as 8000, while "0x" alone leaves no digits.
  const bool hex = value.starts_with("0x") || value.starts_with("0X");
  const std::string_view digits = hex ? value.substr(2) : value;
  std::int64_t number = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), number, hex ? 16 : 10);
  // Rejects an empty value, a number too large for int64 (from_chars reports an error), trailing
  // characters ("12k" stops at 'k') and a minus sign, which from_chars accepts for a signed type:
  // "-5" parses to -5 and fails the last test; "+5" fails at its first character.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      number < 0) {
    throw UsageError(EscapedName(option) + " needs a whole number of 0 or more, in decimal or " +
                     "0x hex, not '" + EscapedName(value) + "'");
  }
  return number;
}

// What the options given left to check once they are all read.
struct Given {
  // Set by --only, --from, --count and --lines; --names sets no flag here and is tested through
  // options.names beside it in Settle and SettleCompare.
  bool rowOptions = false;  // --only, --names, --from, --count or --lines
  // Whether --format appeared at all, so an explicit "--format tsv" can be told from the default:
  // --check and --guess reject the one and keep the other.
  bool format = false;
  bool check = false;
  bool summary = false;
  bool guess = false;
  // Once set, Settle hands everything over to SettleCompare.
  bool compare = false;
  // Lets Settle reject these options when --compare is absent.
  bool compareOptions = false;  // --charset-a, --charset-b or --ignore
};

// Takes any name CharsetNamed takes; the message points to --list-charsets rather than listing the
// many names.
NamedCharset CharsetOption(std::string_view value) {
  const std::optional<NamedCharset> charset = CharsetNamed(value);
  if (!charset) {
    throw UsageError("unknown character set '" + EscapedName(value) +
                     "'; 'quillet-dump --list-charsets' lists them all");
  }
  return *charset;
}

// The kinds of difference an --ignore list names: "bom,line-ends".
DifferenceKinds SetAsideNamed(std::string_view list) {
  // Split as KindsListed splits, but throwing at the first unknown name. Duplicates are harmless:
  // "bom,bom" sets one bit. The names in the message must match those KindSetAsideAs takes and the
  // help lists.
  DifferenceKinds kinds = 0;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string_view name = list.substr(start, end - start);
    const std::optional<DifferenceKind> kind = KindSetAsideAs(name);
    if (!kind) {
      throw UsageError(
          "--ignore takes bom, line-ends, normalization, charset, invisible, spaces "
          "and trailing-spaces, not '" +
          EscapedName(name) + "'");
    }
    kinds |= KindBit(*kind);
    start = end + 1;
  }
  return kinds;
}

// `option` is the text before '=' or a whole argument, `value` the rest or the next argument. Most
// options keep their last value, so a second --format or --from replaces the first; --only and
// --ignore add to what earlier ones named, --exclude and --exclude-dir append in order, and
// --files0-from and --files-from allow one of the two, once.
void Apply(std::string_view option, std::string_view value, DumpOptions& options, Given& given) {
  if (option == "--charset") {
    const NamedCharset charset = CharsetOption(value);
    // Both fields come from the same name, so a later "--charset latin1" clears the byte order an
    // earlier "--charset utf-16le" fixed.
    options.encoding = charset.encoding;
    options.lowByteFirst = charset.lowByteFirst;
  } else if (option == "--charset-a" || option == "--charset-b") {
    // Index 0 is A and 1 is B, the indexes SideOptions in CompareRun reads.
    options.compareCharsets[option == "--charset-a" ? 0 : 1] = CharsetOption(value);
    given.compareOptions = true;
  } else if (option == "--ignore") {
    options.setAside |= SetAsideNamed(value);
    given.compareOptions = true;
  } else if (option == "--format") {
    // Matched exactly: "JSON" or "Tsv" is rejected. Whether the format suits the task is left to
    // Settle.
    static const std::pair<std::string_view, DumpFormat> kFormats[] = {
        {"tsv", DumpFormat::kTsv},
        {"json", DumpFormat::kJson},
        {"github", DumpFormat::kGithub},
        {"sarif", DumpFormat::kSarif}};
    const auto* format = std::find_if(std::begin(kFormats), std::end(kFormats),
                                      [&](const auto& entry) { return entry.first == value; });
    if (format == std::end(kFormats)) {
      throw UsageError("--format is tsv, json, github or sarif, not '" + EscapedName(value) + "'");
    }
    options.format = format->second;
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
    // Reached only by "--check=KINDS"; a bare --check never comes here and leaves options.check as
    // DumpOptions holds it. A second "--check=..." replaces the kinds, unlike --only, which adds.
    options.check = KindsNamed(option, value);
    given.check = true;
  } else if (option == "--files0-from" || option == "--files-from") {
    // Also rejects the same option given twice, since namesFrom holds one path.
    if (options.namesFrom) throw UsageError("--files0-from and --files-from go one at a time");
    options.namesFrom = std::filesystem::path(value);
    // Chooses how the names file is split: NUL for --files0-from, line ends for --files-from.
    options.namesEndInNul = option == "--files0-from";
  } else if (option == "--binary-files") {
    if (value != "binary" && value != "text") {
      throw UsageError("--binary-files is binary or text, not '" + EscapedName(value) + "'");
    }
    options.binaryAsText = value == "text";
  } else if (option == "--exclude") {
    // Globs kept in the order given; nothing here checks their syntax.
    options.excluded.emplace_back(value);
  } else if (option == "--exclude-dir") {
    options.excludedDirs.emplace_back(value);
  } else {
    // Reached by an unknown name in the "=" or two-argument form: "--names=x" fails here, since
    // only the exact spelling "--names" is taken as that flag.
    throw UsageError("unknown option '" + EscapedName(option) + "'");
  }
}

// --compare reads two files, each in the set named for it, for both, or else guessed.
void SettleCompare(const Given& given, DumpOptions& options) {
  // Called only when --compare was given; the task and guessCharset are set only after every test
  // below has passed.
  if (given.check || given.summary || given.guess) {
    throw UsageError("--compare goes alone, without --check, --summary or --guess");
  }
  // --names and --all are flags outside Given, so they are tested through options.
  if (given.rowOptions || options.names || options.all) {
    throw UsageError(
        "--compare prints no rows: --only, --names, --from, --count, --lines and "
        "--all do not go with it");
  }
  if (options.recursive || options.namesFrom) {
    throw UsageError("--compare reads the two FILEs named, not folders or lists of names");
  }
  // Exactly two operands; "-" counts as one.
  if (options.files.size() != 2) {
    throw UsageError("--compare needs two files, A and B, not " +
                     std::to_string(options.files.size()));
  }
  // tsv, json and github remain.
  if (options.format == DumpFormat::kSarif) {
    throw UsageError("--compare writes lines of text, or --format json or github");
  }
  // --charset-a or --charset-b alone is allowed: encoding stays null, guessCharset is set, and
  // SideOptions gives that side its named set, leaving the other to guessCharset.
  if (options.encoding && (options.compareCharsets[0] || options.compareCharsets[1])) {
    throw UsageError("--charset names the set of both files: not with --charset-a or --charset-b");
  }
  // Guessing is on exactly when no --charset names the set of both files.
  options.guessCharset = options.encoding == nullptr;
  options.task = DumpTask::kCompare;
}

// --check and --summary print no rows; --check writes lines of text, or findings in the formats
// CI tools read.
void Settle(const Given& given, DumpOptions& options) {
  // Tested first, for every task: names come from the names file or from the operands, never both;
  // the message shows the first operand.
  if (options.namesFrom && !options.files.empty()) {
    throw UsageError("extra operand '" + EscapedName(options.files.front().native()) +
                     "': the names come from " +
                     (options.namesEndInNul ? "--files0-from" : "--files-from") + " alone");
  }
  // Compare returns early, so the rules below, github only with --check among them, do not apply
  // to it.
  if (given.compare) {
    SettleCompare(given, options);
    return;
  }
  // Without --compare these options have nothing to act on.
  if (given.compareOptions)
    throw UsageError("--charset-a, --charset-b and --ignore go with --compare");
  if (given.check && given.summary) throw UsageError("--check and --summary go one at a time");
  if (options.all && !given.check) throw UsageError("--all goes with --check");
  // json stays allowed for the row dump and --summary; github and sarif only with --check, since
  // --compare has returned already.
  const bool checkFormat =
      options.format == DumpFormat::kGithub || options.format == DumpFormat::kSarif;
  if (checkFormat && !given.check) {
    throw UsageError("--format github and sarif go with --check, and github with --compare");
  }
  if (given.guess && (given.check || given.summary)) {
    throw UsageError("--guess goes alone, without --check or --summary");
  }
  // No task: the row dump, with task left as DumpOptions starts it and every row option allowed.
  if (!given.check && !given.summary && !given.guess) return;
  // --check and --summary together were rejected above, so exactly one task is named here.
  const char* task = given.check ? "--check" : given.summary ? "--summary" : "--guess";
  if (given.rowOptions || options.names) {
    throw UsageError(std::string(task) + " prints no rows: --only, --names, --from, --count and " +
                     "--lines do not go with it");
  }
  // Only an explicit "--format tsv" fails: without --format, --check writes the compiler-style
  // lines of CheckLines' default branch, which are not TSV.
  if (given.check && given.format && options.format == DumpFormat::kTsv) {
    throw UsageError("--check writes lines of text, or --format json, github or sarif");
  }
  // Any --format, tsv included.
  if (given.guess && given.format) throw UsageError("--guess writes lines of text, not --format");
  // --summary with github or sarif was rejected at the checkFormat test, so it reaches here only
  // with tsv or json.
  options.task = given.check     ? DumpTask::kCheck
                 : given.summary ? DumpTask::kSummary
                                 : DumpTask::kGuess;
}

}  // namespace

// Reads every argument before settling, so options and files may come in any order: "file --all
// --check" reads as "--check --all file". Settle runs even when --help, --version or
// --list-charsets is given, so a rejected combination alongside them still raises UsageError.
DumpOptions ParseDumpOptions(const std::vector<std::string_view>& arguments) {
  DumpOptions options;
  Given given;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // "-" alone is a file operand; after "--" every argument is a file, even "--help".
    if (optionsEnded || !argument.starts_with("-") || argument == "-") {
      options.files.emplace_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--list-charsets") {
      options.listCharsets = true;
    } else if (argument == "--names") {
      options.names = true;
    } else if (argument == "--lines") {
      // --lines counts as a row option, which --check, --summary, --guess and --compare reject.
      options.lines = true;
      given.rowOptions = true;
    } else if (argument == "-v" || argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "-r" || argument == "--recursive") {
      options.recursive = true;
    } else if (argument == "--all") {
      options.all = true;
    } else if (argument == "--summary") {
      given.summary = true;
    } else if (argument == "--guess") {
      given.guess = true;
    } else if (argument == "--compare") {
      given.compare = true;
    } else if (argument == "--check") {
      // Its kinds come only after "=", so that a file may follow it.
      given.check = true;
    } else if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
      Apply(argument.substr(0, equals), argument.substr(equals + 1), options, given);
    } else if (i + 1 < arguments.size() && argument.starts_with("--")) {
      Apply(argument, arguments[++i], options, given);
    } else {
      // A short option other than those above, or a long option last with no value after it, as
      // "--from" at the end.
      throw UsageError("unknown option or missing value: '" + EscapedName(argument) + "'");
    }
  }
  Settle(given, options);
  return options;
}

}  // namespace quillet
