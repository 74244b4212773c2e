#pragma once

#include <filesystem>
#include <string>

#include "platform/text/Text.h"

namespace quillet {

// The text stored for `key` ("App.kFileOpen": a context, a dot, a name) in the application's
// localizations for `language` (a locale name such as "de" or "fr_CA"; empty: the user's
// current language), or `defaultText` when none holds one. Compiled translation files store
// an empty translation as no translation at all, so a translation made only of blanks stands
// for the empty text (an item without a shortcut, say).
Text LocalizedText(const std::string& key, const Text& defaultText, const Text& language);

// Localizations are compiled translation files named "<application>_<language>.qm", looked up
// in these folders in the order they were added.
void AddLocalizationFolder(const std::filesystem::path& folder, const std::string& application);

}  // namespace quillet
