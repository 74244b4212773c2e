#pragma once

#include <optional>

#include "platform/text/Text.h"

namespace quillet {

// The popup's entries, in order, separated by carriage returns. Each entry text names its
// character set; the first has the digit zero: "IS0 Latin 1".
extern const char* const kEncodingEntries;
constexpr std::int64_t kInitialEncodingEntry = 2;  // "UTF-8"

// The character set suggested for freshly loaded bytes: UTF-16 when they start with either
// UTF-16 byte-order mark, UTF-8 otherwise.
const TextEncoding& SuggestedEncoding(const Text& data);

// The character set an entry names; nullptr for a text that is no entry.
const TextEncoding* EncodingForEntry(const Text& entry);

// The entry that shows a suggested character set: "UTF-8" or "UTF-16" by standard name, none
// for any other set.
std::optional<Text> EntryForSuggestion(const TextEncoding& encoding);

}  // namespace quillet
