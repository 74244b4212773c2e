#include "window/FindChoices.h"

#include <array>

#include "platform/Exceptions.h"

namespace quillet {
namespace {

struct Entry {
  FindChoice choice;
  const char* name;
  CharacterKinds kinds;
  const char* hint;  // for a kind of character, what Enter finds
};

constexpr std::array<Entry, 9> kEntries{{
    {FindChoice::kText, "Text", 0, "Text in "},
    {FindChoice::kHexBytes, "Hex bytes", 0, "Bytes in hex, as EF BB BF"},
    {FindChoice::kCodePoint, "Code point", 0, "A code point, as U+200B"},
    {FindChoice::kPosition, "Position", 0, "A position, as 2535 or 0x9E7"},
    {FindChoice::kInvalid, "Invalid", kInvalid, "Enter finds the next invalid character"},
    {FindChoice::kInvisible, "Invisible", kInvisible, "Enter finds the next invisible character"},
    {FindChoice::kControl, "Control", kControl, "Enter finds the next control character"},
    {FindChoice::kNonAscii, "Non-ASCII", kNonAscii, "Enter finds the next non-ASCII character"},
    {FindChoice::kByteOrderMark, "Byte-order mark", kByteOrderMark,
     "Enter finds the next byte-order mark"},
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
