/*
 * Formats what --compare writes: the verdict line, one line per listed difference, and a note for
 * the differences past the listed limit, each as tab-separated text, JSON Lines or GitHub workflow
 * commands. Both sides of a difference go through the same helpers: the place as line, column and
 * byte, the characters as the character column shows them, as code points, and as UTF-8 for JSON.
 * Free text in the text and GitHub forms goes through EscapedCell, as the rows' cells do.
 */
#include "cli/CompareReports.h"

#include <cstdio>

#include "cli/CheckReports.h"
#include "cli/InputRows.h"
#include "content/rows/CellEscaping.h"
#include "content/rows/CellFormat.h"
#include "content/search/KindTable.h"

namespace quillet {
namespace {

// "(CR)(LF)", "é", "(NBSP)": the characters as the character column shows them.
std::string Shown(const DifferenceSide& side) {
  // Built on the first call and kept for the rest of the process.
  static const CharacterNames names(kDumpSpaceNames);
  std::string shown;
  for (const char32_t c : side.characters) AppendCharacterCell(c, "", names, shown);
  return shown;
}

// JSON gets the characters themselves rather than their shown form, each encoded to UTF-8 in turn.
std::string UTF8Of(std::u32string_view characters) {
  std::string utf8;
  for (const char32_t c : characters) Encodings::UTF8().Encode(c, utf8);
  return utf8;
}

// "U+000D U+000A".
std::string CodePoints(const DifferenceSide& side) {
  std::string codePoints;
  for (const char32_t c : side.characters) {
    char hex[16];
    // %04X pads to four digits and takes more when needed, "U+000A" and "U+1F600"; 16 bytes hold
    // the space, "U+", the eight hex digits of any 32-bit value and the terminator.
    std::snprintf(hex, sizeof hex, "%sU+%04X", codePoints.empty() ? "" : " ",
                  static_cast<unsigned>(c));
    codePoints += hex;
  }
  return codePoints;
}

// What is past the characters shown: " … (120 characters)".
std::string Beyond(const DifferenceSide& side) {
  // Only when the side counts more characters than it holds: count 120 with 16 held gives " … (120
  // characters)"; a count equal to what is held gives nothing.
  if (static_cast<std::size_t>(side.count) <= side.characters.size()) return {};
  return " … (" + std::to_string(side.count) + " characters)";
}

std::string PlaceText(const char* file, const TextPlace& place) {
  return std::string(file) + " line " + std::to_string(place.line) + ", column " +
         std::to_string(place.column) + ", byte " + std::to_string(place.byte);
}

std::string CharactersText(const DifferenceSide& side) {
  // A side with a count of 0 reads "nothing" rather than leaving its cell empty.
  if (side.count == 0) return "nothing";
  return Shown(side) + " " + CodePoints(side) + Beyond(side);
}

std::string JsonSide(const DifferenceSide& side) {
  return R"({"line":)" + std::to_string(side.place.line) + R"(,"column":)" +
         std::to_string(side.place.column) + R"(,"byte":)" + std::to_string(side.place.byte) +
         R"(,"characters":)" + JsonString(UTF8Of(side.characters)) + R"(,"codepoints":)" +
         JsonString(CodePoints(side)) + R"(,"count":)" + std::to_string(side.count) + "}";
}

}  // namespace

std::string VerdictLine(const std::string& verdict, bool same, const ComparedFiles& files,
                        DumpFormat format) {
  switch (format) {
    case DumpFormat::kJson:
      // files.a.json and files.b.json go in as they stand, so they must already be JSON text; only
      // the charsets pass through JsonString here.
      return R"({"verdict":)" + JsonString(verdict) + R"(,"same":)" + (same ? "true" : "false") +
             R"(,"a":{"file":)" + files.a.json + R"(,"charset":)" + JsonString(files.charsetA) +
             R"(},"b":{"file":)" + files.b.json + R"(,"charset":)" + JsonString(files.charsetB) +
             "}}\n";
    case DumpFormat::kGithub:
      // Same texts give a notice and differing ones an error, both placed on file B with A named
      // in the title.
      return std::string(same ? "::notice" : "::error") +
             " file=" + GithubEscaped(files.b.shown, true) +
             ",title=" + GithubEscaped("Compared with " + files.a.shown, true) +
             "::" + GithubEscaped(verdict, false) + "\n";
    default:
      return EscapedCell(verdict) + "\n";
  }
}

std::string DifferenceLine(const Difference& difference, const ComparedFiles& files,
                           DumpFormat format) {
  const DifferenceKindNames& kind = NamesOf(difference.kind);
  // A non-empty detail follows the kind's name after a space, "line end LF vs CRLF"; JSON keeps it
  // apart under "detail".
  const std::string detail = difference.detail.empty() ? "" : " " + difference.detail;
  switch (format) {
    case DumpFormat::kJson:
      return R"({"kind":)" + JsonString(kind.key) + R"(,"detail":)" +
             JsonString(difference.detail) + R"(,"a":)" + JsonSide(difference.a) + R"(,"b":)" +
             JsonSide(difference.b) + "}\n";
    case DumpFormat::kGithub:
      // An annotation takes only one place, B's line and column, so both places go into the
      // message, which is escaped as a cell first and then for the workflow command.
      return "::error file=" + GithubEscaped(files.b.shown, true) +
             ",line=" + std::to_string(difference.b.place.line) +
             ",col=" + std::to_string(difference.b.place.column) + ",title=" +
             GithubEscaped(Capitalized((std::string(kind.one) + detail).c_str()), true) + "::" +
             GithubEscaped(EscapedCell(PlaceText("A", difference.a.place) + ": " +
                                       CharactersText(difference.a) + "; " +
                                       PlaceText("B", difference.b.place) + ": " +
                                       CharactersText(difference.b)),
                           false) +
             "\n";
    default:
      // Five tab-separated cells: kind with detail, A's place, B's place, A's characters, B's
      // characters; the places hold only the fixed words and numbers of PlaceText, so they are not
      // passed through EscapedCell.
      return EscapedCell(std::string(kind.one) + detail) + "\t" +
             PlaceText("A", difference.a.place) + "\t" + PlaceText("B", difference.b.place) + "\t" +
             EscapedCell(CharactersText(difference.a)) + "\t" +
             EscapedCell(CharactersText(difference.b)) + "\n";
  }
}

std::string UnlistedNote(const DifferenceKindNames& kind, std::uint64_t count,
                         const ComparedFiles& files, DumpFormat format) {
  const std::string note =
      std::to_string(count) + " more " + std::string(count == 1 ? kind.one : kind.aside) +
      " not listed (the first " + std::to_string(kListedDifferences) + " of each kind are)";
  switch (format) {
    case DumpFormat::kJson:
      // Prefixed with the program's name because ListedDifferences::Write sends this form to
      // standard error, away from the JSON Lines.
      return "quillet-dump: " + note + "\n";
    case DumpFormat::kGithub:
      return "::warning file=" + GithubEscaped(files.b.shown, true) +
             "::" + GithubEscaped(note, false) + "\n";
    default:
      return note + "\n";
  }
}

}  // namespace quillet
