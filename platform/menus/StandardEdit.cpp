/*
 * Maps an Edit item's name to its standard command by scanning six fixed name pairs.
 */
#include "platform/menus/StandardEdit.h"

#include <array>
#include <utility>

namespace quillet {

std::optional<StandardEdit> StandardEditNamed(const std::string& name) {
  static constexpr std::array<std::pair<const char*, StandardEdit>, 6> kNames{{
      {"EditUndo", StandardEdit::Undo},
      {"EditCut", StandardEdit::Cut},
      {"EditCopy", StandardEdit::Copy},
      {"EditPaste", StandardEdit::Paste},
      {"EditClear", StandardEdit::Clear},
      {"EditSelectAll", StandardEdit::SelectAll},
  }};
  for (const auto& [itemName, edit] : kNames) {
    // The comparison is exact and case-sensitive, so "editcopy" gives nullopt.
    if (name == itemName) return edit;
  }
  return std::nullopt;
}

}  // namespace quillet
