#pragma once

#include <optional>
#include <string>

#include "cli/DumpOptions.h"
#include "content/output/OutputBuffer.h"
#include "platform/files/ByteSource.h"

namespace quillet {

// Writes the rows the options ask for, reading `source` a slice at a time: memory stays the same
// whatever its size, and a source that can be moved through is read from the first row asked for
// on. With `file`, each row starts with that name. What is written goes out whenever a stream has
// given all it had for now, so that its rows show as its bytes arrive.
void DumpRows(ByteSource& source, const DumpOptions& options, const std::optional<OutputName>& file,
              OutputBuffer& out);

}  // namespace quillet
