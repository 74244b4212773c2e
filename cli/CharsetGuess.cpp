#include "cli/CharsetGuess.h"

namespace quillet {

std::string GuessLine(const LikelyCharset& charset) {
  std::string line = charset.name + "\t" + std::to_string(charset.confidence) + "\t";
  line += charset.invalid == 0 ? "no invalid characters"
                               : std::to_string(charset.invalid) + " invalid characters";
  if (!charset.reads.empty()) line += "; reads " + charset.reads;
  if (!charset.language.empty()) line += "; language " + charset.language;
  return line + "\n";
}

std::string LooksLike(const std::vector<LikelyCharset>& likely, const std::string& current) {
  if (likely.empty() || likely[0].name == current) return {};
  return "; looks like " + likely[0].name;
}

}  // namespace quillet
