#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

// A position as the user types it, spaces around it left out: decimal ("2535") or hex after
// "0x" ("0x9E7", either case). nullopt for anything else, a number past 64 bits included.
std::optional<std::uint64_t> PositionOf(std::string_view typed);

}  // namespace quillet
