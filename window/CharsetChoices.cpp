#include "window/CharsetChoices.h"

#include <algorithm>
#include <tuple>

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

Match BestMatch(const CharsetInfo& info, const std::string& filter) {
  Match best = MatchOf(info.name, filter);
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
  // Sorted by group, then by place in the picked list or in `sets`.
  std::vector<std::tuple<int, std::size_t, const CharsetInfo*>> ranked;
  for (std::size_t index = 0; index < sets.size(); ++index) {
    const CharsetInfo& info = sets[index];
    const Match match = BestMatch(info, folded);
    if (match == Match::kNone) continue;
    const auto pick = std::find(picked.begin(), picked.end(), &info);
    if (match == Match::kExact && !folded.empty()) {
      ranked.emplace_back(0, index, &info);
    } else if (pick != picked.end()) {
      ranked.emplace_back(1, pick - picked.begin(), &info);
    } else {
      ranked.emplace_back(match == Match::kWithin ? 3 : 2, index, &info);
    }
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<const CharsetInfo*> matching;
  for (const auto& [group, place, info] : ranked) matching.push_back(info);
  return matching;
}

std::string CharsetRowText(const CharsetInfo& info, std::string_view filter) {
  if (info.aliases.empty()) return info.name;
  const std::string folded = Folded(filter);
  std::vector<std::string> aliases = info.aliases;
  if (!folded.empty()) {
    std::stable_sort(aliases.begin(), aliases.end(), [&folded](const auto& a, const auto& b) {
      return MatchOf(a, folded) < MatchOf(b, folded);
    });
  }
  std::string text = info.name + " — also ";
  for (std::size_t i = 0; i < aliases.size(); ++i) text += (i > 0 ? ", " : "") + aliases[i];
  return text;
}

}  // namespace quillet
