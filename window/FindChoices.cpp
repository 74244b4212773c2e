#include "window/FindChoices.h"

#include <array>

#include "platform/Exceptions.h"

namespace quillet {
namespace {

struct Entry {
  FindChoice choice;
  const char* name;
  CharacterKinds kinds;
  const char* hint;
};

constexpr std::array<Entry, 9> kEntries{{
    {FindChoice::kText, "Text", 0, "Text in "},
    {FindChoice::kHexBytes, "Hex bytes", 0, "Hex, as EF BB BF"},
    {FindChoice::kCodePoint, "Code point", 0, "Code point: U+200B"},
    {FindChoice::kPosition, "Position", 0, "2535 or 0x9E7"},
    {FindChoice::kInvalid, "Invalid", kInvalid, "Any invalid character"},
    {FindChoice::kInvisible, "Invisible", kInvisible, "Any invisible character"},
    {FindChoice::kControl, "Control", kControl, "Any control character"},
    {FindChoice::kNonAscii, "Non-ASCII", kNonAscii, "Any non-ASCII character"},
    {FindChoice::kByteOrderMark, "Byte-order mark", kByteOrderMark, "Any byte-order mark"},
}};

const Entry& EntryOf(FindChoice choice) { return kEntries[static_cast<std::size_t>(choice)]; }

}  // namespace

Text FindChoiceEntries() {
  std::string entries;
  for (const Entry& entry : kEntries) {
    if (!entries.empty()) entries += '\r';
    entries += entry.name;
  }
  return Text(entries);
}

FindChoice FindChoiceAt(std::int64_t row) {
  if (row < 0 || row >= static_cast<std::int64_t>(kEntries.size())) {
    throw OutOfBoundsException("The find bar has no choice " + std::to_string(row) + ".");
  }
  return kEntries[static_cast<std::size_t>(row)].choice;
}

std::int64_t RowOfFindChoice(FindChoice choice) { return static_cast<std::int64_t>(choice); }

bool IsTyped(FindChoice choice) { return EntryOf(choice).kinds == 0; }

CharacterKinds KindsOf(FindChoice choice) { return EntryOf(choice).kinds; }

Text FindHint(FindChoice choice, const Text& encodingEntry) {
  const Text hint(EntryOf(choice).hint);
  return choice == FindChoice::kText ? hint + encodingEntry : hint;
}

}  // namespace quillet
