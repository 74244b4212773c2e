#pragma once

#include "platform/files/FolderItem.h"
#include "platform/text/Text.h"

namespace quillet {

// Reads every byte of `file` with one read of its full length, as text with no character set.
// Raises IOException when the file cannot be opened, measured or read (also when it is not a
// regular file, or when there is not enough memory for it).
Text LoadDocument(const FolderItem& file);

// "1,234 bytes": the size under the list, grouped by the user's locale.
Text SizeText(std::int64_t byteCount);

}  // namespace quillet
