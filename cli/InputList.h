#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/DumpOptions.h"
#include "cli/OutputFormats.h"

namespace quillet {

// One input: a file named on the command line, in a list of names or found in a folder, or
// standard input for "-" or no name at all.
struct Input {
  std::filesystem::path path;
  bool standardInput = false;
  OutputName name;
  bool meantAsKinds = false;  // kinds that --check, followed by a space, took for a file
  std::string failure;        // why it cannot be read, known before opening it: told in its place
};

// The inputs the options name, in order: the FILEs or the names --files0-from or --files-from
// read, and with --recursive the files in each folder among them and its folders, in the order
// of their names. Raises IOException when a list of names cannot be read.
std::vector<Input> InputsOf(const DumpOptions& options);

// "quillet-dump: NAME: reason\n", or for kinds taken for a file that is not there, what was
// meant.
std::string InputFailure(const Input& input, const std::string& reason);

// What -v says of a binary file that was passed by.
std::string PassedByNote(const Input& input);

}  // namespace quillet
