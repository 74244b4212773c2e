#include "cli/KindCheck.h"

#include <array>
#include <cstdio>

#include "cli/CharsetGuess.h"
#include "cli/InputRows.h"
#include "content/guess/MojibakeRows.h"
#include "content/search/KindCounts.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

struct CheckedKind {
  CharacterKind kind;
  const char* name;  // as --only names it
  KindTally KindCounts::*tally;
};

constexpr std::array<CheckedKind, 5> kCheckedKinds{{
    {kInvalid, "invalid", &KindCounts::invalid},
    {kInvisible, "invisible", &KindCounts::invisible},
    {kControl, "controls", &KindCounts::controls},
    {kNonAscii, "non-ascii", &KindCounts::nonAscii},
    {kMojibake, "mojibake", &KindCounts::mojibake},
}};

// Why the character of `row` is ill-formed, what the mojibake run it starts was, or its code point
// and name.
std::string Described(const ContentRows& rows, RowIndex row) {
  const CharacterSpan character = rows.CharacterStartingAt(row);
  if (character.invalid) return std::string(rows.InvalidReason(row));
  if (const Mojibake mojibake = MojibakeAtRow(rows, row); mojibake.Found()) {
    return ExplainMojibake(mojibake);
  }
  char codePoint[16];
  std::snprintf(codePoint, sizeof codePoint, "U+%04X ", static_cast<unsigned>(character.codePoint));
  return codePoint + UnicodeName(character.codePoint);
}

}  // namespace

std::string CheckedKinds(ByteSource& source, const DumpOptions& options) {
  InputRows input(source, options);
  KindCounts counts;
  std::array<std::string, kCheckedKinds.size()> firsts;
  GuessSample sample;
  while (std::optional<ContentRows> rows = input.Next()) {
    if (options.check & kInvalid) AddRowsToSample(*rows, rows->FirstRow(), rows->Count(), sample);
    CountKinds(*rows, rows->FirstRow(), rows->Count(), options.check, counts);
    // A first found now lies in these rows, which are gone after the next slice is read.
    for (std::size_t i = 0; i < kCheckedKinds.size(); ++i) {
      const KindTally& tally = counts.*kCheckedKinds[i].tally;
      if (tally.first && firsts[i].empty()) firsts[i] = Described(*rows, *tally.first);
    }
  }
  std::string found;
  for (std::size_t i = 0; i < kCheckedKinds.size(); ++i) {
    const KindTally& tally = counts.*kCheckedKinds[i].tally;
    if (!(options.check & kCheckedKinds[i].kind) || tally.characters == 0) continue;
    if (!found.empty()) found += "; ";
    found += std::to_string(tally.characters) + " " + kCheckedKinds[i].name + ", first at " +
             std::to_string(*tally.first) + " (" + firsts[i] + ")";
  }
  // Invalid characters may be text in another set: the likely one is told.
  if (counts.invalid.characters > 0 && (options.check & kInvalid)) {
    sample.End();
    found +=
        LooksLike(GuessCharsets(sample.Bytes(), sample.Whole()), input.Encoding().InternetName());
  }
  return found;
}

}  // namespace quillet
