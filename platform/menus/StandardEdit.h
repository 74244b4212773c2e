#pragma once

#include <optional>
#include <string>

namespace quillet {

// The standard editing commands of an Edit menu. The menu layer gives them to the focused
// control when no handler of the program answers them.
enum class StandardEdit { Undo, Cut, Copy, Paste, Clear, SelectAll };

// The command a menu item's name stands for: "EditCopy" is Copy; nullopt for other names.
std::optional<StandardEdit> StandardEditNamed(const std::string& name);

}  // namespace quillet
