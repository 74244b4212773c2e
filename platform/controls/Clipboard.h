#pragma once

#include <string_view>

namespace quillet {

// Puts the UTF-8 text `utf8` on the system's clipboard, as plain text.
void PutOnClipboard(std::string_view utf8);

}  // namespace quillet
