/*
 * Turns a ComparisonTally into the one-line verdict, and adds the whole-file character-set
 * difference to a tally. VerdictOf counts the differences of kinds that cannot be set aside as
 * changes. With none, SetAside names the kinds found and Told phrases each tally. Otherwise it
 * gives the count of changes and how many are confusable, and appends the set-aside tallies.
 * Equivalences sorts the tallies by kind, so phrases follow the enum's order whatever order they
 * were found in.
 */
#include "content/compare/CompareVerdict.h"

#include <algorithm>
#include <vector>

namespace quillet {
namespace {

// Only a count of exactly 1 takes the singular: "1 line end", but "0 line ends" and "312 line
// ends".
std::string Counted(std::uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "312 line ends CRLF vs LF", "a byte-order mark in A".
std::string Told(const DifferenceTally& t) {
  // The space goes in only when there is a detail, so an empty detail adds nothing to the phrase.
  const std::string detail = t.detail.empty() ? std::string() : " " + t.detail;
  switch (t.kind) {
    case DifferenceKind::kLineEnd:
      return Counted(t.differences, "line end", "line ends") + detail;
    case DifferenceKind::kByteOrderMark:
      return "a byte-order mark" + detail;
    case DifferenceKind::kNormalization:
      return Counted(t.differences, "character", "characters") + detail;
    case DifferenceKind::kCharset:
      // A charset tally carries its whole phrase in its detail, as "a in A vs b in B" from
      // TallyCharsets, with no count.
      return t.detail;
    case DifferenceKind::kInvisible:
      return Counted(t.characters, "invisible character", "invisible characters") + detail;
    case DifferenceKind::kSpace:
      // Spaces and confusables are told by count alone, with no detail.
      return Counted(t.differences, "space of another kind", "spaces of other kinds");
    case DifferenceKind::kTrailingSpaces:
      return "trailing spaces on " + Counted(t.differences, "line", "lines") + detail;
    case DifferenceKind::kConfusable:
      return Counted(t.differences, "confusable character", "confusable characters");
    case DifferenceKind::kChangedText:
      break;
  }
  // Changed text, and any value no case matches, is told as "N changed texts".
  return Counted(t.differences, "changed text", "changed texts");
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string listed;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // For three items, the second is joined with ", " and the last with " and ", giving "a, b and
    // c"; one item stands alone.
    if (i > 0) listed += i + 1 == items.size() ? " and " : ", ";
    listed += items[i];
  }
  return listed;
}

// "a, b, c".
std::string Joined(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
  return joined;
}

// The tallies of the kinds that may be set aside, in the order of the kinds.
std::vector<DifferenceTally> Equivalences(const ComparisonTally& tally) {
  std::vector<DifferenceTally> found;
  std::copy_if(tally.found.begin(), tally.found.end(), std::back_inserter(found),
               [](const DifferenceTally& t) { return NamesOf(t.kind).equivalence; });
  // A stable sort keeps tallies of the same kind in the order they were found.
  std::stable_sort(
      found.begin(), found.end(),
      [](const DifferenceTally& x, const DifferenceTally& y) { return x.kind < y.kind; });
  return found;
}

std::string SetAside(const std::vector<DifferenceTally>& equivalences) {
  std::vector<std::string> kinds;
  std::vector<std::string> told;
  for (const DifferenceTally& t : equivalences) {
    const std::string aside(NamesOf(t.kind).aside);
    // A kind is named once in the list even when several tallies share it, but each tally is still
    // told.
    if (std::find(kinds.begin(), kinds.end(), aside) == kinds.end()) kinds.push_back(aside);
    told.push_back(Told(t));
  }
  // "is" only when normalization is the one kind named, as in "normalization is set aside";
  // otherwise "line ends are set aside".
  const bool one = kinds.size() == 1 && equivalences.front().kind == DifferenceKind::kNormalization;
  return Listed(kinds) + (one ? " is" : " are") + " set aside: " + Joined(told);
}

}  // namespace

void TallyCharsets(ComparisonTally& tally, const std::string& a, const std::string& b) {
  // Nothing is added when the names match or when no characters were read from other bytes.
  if (a == b || !tally.otherBytes) return;
  tally.found.push_back({DifferenceKind::kCharset, a + " in A vs " + b + " in B", 1, 0});
}

std::string VerdictOf(const ComparisonTally& tally) {
  if (tally.found.empty()) return "same text";
  const std::vector<DifferenceTally> equivalences = Equivalences(tally);
  std::uint64_t changes = 0;
  std::uint64_t confusables = 0;
  for (const DifferenceTally& t : tally.found) {
    // Confusables count both as changes and as confusables: 3 changed texts and 2 confusables give
    // "5 changes, 2 of them confusable characters".
    if (!NamesOf(t.kind).equivalence) changes += t.differences;
    if (t.kind == DifferenceKind::kConfusable) confusables += t.differences;
  }
  // No changes with a non-empty tally means every tally is an equivalence, so SetAside gets at
  // least one and its front() is valid.
  if (changes == 0) return "same text once " + SetAside(equivalences);
  std::string verdict = "the text differs: " + Counted(changes, "change", "changes");
  if (confusables > 0) {
    verdict +=
        confusables == changes
            ? std::string(changes == 1 ? ", a confusable character" : ", all confusable characters")
            : ", " + std::to_string(confusables) + " of them " +
                  (confusables == 1 ? "a confusable character" : "confusable characters");
  }
  if (equivalences.empty()) return verdict;
  std::vector<std::string> told;
  for (const DifferenceTally& t : equivalences) told.push_back(Told(t));
  return verdict + "; besides, " + Joined(told);
}

bool SameOnceSetAside(const ComparisonTally& tally, DifferenceKinds setAside) {
  return std::all_of(tally.found.begin(), tally.found.end(), [&](const DifferenceTally& t) {
    // An empty tally also gives true.
    return NamesOf(t.kind).equivalence && (setAside & KindBit(t.kind)) != 0;
  });
}

}  // namespace quillet
