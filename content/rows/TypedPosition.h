#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

// A position as the user types or pastes it, spaces around it left out: decimal ("2535"), its
// digits grouped in threes by `groupSeparator` as the window shows them ("73,345,466"), or hex
// after "0x" ("0x9E7", either case). nullopt for anything else, a number past 64 bits included.
std::optional<std::uint64_t> PositionOf(std::string_view typed, std::string_view groupSeparator);

// A line to go to as the user types it: the word "line" in any case, then its number as
// PositionOf takes it ("line 1448702", "Line 1,448,702"). nullopt for anything else.
std::optional<std::uint64_t> LineNumberOf(std::string_view typed, std::string_view groupSeparator);

// Whether `typed` is no position yet but the start of one, digits still to come ("0x", "73,3").
bool StartsAPosition(std::string_view typed, std::string_view groupSeparator);

}  // namespace quillet
