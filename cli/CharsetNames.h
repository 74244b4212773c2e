#pragma once

#include <string_view>

#include "platform/text/TextEncoding.h"

namespace quillet {

// The character set a command-line name stands for: a popup entry text ("IS0 Latin 1",
// "MacRoman", "UTF-8", "UTF-16", "Windows Latin 1") or a usual alias of one, in any letter case.
// nullptr for any other name.
const TextEncoding* EncodingNamed(std::string_view name);

}  // namespace quillet
