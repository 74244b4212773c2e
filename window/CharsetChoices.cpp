#include "window/CharsetChoices.h"

#include <algorithm>
#include <tuple>

#include "window/CharsetLanguages.h"

namespace quillet {
namespace {

// A name as the filter compares it: ASCII letters in lower case and digits, nothing else.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      folded += c;
    }
  }
  return folded;
}

// How closely one name answers a folded filter; the lower the closer.
enum class Match { kExact, kStart, kWithin, kNone };

Match MatchOf(std::string_view name, const std::string& filter) {
  const std::string folded = Folded(name);
  if (folded == filter) return Match::kExact;
  if (folded.starts_with(filter)) return Match::kStart;
  return folded.find(filter) != std::string::npos ? Match::kWithin : Match::kNone;
}

// The languages answer as a name that starts so at best, whether the filter is one of them
// ("russian"), starts one, or holds the words in order ("chinese traditional"): a name typed in
// full comes first.
Match LanguagesMatch(const std::string& languages, const std::string& filter) {
  std::string_view rest = languages;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(",:(");
    if (MatchOf(rest.substr(0, end), filter) <= Match::kStart) return Match::kStart;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return std::max(MatchOf(languages, filter), Match::kStart);
}

Match BestMatch(const CharsetInfo& info, const std::string& languages, const std::string& filter) {
  Match best = std::min(MatchOf(info.name, filter), LanguagesMatch(languages, filter));
  for (const std::string& alias : info.aliases) best = std::min(best, MatchOf(alias, filter));
  return best;
}

}  // namespace

PickedCharsets& PickedCharsets::OfProgram() {
  static PickedCharsets picked;
  return picked;
}

void PickedCharsets::Add(const CharsetInfo& info) {
  std::erase(latest_, &info);
  latest_.insert(latest_.begin(), &info);
}

std::vector<const CharsetInfo*> CharsetsMatching(const std::vector<CharsetInfo>& sets,
                                                 std::string_view filter,
                                                 const std::vector<const CharsetInfo*>& picked) {
  const std::string folded = Folded(filter);
  // Sorted by group, then by place in the picked list, then by how common a set is, then by
  // place in `sets`.
  std::vector<std::tuple<int, std::size_t, int, std::size_t, const CharsetInfo*>> ranked;
  for (std::size_t index = 0; index < sets.size(); ++index) {
    const CharsetInfo& info = sets[index];
    const CharsetLanguages known = LanguagesOf(info);
    const Match match = BestMatch(info, known.languages, folded);
    if (match == Match::kNone) continue;
    const auto pick = std::find(picked.begin(), picked.end(), &info);
    if (match == Match::kExact && !folded.empty()) {
      ranked.emplace_back(0, 0, known.commonness, index, &info);
    } else if (pick != picked.end()) {
      ranked.emplace_back(1, pick - picked.begin(), 0, 0, &info);
    } else {
      ranked.emplace_back(match == Match::kWithin ? 3 : 2, 0, known.commonness, index, &info);
    }
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<const CharsetInfo*> matching;
  for (const auto& ranking : ranked) matching.push_back(std::get<const CharsetInfo*>(ranking));
  return matching;
}

std::string CharsetRowText(const CharsetInfo& info, std::string_view filter) {
  const std::string languages = LanguagesOf(info).languages;
  const std::string name = languages.empty() ? info.name : info.name + " (" + languages + ")";
  if (info.aliases.empty()) return name;
  const std::string folded = Folded(filter);
  std::vector<std::string> aliases = info.aliases;
  if (!folded.empty()) {
    std::stable_sort(aliases.begin(), aliases.end(), [&folded](const auto& a, const auto& b) {
      return MatchOf(a, folded) < MatchOf(b, folded);
    });
  }
  std::string text = name + " — also ";
  for (std::size_t i = 0; i < aliases.size(); ++i) text += (i > 0 ? ", " : "") + aliases[i];
  return text;
}

}  // namespace quillet
