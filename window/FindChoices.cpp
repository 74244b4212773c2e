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

// The hints are short enough for the field at the window's design size; the popup beside it names
// the choice in full.
constexpr std::array<Entry, 10> kEntries{{
    {FindChoice::kText, "Text", 0, "Text in "},
    {FindChoice::kTextMatchingCase, "Text, match case", 0, "Text in "},
    {FindChoice::kHexBytes, "Hex bytes", 0, "As EF BB BF"},
    {FindChoice::kCodePoint, "Code point", 0, "U+200B, 200B or \\u200B"},
    {FindChoice::kPosition, "Position", 0, " or 0x9E7"},
    {FindChoice::kInvalid, "Invalid", kInvalid, "Any invalid"},
    {FindChoice::kInvisible, "Invisible", kInvisible, "Any invisible"},
    {FindChoice::kControl, "Control", kControl, "Any control"},
    {FindChoice::kNonAscii, "Non-ASCII", kNonAscii, "Any non-ASCII"},
    {FindChoice::kByteOrderMark, "Byte-order mark", kByteOrderMark, "Any U+FEFF"},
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

// A position is grouped as the window shows it: "2,535" in English, "2.535" in German.
Text FindHint(FindChoice choice, const Text& encodingEntry) {
  const Text hint(EntryOf(choice).hint);
  switch (choice) {
    case FindChoice::kText:
    case FindChoice::kTextMatchingCase:
      return hint + encodingEntry;
    case FindChoice::kPosition:
      return Text("2535, ") + Format(2535, "#,###") + hint;
    default:
      return hint;
  }
}

}  // namespace quillet
