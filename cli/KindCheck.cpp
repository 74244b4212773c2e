#include "cli/KindCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "cli/CharsetGuess.h"
#include "cli/InputRows.h"
#include "content/guess/MojibakeRows.h"
#include "content/search/ChosenRows.h"
#include "content/search/FirstLines.h"
#include "content/search/HalvedCount.h"
#include "content/search/KindCounts.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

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

Finding FindingAt(const KindEntry& kind, const ContentRows& rows, RowIndex row,
                  LineCounter& lines) {
  return {&kind, row, rows.CharacterStartingAt(row).length, lines.At(rows, row),
          Described(rows, row)};
}

bool Checked(const DumpOptions& options, const KindEntry& kind) {
  return kind.option != nullptr && (options.check & kind.kind) != 0;
}

// The first character of each kind: counted as fast as the kinds are found, the line of a first
// one taken while its slice is read.
CheckedInput FirstOfEachKind(InputRows& input, const DumpOptions& options) {
  LineCounter lines(input.Encoding(), input.LowByteFirst());
  KindCounts counts;
  FirstLines firstLines;
  std::array<Finding, kKindTable.size()> firsts;
  GuessSample sample;
  while (std::optional<ContentRows> rows = input.Next()) {
    HalvedCount halves(*rows, rows->FirstRow(), rows->Count(), options.check);
    if (options.check & kInvalid) AddRowsToSample(*rows, rows->FirstRow(), rows->Count(), sample);
    halves.CountInto(counts);
    for (const std::size_t i : TakeFirstLines(*rows, counts, lines, firstLines)) {
      const RowIndex row = *(counts.*kKindTable[i].tally).first;
      firsts[i] = {&kKindTable[i], row, rows->CharacterStartingAt(row).length, *firstLines[i],
                   Described(*rows, row)};
    }
    lines.PassTo(*rows, rows->Count());
  }
  CheckedInput checked;
  for (std::size_t i = 0; i < kKindTable.size(); ++i) {
    if (!Checked(options, kKindTable[i]) || !firstLines[i]) continue;
    checked.findings.push_back(std::move(firsts[i]));
    checked.totals.push_back({&kKindTable[i], (counts.*kKindTable[i].tally).characters, 0});
  }
  // Invalid characters may be text in another set: the likely one is told.
  if (counts.invalid.characters > 0 && (options.check & kInvalid)) {
    sample.End();
    checked.likely = LooksLike(GuessCharsets(sample.Bytes(), sample.Whole()), input.CharsetName());
  }
  return checked;
}

// A mojibake run is told by the characters around its first, which KindsOf does not see.
CharacterKinds MojibakeKind(const DumpOptions& options, const ContentRows& rows, RowIndex row) {
  return (options.check & kMojibake) && MojibakeAtRow(rows, row).Found() ? kMojibake : 0;
}

// Every character of the kinds, the first kAllFindings of each listed.
CheckedInput EveryOne(InputRows& input, const DumpOptions& options) {
  LineCounter lines(input.Encoding(), input.LowByteFirst());
  std::array<std::uint64_t, kKindTable.size()> characters{};
  CheckedInput checked;
  while (std::optional<ContentRows> rows = input.Next()) {
    ChosenRows chosen(*rows, options.check, rows->FirstRow(), rows->Count());
    for (RowRun run = chosen.Next(); run.count > 0 && run.first < rows->Count();
         run = chosen.Next()) {
      for (RowIndex row = run.first; row < std::min(run.first + run.count, rows->Count()); ++row) {
        if (rows->Tag(row)) continue;
        const CharacterSpan character = rows->CharacterStartingAt(row);
        const CharacterKinds kinds = KindsOf(character.codePoint, character.invalid, row == 0) |
                                     MojibakeKind(options, *rows, row);
        for (std::size_t i = 0; i < kKindTable.size(); ++i) {
          if (!Checked(options, kKindTable[i]) || !(kinds & kKindTable[i].kind)) continue;
          if (++characters[i] <= kAllFindings) {
            checked.findings.push_back(FindingAt(kKindTable[i], *rows, row, lines));
          }
        }
      }
    }
    lines.PassTo(*rows, rows->Count());
  }
  for (std::size_t i = 0; i < kKindTable.size(); ++i) {
    if (characters[i] == 0) continue;
    checked.totals.push_back(
        {&kKindTable[i], characters[i], characters[i] - std::min(characters[i], kAllFindings)});
  }
  return checked;
}

}  // namespace

CheckedInput CheckInput(InputRows& input, const DumpOptions& options) {
  return options.all ? EveryOne(input, options) : FirstOfEachKind(input, options);
}

}  // namespace quillet
