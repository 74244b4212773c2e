#include "window/CharsetHint.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "content/rows/EncodingChoice.h"

namespace quillet {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::optional<Text> EntryForCharset(const std::string& name) {
  const std::string_view entries = kEncodingEntries;
  for (std::size_t start = 0; start <= entries.size();) {
    const std::size_t end = std::min(entries.find('\r', start), entries.size());
    const Text entry(std::string(entries.substr(start, end - start)));
    const TextEncoding* encoding = EncodingForEntry(entry);
    if (encoding != nullptr && SameName(encoding->InternetName(), name)) return entry;
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<CharsetHint> HintFor(const KindCounts& counts,
                                   const std::vector<LikelyCharset>& likely,
                                   const TextEncoding& current) {
  if (counts.invalid.characters == 0 || likely.empty() || likely[0].invalid > 0 ||
      SameName(likely[0].name, current.InternetName())) {
    return std::nullopt;
  }
  const std::optional<Text> entry = EntryForCharset(likely[0].name);
  if (!entry) return std::nullopt;
  std::string evidence = current.InternetName() + ": " + std::to_string(counts.invalid.characters) +
                         " invalid characters";
  for (const LikelyCharset& charset : likely) {
    evidence +=
        "\n" + charset.name + " " + std::to_string(charset.confidence) + ": " + EvidenceOf(charset);
  }
  return CharsetHint{*entry, Text("Looks like ") + *entry + Text(": no invalid characters there"),
                     Text(evidence)};
}

}  // namespace quillet
