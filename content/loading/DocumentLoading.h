#pragma once

#include <cstdint>

#include "platform/files/FolderItem.h"
#include "platform/text/Text.h"

namespace quillet {

// Reads every byte of `file`, as text with no character set: the length it reports, or up to
// its end for a file that reports none (/proc/cpuinfo). Raises IOException when the file cannot
// be opened, measured or read (also when it is not a regular file, or when it does not fit in
// the memory the system can give).
Text LoadDocument(const FolderItem& file);

// "1,234 bytes": the size under the list, grouped by the user's locale.
Text SizeText(std::int64_t byteCount);

}  // namespace quillet
