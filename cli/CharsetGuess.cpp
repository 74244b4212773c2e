/*
 * Formats the charset guess for the command line: one tab-separated line for each candidate, and a
 * short note when the best candidate points to a set other than the one in use.
 */
#include "cli/CharsetGuess.h"

#include "platform/text/CharsetDetection.h"

namespace quillet {

std::string GuessLine(const LikelyCharset& charset) {
  return charset.name + "\t" + std::to_string(charset.confidence) + "\t" + EvidenceOf(charset) +
         "\n";
}

std::string LooksLike(const std::vector<LikelyCharset>& likely, const std::string& current) {
  if (likely.empty()) return {};
  const LikelyCharset& best = likely[0];
  // Names go through StandardCharsetName, so an alias of the current set counts as the same set;
  // an empty name never counts.
  const auto other = [&](const std::string& name) {
    return !name.empty() && StandardCharsetName(name) != StandardCharsetName(current);
  };
  std::string said;
  if (other(best.declared)) said = "; declares " + best.declared;
  // Only a best guess of at least kConfident is named. Both notes can join: "; declares X; looks
  // like Y".
  if (best.confidence >= kConfident && other(best.name)) said += "; looks like " + best.name;
  return said;
}

}  // namespace quillet
