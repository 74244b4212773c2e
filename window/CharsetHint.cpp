#include "window/CharsetHint.h"

#include <algorithm>
#include <string_view>

#include "content/rows/EncodingChoice.h"
#include "platform/text/CharsetCatalogue.h"

namespace quillet {

Text ShownName(const TextEncoding& encoding) {
  const std::string_view entries = kEncodingEntries;
  for (std::size_t start = 0; start <= entries.size();) {
    const std::size_t end = std::min(entries.find('\r', start), entries.size());
    const Text entry(std::string(entries.substr(start, end - start)));
    if (EncodingForEntry(entry) == &encoding) return entry;
    start = end + 1;
  }
  return Text(encoding.InternetName());
}

namespace {

// "Looks like Windows Latin 1: no invalid characters there", after what the file declares when
// that is another set: "Declares UTF-8, which reads 312 invalid characters. Looks like...".
std::string HintLine(const LikelyCharset& likeliest, const std::string& shown) {
  std::string line;
  if (DeclaresAnother(likeliest) && likeliest.declaredInvalid > 0) {
    line = "Declares " + likeliest.declared + ", which reads " +
           InvalidCharacters(likeliest.declaredInvalid) + ". ";
  }
  line += "Looks like " + shown + ": ";
  line += likeliest.invalid == 0 ? std::string("no invalid characters there")
                                 : InvalidCharacters(likeliest.invalid) + " there";
  return line;
}

}  // namespace

std::optional<CharsetHint> HintFor(std::uint64_t invalid, bool all,
                                   const std::vector<LikelyCharset>& likely,
                                   const TextEncoding& current) {
  if (likely.empty() || likely[0].confidence < kConfident) return std::nullopt;
  // Without invalid characters, only a set the bytes' layout tells (the NUL bytes of UTF-16,
  // escape sequences) is worth a hint: those read as UTF-8 show no invalid byte. A mark the
  // popup follows already; its UTF-16 reads the bytes high byte first without one.
  if (invalid == 0 && (likely[0].basis.empty() || likely[0].marked ||
                       (current.InternetName() == "UTF-16" && likely[0].name == "UTF-16BE"))) {
    return std::nullopt;
  }
  const TextEncoding* likeliest = CharsetCatalogue::Find(likely[0].name);
  if (likeliest == nullptr || likeliest == &current) return std::nullopt;
  std::string evidence = current.InternetName() + ": " + std::to_string(invalid) +
                         " invalid characters" + (all ? "" : " so far");
  for (const LikelyCharset& charset : likely) {
    evidence +=
        "\n" + charset.name + " " + std::to_string(charset.confidence) + ": " + EvidenceOf(charset);
  }
  return CharsetHint{likeliest, Text(HintLine(likely[0], ShownName(*likeliest).ToUTF8())),
                     Text(evidence)};
}

}  // namespace quillet
