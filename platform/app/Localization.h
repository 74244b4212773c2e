#pragma once

#include <string>

#include "platform/text/Text.h"

namespace quillet {

// The text stored for `key` in the application's localizations for `language` (empty: the
// user's current language), or `defaultText` when none holds one.
Text LocalizedText(const std::string& key, const Text& defaultText, const Text& language);

}  // namespace quillet
