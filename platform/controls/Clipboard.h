#pragma once

#include "platform/text/Text.h"

namespace quillet {

// Puts `text` on the system's clipboard, as plain text.
void PutOnClipboard(const Text& text);

}  // namespace quillet
