#pragma once

#include <string_view>

namespace quillet {

// Raised when the reader of standard output has gone (a closed pipe): nothing more can be said.
struct OutputClosed {};

// Writes all of `bytes` to standard output, over as many write calls as it takes. Raises
// OutputClosed when the reader has gone (SIGPIPE must be ignored to learn of it) and
// IOException for any other failure.
void WriteToStandardOutput(std::string_view bytes);

}  // namespace quillet
