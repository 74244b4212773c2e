#include "content/guess/CandidateSets.h"

#include <algorithm>
#include <span>

namespace quillet {
namespace {

// The sets people meet, the more common of two that often read alike first: the first of
// several that read a sample alike names them. Any name an ICU converter answers to may stand
// here. Those seldom met start behind, by their rarity: where readings fit their languages
// alike, the common set is the likelier.
struct UsualSet {
  const char* name;
  int rarity;
};
// clang-format off
const UsualSet kUsualSets[] = {
    {"windows-1252", 0},    {"ISO-8859-15", 0},     {"windows-1250", 0},    {"ISO-8859-2", 0},
    {"windows-1251", 0},    {"KOI8-R", 0},          {"KOI8-U", 1},          {"ISO-8859-5", 1},
    {"IBM866", 1},          {"IBM855", 2},          {"x-mac-cyrillic", 2},  {"windows-1253", 0},
    {"ISO-8859-7", 0},      {"IBM737", 2},          {"windows-1254", 0},    {"windows-1257", 0},
    {"ISO-8859-13", 1},     {"ISO-8859-4", 2},      {"windows-1255", 0},    {"ISO-8859-8", 1},
    {"ISO-8859-3", 2},      {"ISO-8859-10", 2},     {"ISO-8859-16", 2},     {"windows-1256", 0},
    {"ISO-8859-6", 1},      {"windows-1258", 1},    {"windows-874", 0},     {"macintosh", 1},
    {"IBM437", 2},          {"IBM850", 2},          {"Shift_JIS", 0},       {"windows-31j", 0},
    {"EUC-JP", 0},          {"GB2312", 0},          {"GBK", 0},             {"GB18030", 0},
    {"Big5", 0},            {"Big5-HKSCS", 1},      {"EUC-KR", 0},          {"windows-949", 0},
    {"EUC-TW", 2},
};
// clang-format on
// The EBCDIC sets, told from one another by their national letters: the United States' and
// Canada's first, the international one, the one of Unix systems, then those of Germany, the
// Nordic countries, Italy, Spain, the United Kingdom and France.
// clang-format off
const UsualSet kEbcdicSets[] = {
    {"IBM037", 0},          {"IBM500", 1},          {"IBM1047", 1},         {"IBM273", 1},
    {"IBM277", 2},          {"IBM278", 2},          {"IBM280", 2},          {"IBM284", 2},
    {"IBM285", 2},          {"IBM297", 2},
};
// clang-format on
// A set no list names is seldom met.
constexpr int kUnlistedRarity = 2;

}  // namespace

std::vector<Candidate> CandidateSets(const std::vector<DetectedCharset>& detected,
                                     const std::string& declared, bool ebcdic) {
  std::vector<Candidate> candidates;
  const auto add = [&](const std::string& name, bool usual, int rarity) {
    const std::string standard = StandardCharsetName(name);
    if (standard.empty() || standard.starts_with("UTF") ||
        std::any_of(candidates.begin(), candidates.end(),
                    [&](const Candidate& c) { return c.standard == standard; })) {
      return;
    }
    // The usual sets go by the name people know them by: ICU's standard name for windows-874
    // is its own "windows-874-2000".
    candidates.push_back({usual ? name : standard, standard, rarity});
  };
  for (const UsualSet& set :
       ebcdic ? std::span<const UsualSet>(kEbcdicSets) : std::span<const UsualSet>(kUsualSets)) {
    add(set.name, true, set.rarity);
  }
  for (const DetectedCharset& guess : detected) add(guess.name, false, kUnlistedRarity);
  if (!declared.empty()) add(declared, false, kUnlistedRarity);
  return candidates;
}

}  // namespace quillet
