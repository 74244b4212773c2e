#pragma once

#include <string>
#include <string_view>

namespace quillet {

// Raised when the reader of standard output has gone (a closed pipe): nothing more can be said.
struct OutputClosed {};

// Raised when standard output cannot be written for any other reason, kept apart from the
// IOException of the input.
struct OutputFailed {
  std::string reason;  // the system's
};

// Writes all of `bytes` to standard output, over as many write calls as it takes. Raises
// OutputClosed when the reader has gone (SIGPIPE must be ignored to learn of it) and
// OutputFailed for any other failure.
void WriteToStandardOutput(std::string_view bytes);

}  // namespace quillet
