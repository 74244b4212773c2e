#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CharsetNames.h"
#include "cli/OutputFormats.h"
#include "content/compare/DifferenceKinds.h"
#include "content/search/CharacterKinds.h"
#include "platform/text/TextEncoding.h"

namespace quillet {

// What quillet-dump does with each file.
enum class DumpTask {
  kRows,     // prints its rows
  kCheck,    // says whether it holds characters of some kinds
  kSummary,  // counts its characters of each kind and its line ends
  kGuess,    // ranks the character sets it is likely in
  kCompare,  // compares two files' characters, and says why they differ
};

// What the command line asks quillet-dump for.
struct DumpOptions {
  std::vector<std::filesystem::path> files;  // none: standard input
  const TextEncoding* encoding = nullptr;    // none named: the one the window would suggest
  std::optional<bool> lowByteFirst;          // UTF-16's byte order, when the name fixes it
  DumpFormat format = DumpFormat::kTsv;
  DumpTask task = DumpTask::kRows;
  std::int64_t from = 0;
  std::int64_t count = std::numeric_limits<std::int64_t>::max();
  bool names = false;               // a column with each character's Unicode name
  CharacterKinds only = 0;          // none: every row
  CharacterKinds check = kInvalid;  // the kinds --check looks for
  bool all = false;                 // --check lists every character found, not the first
  bool lines = false;               // rows say their line and column
  bool help = false;
  bool listCharsets = false;  // prints the character sets --charset takes
  bool version = false;
  // Where more names come from: a file of names ended by NULs (`namesEndInNul`) or by line
  // feeds, "-" for standard input.
  std::optional<std::filesystem::path> namesFrom;
  bool namesEndInNul = false;
  bool recursive = false;                 // folders are read as grep -r reads them
  std::vector<std::string> excluded;      // globs of files' names left out
  std::vector<std::string> excludedDirs;  // globs of folders' names not gone into
  bool binaryAsText = false;              // --check, --summary and --guess read binary files too
  bool verbose = false;                   // says which files were passed by as binary
  // Without a set named, each file's is guessed from its first bytes, as --guess tells it.
  bool guessCharset = false;
  // --compare: each file's set when named apart (--charset-a, --charset-b).
  std::array<std::optional<NamedCharset>, 2> compareCharsets;
  DifferenceKinds setAside = 0;  // --ignore: what --compare takes for the same text
};

// A command line that cannot be read; the message says what is wrong with it.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether `list` is what --check=LIST takes: kinds of character, such as "invalid,controls".
bool NamesKinds(std::string_view list);

// Reads the arguments after the program's name. Raises UsageError.
DumpOptions ParseDumpOptions(const std::vector<std::string_view>& arguments);

// The synopsis, shown with a usage error.
extern const char* const kDumpUsage;
// Everything --help shows.
extern const char* const kDumpHelp;
// What --version shows.
extern const char* const kDumpVersion;

}  // namespace quillet
