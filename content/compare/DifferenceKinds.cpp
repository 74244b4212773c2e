/*
 * Names each difference kind for --ignore lists, JSON and verdicts, and maps an --ignore name back
 * to its kind. NamesOf indexes the table by the enum's value, and KindSetAsideAs searches the
 * table by key.
 */
#include "content/compare/DifferenceKinds.h"

#include <algorithm>

namespace quillet {

// In the order of the enum.
const std::array<DifferenceKindNames, kDifferenceKindCount> kDifferenceKinds{{
    {DifferenceKind::kLineEnd, "line-ends", true, "line end", "line ends"},
    {DifferenceKind::kByteOrderMark, "bom", true, "byte-order mark", "byte-order marks"},
    {DifferenceKind::kNormalization, "normalization", true, "normalization", "normalization"},
    {DifferenceKind::kCharset, "charset", true, "character set", "character sets"},
    {DifferenceKind::kInvisible, "invisible", true, "invisible character", "invisible characters"},
    {DifferenceKind::kSpace, "spaces", true, "space of another kind", "spaces of other kinds"},
    {DifferenceKind::kTrailingSpaces, "trailing-spaces", true, "trailing spaces",
     "trailing spaces"},
    {DifferenceKind::kConfusable, "confusable", false, "confusable character",
     "confusable characters"},
    {DifferenceKind::kChangedText, "changed-text", false, "changed text", "changed text"},
}};

const DifferenceKindNames& NamesOf(DifferenceKind kind) {
  // Entry i must describe the kind whose value is i, from kLineEnd at 0 to kChangedText at 8.
  return kDifferenceKinds[static_cast<std::size_t>(kind)];
}

std::optional<DifferenceKind> KindSetAsideAs(std::string_view option) {
  const auto* names =
      std::find_if(kDifferenceKinds.begin(), kDifferenceKinds.end(),
                   [&](const DifferenceKindNames& n) { return n.equivalence && n.key == option; });
  if (names == kDifferenceKinds.end()) return std::nullopt;
  return names->kind;
}

}  // namespace quillet
