#pragma once

#include <optional>
#include <string_view>

#include "platform/text/TextEncoding.h"

namespace quillet {

// A character set named on the command line, and the UTF-16 byte order the name fixes.
struct NamedCharset {
  const TextEncoding* encoding;
  // utf-16le and utf-16be: whether UTF-16 is read low byte first, whatever the first bytes say.
  // None for the other names: UTF-16 goes by the file's byte-order mark.
  std::optional<bool> lowByteFirst;
};

// The character set a command-line name stands for, in any letter case: a popup entry text
// ("IS0 Latin 1", "MacRoman", "UTF-8", "UTF-16", "Windows Latin 1"), utf-16le or utf-16be, or
// any name or alias the converters know ("latin1", "Shift_JIS", "sjis", "IBM037"), compared as
// they compare names. None for any other name.
std::optional<NamedCharset> CharsetNamed(std::string_view name);

}  // namespace quillet
