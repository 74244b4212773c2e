#pragma once

#include "cli/DumpOptions.h"
#include "content/output/OutputBuffer.h"
#include "platform/files/ByteSource.h"

namespace quillet {

// Writes the heading and the rows the options ask for, reading `source` a slice at a time: memory
// stays the same whatever its size, and a regular file is read from the first row asked for on.
void DumpRows(ByteSource& source, const DumpOptions& options, OutputBuffer& out);

}  // namespace quillet
