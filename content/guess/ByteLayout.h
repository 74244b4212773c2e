#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillet {

// What the layout of the bytes alone says of their set, before any statistics: marks, the NUL
// bytes of UTF-16 and UTF-32, and the escape sequences of the 7-bit sets.

// The set a byte-order mark at the start names ("UTF-32LE" for FF FE 00 00, not UTF-16LE).
std::optional<std::string> SetOfByteOrderMark(std::span<const std::uint8_t> bytes);

// UTF-16 or UTF-32, either byte order, without a mark, told by where the NUL bytes fall: the
// high bytes of the characters below U+0100 (spaces, line ends, digits, Latin letters) that
// almost all text holds. A binary file, with NULs everywhere, is none of them.
std::optional<std::string> WideSetByZeros(std::span<const std::uint8_t> bytes);

// The sets of 7-bit bytes their escape sequences or shifts tell, narrowest first (ISO-2022-JP,
// then its extensions; ISO-2022-KR; ISO-2022-CN; HZ): only of bytes below 80 that hold one of
// the set's designations. None for other bytes.
std::vector<std::string> SevenBitSetsByEscapes(std::span<const std::uint8_t> bytes);

// Whether the bytes look like text in EBCDIC: its space, 40, is one byte in twelve at least, and
// the bytes below 40 but its line ends and tab (05, 0D, 15, 25) one in a hundred at most. Text
// in a set of ASCII's has many bytes below 40: its space, digits and signs.
bool LooksLikeEbcdic(std::span<const std::uint8_t> bytes);

}  // namespace quillet
