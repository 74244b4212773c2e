#pragma once

#include <string_view>

#include "platform/text/TextEncoding.h"

namespace quillet {

// The set to read a file in, from its first bytes (up to GuessSample::kHead of them; `whole`
// when they are the whole file): UTF-16 after either of its byte-order marks, as a file opened is
// read; else the likeliest set GuessCharsets tells with confidence, and UTF-8 when it tells none.
const TextEncoding& GuessedEncoding(std::string_view firstBytes, bool whole);

}  // namespace quillet
