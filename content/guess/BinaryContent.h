#pragma once

#include <cstddef>
#include <string_view>

namespace quillet {

// How much of a file's start tells whether it is binary: the block grep judges by.
inline constexpr std::size_t kBinaryJudgedBytes = 32768;

// Whether a file whose first bytes are `start` is binary as grep judges one: a NUL among them.
// But text in UTF-16 or UTF-32 holds NULs too: a file that starts with a byte-order mark, or whose
// NULs fall only where the code units of one of them would hold them (every unit a character,
// those of one byte Latin text), is text.
bool IsBinaryContent(std::string_view start);

}  // namespace quillet
