#pragma once

#include <string>

#include "cli/DumpOptions.h"
#include "platform/files/ByteSource.h"

namespace quillet {

// Reads `source` to its end, counting the characters of the kinds --check looks for, and says
// what it found of each, in the order of --help: "3 invalid, first at 37035001 (a truncated
// sequence); 1 invisible, first at 12 (U+200B ZERO WIDTH SPACE)". Empty when it found none.
std::string CheckedKinds(ByteSource& source, const DumpOptions& options);

}  // namespace quillet
