#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/guess/LikelyCharsets.h"
#include "platform/text/Text.h"
#include "platform/text/TextEncoding.h"

namespace quillet {

// What the window suggests when the set it reads with shows invalid characters and another set
// reads the bytes cleanly: the set to switch to, the line under the list ("Looks like Windows
// Latin 1: no invalid characters there") and the evidence for its tooltip, the candidates ranked
// with what each makes of the file.
struct CharsetHint {
  const TextEncoding* encoding;
  Text text;
  Text evidence;
};

// From the `invalid` characters counted (`all`: in the whole file; else so far). None where the
// guess is the set read now or is not told with confidence, nor without invalid characters
// unless the bytes' layout tells another set (UTF-16 without a mark read as UTF-8).
std::optional<CharsetHint> HintFor(std::uint64_t invalid, bool all,
                                   const std::vector<LikelyCharset>& likely,
                                   const TextEncoding& current);

// A set as the window names it: its popup entry ("Windows Latin 1"), or the name the converters
// give it ("KOI8-R").
Text ShownName(const TextEncoding& encoding);

}  // namespace quillet
