#include "cli/CharsetGuess.h"

#include "platform/text/CharsetDetection.h"

namespace quillet {

std::string GuessLine(const LikelyCharset& charset) {
  return charset.name + "\t" + std::to_string(charset.confidence) + "\t" + EvidenceOf(charset) +
         "\n";
}

std::string LooksLike(const std::vector<LikelyCharset>& likely, const std::string& current) {
  if (likely.empty() || likely[0].confidence < kConfident ||
      StandardCharsetName(likely[0].name) == StandardCharsetName(current)) {
    return {};
  }
  return "; looks like " + likely[0].name;
}

}  // namespace quillet
