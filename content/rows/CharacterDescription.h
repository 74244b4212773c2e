#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillet {

// What a character is, for a reader whose screen shows an empty cell, a box or a look-alike:
// "U+200B ZERO WIDTH SPACE · format character · E2 80 8B", from its code point and its bytes
// as the file holds them.
std::string DescribeCharacter(char32_t codePoint, std::span<const std::uint8_t> bytes);

// What a row that continues a character is, for speech, which says nothing of the "⦙⦙" shown:
// "continuation byte 2 of 2 of U+00E9"; "… of an invalid sequence" for ill-formed bytes.
std::string DescribeContinuation(std::int64_t byte, std::int64_t length, char32_t codePoint,
                                 bool invalid);

// Hex digits as speech reads them one by one, after what they are: "hex 6 8", where "68" would
// be read as sixty-eight. Nothing for no digits.
std::string SpelledHex(std::string_view what, std::string_view digits);

// Why bytes read in `encodingName` form no character:
// "invalid UTF-8 sequence: 80 (a continuation byte without a lead byte)".
std::string DescribeInvalidSequence(std::string_view encodingName,
                                    std::span<const std::uint8_t> bytes, std::string_view reason);

}  // namespace quillet
