/*
 * Builds the text --check writes for one checked input: a line per finding as a compiler error, a
 * GitHub workflow command or a JSON Lines object, then notes for kinds that held more characters
 * than were listed. Every finding line looks up its kind's total in checked.totals, so that
 * without --all one line tells how many of its kind the whole input holds. GithubEscaped is
 * applied to each piece of a GitHub line, with property values escaped more strictly than the
 * message.
 */
#include "cli/CheckReports.h"

namespace quillet {
namespace {

// A count of exactly 1 takes kind.one ("1 invalid"); any other, 0 included, takes kind.many.
std::string Count(std::uint64_t count, const KindEntry& kind) {
  return std::to_string(count) + " " + (count == 1 ? kind.one : kind.many);
}

// Matches by the address of the KindEntry, not by its name, so `kind` must be the very entry the
// totals point at; a kind with no total counts 0.
std::uint64_t TotalOf(const CheckedInput& checked, const KindEntry& kind) {
  for (const KindTotal& total : checked.totals) {
    if (total.kind == &kind) return total.characters;
  }
  return 0;
}

std::string UnlistedMessage(const KindTotal& total) {
  return std::to_string(total.unlisted) + " more " +
         (total.unlisted == 1 ? total.kind->one : total.kind->many) +
         " not listed (--all lists the first " + std::to_string(kAllFindings) + " of each kind)";
}

// "count" is the total of the finding's kind in the whole input, so with --all it repeats on every
// line of that kind; the file and description go through JsonString, the numbers as they are.
std::string JsonLine(const std::string& file, const Finding& finding, const CheckedInput& checked) {
  return R"({"file":)" + JsonString(file) + R"(,"kind":)" + JsonString(finding.kind->option) +
         R"(,"count":)" + std::to_string(TotalOf(checked, *finding.kind)) + R"(,"line":)" +
         std::to_string(finding.where.line) + R"(,"column":)" +
         std::to_string(finding.where.column) + R"(,"position":)" +
         std::to_string(finding.position) + R"(,"length":)" + std::to_string(finding.length) +
         R"(,"description":)" + JsonString(finding.description) + "}\n";
}

std::string GithubLine(const std::string& file, const Finding& finding, const CheckedInput& checked,
                       bool all) {
  // The file and title are properties and also escape ':' and ','; the message escapes only '%',
  // CR and LF.
  return "::error file=" + GithubEscaped(file, true) +
         ",line=" + std::to_string(finding.where.line) +
         ",col=" + std::to_string(finding.where.column) +
         ",title=" + GithubEscaped(Capitalized(finding.kind->one), true) +
         "::" + GithubEscaped(FindingMessage(finding, checked, all), false) + "\n";
}

}  // namespace

std::string FindingMessage(const Finding& finding, const CheckedInput& checked, bool all) {
  const std::string at =
      " at byte " + std::to_string(finding.position) + " (" + finding.description + ")";
  // With --all each finding is one character, so there is no count, no "first" and no likely note:
  // "invalid at byte 12 (a truncated sequence)".
  if (all) return finding.kind->one + at;
  const std::string likely = finding.kind->kind == kInvalid ? checked.likely : std::string();
  return Count(TotalOf(checked, *finding.kind), *finding.kind) + ", first" + at + likely;
}

std::string CheckLines(const std::string& file, const CheckedInput& checked, DumpFormat format,
                       bool all) {
  std::string lines;
  for (const Finding& finding : checked.findings) {
    switch (format) {
      case DumpFormat::kJson:
        lines += JsonLine(file, finding, checked);
        break;
      case DumpFormat::kGithub:
        lines += GithubLine(file, finding, checked, all);
        break;
      default:
        lines += file + ":" + std::to_string(finding.where.line) + ":" +
                 std::to_string(finding.where.column) + ": " +
                 FindingMessage(finding, checked, all) + "\n";
    }
  }
  // JSON Lines output holds findings only: CheckOne in CheckRun sends the unlisted notes to
  // standard error through UnlistedNotes instead.
  if (format == DumpFormat::kJson) return lines;
  for (const KindTotal& total : checked.totals) {
    if (total.unlisted == 0) continue;
    lines += format == DumpFormat::kGithub
                 ? "::warning file=" + GithubEscaped(file, true) +
                       "::" + GithubEscaped(UnlistedMessage(total), false) + "\n"
                 : file + ": " + UnlistedMessage(total) + "\n";
  }
  return lines;
}

std::string UnlistedNotes(const std::string& file, const CheckedInput& checked) {
  std::string notes;
  for (const KindTotal& total : checked.totals) {
    if (total.unlisted > 0) notes += "quillet-dump: " + file + ": " + UnlistedMessage(total) + "\n";
  }
  return notes;
}

std::string GithubEscaped(std::string_view text, bool property) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      // '%' itself is escaped, so a literal "%0A" in a file name comes out "%250A" and is not read
      // back as a line feed.
      case '%':
        escaped += "%25";
        break;
      case '\r':
        escaped += "%0D";
        break;
      case '\n':
        escaped += "%0A";
        break;
      // Inside a property ':' would end the properties and ',' would start another: "a:b,c"
      // becomes "a%3Ab%2Cc", while in a message both stay as they are.
      case ':':
        escaped += property ? "%3A" : ":";
        break;
      case ',':
        escaped += property ? "%2C" : ",";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace quillet
