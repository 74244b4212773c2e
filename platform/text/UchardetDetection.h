#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quillet {

// uchardet's one guess of the set `bytes` are in, by its standard name ("windows-1250",
// "Shift_JIS"); empty when it has none, or names a set ICU has no converter for.
std::string UchardetCharset(std::span<const std::uint8_t> bytes);

}  // namespace quillet
