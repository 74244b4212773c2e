/*
 * Builds a SARIF log as text: Add turns each finding of an input into a JSON result appended to
 * one comma-joined string, and Text wraps those results with a rules array made from kKindTable.
 * Rules and RuleIndex walk the table the same way, skipping entries without an option, so a
 * result's ruleIndex is its rule's place in that array. PathUri percent-encodes paths for artifact
 * locations.
 */
#include "cli/SarifLog.h"

#include <cstdio>

#include "cli/CheckReports.h"
#include "cli/OutputFormats.h"

namespace quillet {
namespace {

// What each rule finds, as a code-scanning tool shows it beside its results.
const char* RuleText(CharacterKind kind) {
  // A kind not listed here gets an empty description.
  switch (kind) {
    case kInvalid:
      return "A sequence of bytes that is ill-formed in the character set read.";
    case kInvisible:
      return "A character that draws nothing: a format character, a space other than U+0020 "
             "and the gaps languages write between words (U+00A0, U+202F, U+3000), or a control "
             "other than tab and the line ends.";
    case kControl:
      return "A control character other than tab, line feed and carriage return.";
    case kNonAscii:
      return "A character outside U+0000 to U+007F.";
    case kBidi:
      return "A bidirectional control, which can make text read otherwise than it is stored.";
    case kMojibake:
      return "Text that was UTF-8 read in another character set and written again as UTF-8.";
    default:
      return "";
  }
}

std::string Rules() {
  std::string rules;
  for (const KindEntry& kind : kKindTable) {
    // Entries without an option are no rules; RuleIndex skips them the same way, or indices would
    // point at the wrong rule.
    if (kind.option == nullptr) continue;
    rules += std::string(rules.empty() ? "" : ",") + R"({"id":)" + JsonString(kind.option) +
             R"(,"name":)" + JsonString(Capitalized(kind.one)) + R"(,"shortDescription":{"text":)" +
             JsonString(RuleText(kind.kind)) + "}}";
  }
  return rules;
}

// Counts only option-bearing entries before `kind`, matched by address, so `kind` must be an
// element of kKindTable: entries with, without and with an option give the third index 1. -1 if it
// is not found.
int RuleIndex(const KindEntry& kind) {
  int index = 0;
  for (const KindEntry& entry : kKindTable) {
    if (&entry == &kind) return index;
    if (entry.option != nullptr) ++index;
  }
  return -1;
}

std::string ArtifactLocation(const std::string& path, const std::string& name) {
  // Standard input has no path, so it gets only a description naming it, and no URI.
  if (path.empty()) return R"({"description":{"text":)" + JsonString(name) + "}}";
  return R"({"uri":)" + JsonString(PathUri(path)) + "}";
}

}  // namespace

void SarifLog::Add(const std::string& path, const std::string& name, const CheckedInput& checked,
                   bool all) {
  for (const Finding& finding : checked.findings) {
    const std::string message = FindingMessage(finding, checked, all);
    // Every result has level error and one location; line and column come from finding.where, byte
    // offset and length from the finding itself.
    results_ += std::string(results_.empty() ? "" : ",") + R"({"ruleId":)" +
                JsonString(finding.kind->option) + R"(,"ruleIndex":)" +
                std::to_string(RuleIndex(*finding.kind)) +
                R"(,"level":"error","message":{"text":)" + JsonString(message) +
                R"(},"locations":[{"physicalLocation":{"artifactLocation":)" +
                ArtifactLocation(path, name) + R"(,"region":{"startLine":)" +
                std::to_string(finding.where.line) + R"(,"startColumn":)" +
                std::to_string(finding.where.column) + R"(,"byteOffset":)" +
                std::to_string(finding.position) + R"(,"byteLength":)" +
                std::to_string(finding.length) + "}}}]}";
  }
}

std::string SarifLog::Text() const {
  return R"({"$schema":"https://json.schemastore.org/sarif-2.1.0.json","version":"2.1.0",)"
         R"("runs":[{"tool":{"driver":{"name":"quillet-dump","version":")" QUILLET_VERSION
         R"(","rules":[)" +
         Rules() + R"(]}},"columnKind":"unicodeCodePoints","results":[)" + results_ + "]}]}\n";
}

std::string PathUri(const std::string& path) {
  std::string uri = path.starts_with("/") ? "file://" : "";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                            c == '~' || c == '/';
    if (unreserved) {
      uri += c;
      continue;
    }
    // Room for '%', two hex digits and the null snprintf ends with.
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
    uri += escaped;
  }
  return uri;
}

}  // namespace quillet
