/*
 * Formats kind names for display: one name capitalized, or every option name from kKindTable
 * joined by commas.
 */
#include "content/search/KindTable.h"

namespace quillet {

std::string Capitalized(const char* text) {
  std::string capital(text);
  if (!capital.empty() && capital[0] >= 'a' && capital[0] <= 'z') capital[0] -= 'a' - 'A';
  return capital;
}

std::string KindOptionNames() {
  std::string names;
  for (const KindEntry& entry : kKindTable) {
    // Kinds without an option, such as byte-order marks, are left out of the list.
    if (entry.option == nullptr) continue;
    names.append(names.empty() ? "" : ", ").append(entry.option);
  }
  return names;
}

}  // namespace quillet
