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

// Why bytes read through a set's converter form no character, with the converter's reason:
// "unassigned in Shift_JIS: 85 40".
std::string DescribeProblem(std::string_view reason, std::span<const std::uint8_t> bytes);

// Bytes that make no character but change how the next ones read:
// "changes how the bytes after it read · 1B 24 42".
std::string DescribeShift(std::span<const std::uint8_t> bytes);

// Appends what the character column shows for such bytes: "(escape ESC $ B)", "(shift out)",
// "(shift in)", or the bytes that switch ("(shift ~{)"), kLongestShiftLabel bytes at most for
// the at most four bytes of such a piece.
inline constexpr std::size_t kLongestShiftLabel = 24;
void AppendShiftLabel(std::span<const std::uint8_t> bytes, std::string& out);

}  // namespace quillet
