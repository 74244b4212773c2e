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

std::optional<CharsetHint> HintFor(std::uint64_t invalid, bool all,
                                   const std::vector<LikelyCharset>& likely,
                                   const TextEncoding& current) {
  if (invalid == 0 || likely.empty() || likely[0].invalid > 0) return std::nullopt;
  const TextEncoding* likeliest = CharsetCatalogue::Find(likely[0].name);
  if (likeliest == nullptr || likeliest == &current) return std::nullopt;
  std::string evidence = current.InternetName() + ": " + std::to_string(invalid) +
                         " invalid characters" + (all ? "" : " so far");
  for (const LikelyCharset& charset : likely) {
    evidence +=
        "\n" + charset.name + " " + std::to_string(charset.confidence) + ": " + EvidenceOf(charset);
  }
  return CharsetHint{
      likeliest,
      Text("Looks like ") + ShownName(*likeliest) + Text(": no invalid characters there"),
      Text(evidence)};
}

}  // namespace quillet
