/*
 * Builds, once, the find bar's table of choices: five that take typed input, then one for each
 * entry of kKindTable, so that a choice's enum value is also its popup row and its index in the
 * table. Most functions here read that one table for the popup's text, the row-to-choice mapping,
 * whether the field is typed into, the kinds searched for and the field's hint.
 */
#include "window/FindChoices.h"

#include <string>
#include <vector>

#include "content/search/KindTable.h"
#include "platform/Exceptions.h"

namespace quillet {
namespace {

// One popup row: its choice, the name the popup shows, the kinds of character it finds (zero for a
// typed choice, which IsTyped tests) and the field's hint.
struct Entry {
  FindChoice choice;
  std::string name;
  CharacterKinds kinds;
  const char* hint;
};

// The choices of kinds follow the typed ones, in the table's order.
static_assert(kKindTable[static_cast<std::size_t>(FindChoice::kControl) -
                         static_cast<std::size_t>(FindChoice::kInvalid)]
                  .kind == kControl);
// With the check above, ties the enum's tail to the table: the choices from kInvalid through
// kMojibake are exactly as many as kKindTable's entries, so each of those choices has a row.
static_assert(static_cast<std::size_t>(FindChoice::kMojibake) -
                  static_cast<std::size_t>(FindChoice::kInvalid) + 1 ==
              kKindTable.size());

// The hints are short enough for the field at the window's design size; the popup beside it names
// the choice in full.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = [] {
    // Must equal the count of entries listed below, because the loop subtracts it from the growing
    // size: the first kind is pushed while made holds 5 entries, giving FindChoiceOfKind(0) =
    // kInvalid.
    constexpr std::size_t kTypedChoices = 5;
    std::vector<Entry> made{
        {FindChoice::kText, "Text", 0, "Text in "},
        {FindChoice::kTextMatchingCase, "Text, match case", 0, "Text in "},
        {FindChoice::kHexBytes, "Hex bytes", 0, "As EF BB BF"},
        {FindChoice::kCodePoint, "Code point", 0, "U+200B, 200B or \\u200B"},
        {FindChoice::kPosition, "Position", 0, "2535 or line 12"},
    };
    for (const KindEntry& kind : kKindTable) {
      made.push_back({FindChoiceOfKind(made.size() - kTypedChoices), Capitalized(kind.one),
                      kind.kind, kind.hint});
    }
    return made;
  }();
  return entries;
}

// Indexes by the enum's value, which works because Entries lists the choices in the enum's order.
const Entry& EntryOf(FindChoice choice) { return Entries()[static_cast<std::size_t>(choice)]; }

}  // namespace

Text FindChoiceEntries() {
  std::string entries;
  for (const Entry& entry : Entries()) {
    // The separator goes only between names, so the 12 entries give 11 carriage returns and none
    // trailing.
    if (!entries.empty()) entries += '\r';
    entries += entry.name;
  }
  return Text(entries);
}

FindChoice FindChoiceAt(std::int64_t row) {
  // A row outside the popup throws.
  if (row < 0 || row >= static_cast<std::int64_t>(Entries().size())) {
    throw OutOfBoundsException("The find bar has no choice " + std::to_string(row) + ".");
  }
  return Entries()[static_cast<std::size_t>(row)].choice;
}

// The inverse of FindChoiceAt, by the same rule that a choice's value is its row; kPosition gives
// 4.
std::int64_t RowOfFindChoice(FindChoice choice) { return static_cast<std::int64_t>(choice); }

FindChoice FindChoiceOfKind(std::size_t entry) {
  return static_cast<FindChoice>(static_cast<std::size_t>(FindChoice::kInvalid) + entry);
}

bool IsTyped(FindChoice choice) { return EntryOf(choice).kinds == 0; }

CharacterKinds KindsOf(FindChoice choice) { return EntryOf(choice).kinds; }

Text FindHint(FindChoice choice, const Text& encodingEntry) {
  const Text hint(EntryOf(choice).hint);
  // Only the two text choices name the character set, as "Text in " followed by the entry; the
  // other hints stand alone.
  switch (choice) {
    case FindChoice::kText:
    case FindChoice::kTextMatchingCase:
      return hint + encodingEntry;
    default:
      return hint;
  }
}

}  // namespace quillet
