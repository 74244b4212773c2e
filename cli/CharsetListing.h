#pragma once

#include <string>

namespace quillet {

// What --list-charsets prints: a heading line "Name\tAliases\tStateful", then one line for each
// character set the converters know, in the order of their names, its aliases separated by
// ", " and "yes" or "no" for whether escape sequences or shifts change how the bytes after them
// read.
std::string CharsetListing();

}  // namespace quillet
