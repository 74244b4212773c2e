#pragma once

#include <cstdint>
#include <string>

#include "cli/OutputFormats.h"
#include "content/compare/TextComparison.h"

namespace quillet {

// What --compare writes first: the verdict alone on a line; with --format json, an object with
// the keys "verdict", "same" (whether the texts are the same once --ignore's kinds are set
// aside), "a" and "b" (each with "file" and "charset"); with --format github, a notice, or an
// error when the texts differ.
struct ComparedFiles {
  OutputName a;
  OutputName b;
  std::string charsetA;
  std::string charsetB;
};
std::string VerdictLine(const std::string& verdict, bool same, const ComparedFiles& files,
                        DumpFormat format);

// What --compare writes of one difference: its kind, its place in A and in B (line, column and
// byte) and the characters on both sides, shown as the rows show them and as code points:
//   line end<TAB>A line 1, column 2, byte 1<TAB>B line 1, column 2, byte 1<TAB>(CR)(LF) U+000D
//   U+000A<TAB>(LF) U+000A
// with --format json an object with the keys "kind", "detail", "a" and "b" (each with "line",
// "column", "byte", "characters", "codepoints" and "count"); with --format github an error on
// B's line.
std::string DifferenceLine(const Difference& difference, const ComparedFiles& files,
                           DumpFormat format);

// The most differences of one kind --compare lists.
inline constexpr std::uint64_t kListedDifferences = 1000;

// Says that `count` more differences of `kind` were found than were listed: "1200 more line ends
// not listed (the first 1000 of each kind are)", as a line of the output, a GitHub warning, or
// for JSON Lines, whose output holds only differences, a message for standard error.
std::string UnlistedNote(const DifferenceKindNames& kind, std::uint64_t count,
                         const ComparedFiles& files, DumpFormat format);

}  // namespace quillet
