#include "content/guess/LanguageModel.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "content/guess/LanguageStatistics.h"
#include "content/guess/TextTally.h"

namespace quillet {
namespace {

// What a character no written text holds costs, in nats: more than any learned cost (at most 17.8),
// so that a reading full of them scores below every reading of letters.
constexpr double kForeignCost = 20.0;

// A script takes part when at least this share of the text's letters is in it: a reading of one
// script with a few letters of another (mojibake of a few accents) is scored against the
// languages of the first.
constexpr std::int64_t kScriptShare = 50;

// What each quantised cost stands for, looked up rather than worked out for every pair.
constexpr auto kCosts = [] {
  std::array<double, 256> costs{};
  for (int code = 0; code < 256; ++code) costs[code] = CostOf(static_cast<char>(code));
  return costs;
}();

double Cost(char quantised) { return kCosts[static_cast<unsigned char>(quantised)]; }

// One language's statistics, with its letters found by code point.
class Language {
 public:
  explicit Language(const LanguageStatistics& statistics)
      : statistics_(statistics),
        ranks_(statistics.letters.size()),
        unseenLetter_(Cost(statistics.unseenLetterCost)),
        unseenSign_(Cost(statistics.unseenSignCost)) {
    for (std::size_t i = 0; i < statistics.letters.size(); ++i) {
      ranks_[statistics.letters[i]] = static_cast<std::uint32_t>(i + 1);
    }
    for (std::size_t i = 0; i < statistics.signs.size(); ++i) {
      signs_.emplace_back(statistics.signs[i], Cost(statistics.signCosts[i]));
    }
    std::sort(signs_.begin(), signs_.end());
  }

  const LanguageStatistics& Statistics() const { return statistics_; }
  // Whether the language's text holds `letter`.
  bool Knows(char32_t letter) const { return ranks_.Find(letter) != 0; }

  // -log P(text) under this language, in nats.
  double TextCost(const TextTally& tally) const {
    std::vector<int> ranks(tally.letters.size());
    std::transform(tally.letters.begin(), tally.letters.end(), ranks.begin(),
                   [this](char32_t letter) { return static_cast<int>(ranks_.Find(letter)) - 1; });
    double cost = static_cast<double>(tally.foreign) * kForeignCost;
    for (const TextTally::Pair& pair : tally.pairs) {
      cost += static_cast<double>(pair.count) * PairCost(ranks[pair.first], ranks[pair.second]);
    }
    for (std::size_t letter = 0; letter < tally.unpaired.size(); ++letter) {
      if (tally.unpaired[letter] == 0) continue;
      cost += static_cast<double>(tally.unpaired[letter]) * LetterCost(ranks[letter]);
    }
    for (const TextTally::Sign& sign : tally.signs) {
      cost += static_cast<double>(sign.count) * SignCost(sign.sign);
    }
    return cost;
  }

 private:
  // A letter by its own frequency, for one that follows a letter it has no pair cost with.
  double LetterCost(int rank) const {
    return rank < 0 ? unseenLetter_ : Cost(statistics_.letterCosts[static_cast<std::size_t>(rank)]);
  }

  double PairCost(int first, int second) const {
    const auto order = static_cast<int>(statistics_.pairOrder);
    if (first >= 0 && first < order && second >= 0 && second < order) {
      return Cost(statistics_.pairCosts[static_cast<std::size_t>(first * order + second)]);
    }
    return LetterCost(second);
  }

  double SignCost(char32_t sign) const {
    const auto found =
        std::lower_bound(signs_.begin(), signs_.end(), std::pair<char32_t, double>(sign, 0));
    return found != signs_.end() && found->first == sign ? found->second : unseenSign_;
  }

  const LanguageStatistics& statistics_;
  FlatTable ranks_;  // each letter's place among the language's, one up: most frequent first
  std::vector<std::pair<char32_t, double>> signs_;
  double unseenLetter_;
  double unseenSign_;
};

struct Model {
  std::vector<Language> languages;
  FlatTable paired;  // the letters some language has pair costs for
};

const Model& TheModel() {
  // Read once, on first use, and kept to the end: a guess may still run on a thread at exit.
  static const Model* model = [] {
    auto* read = new Model;
    for (const LanguageStatistics& statistics : AllLanguageStatistics()) {
      read->languages.emplace_back(statistics);
      for (const char32_t letter : statistics.letters.substr(1, statistics.pairOrder - 1)) {
        read->paired[letter] = 1;
      }
    }
    return read;
  }();
  return *model;
}

// The scripts whose languages the text is scored against: those with a fair share of its letters,
// the one most of them are in always among them.
std::uint32_t ScriptsOf(const TextTally& tally) {
  std::int64_t letters = 0;
  for (int script = 0; script < static_cast<int>(Script::Other); ++script) {
    letters += tally.scriptLetters[script];
  }
  std::uint32_t scripts = 0;
  for (int script = 0; script < static_cast<int>(Script::Other); ++script) {
    if (tally.scriptLetters[script] > 0 && tally.scriptLetters[script] * kScriptShare >= letters) {
      scripts |= ScriptBit(static_cast<Script>(script));
    }
  }
  return scripts;
}

LanguageFit FitOf(const Language& language, const TextTally& tally) {
  return {language.Statistics().language, -language.TextCost(tally), tally.scored};
}

}  // namespace

// The letter from 80 on that `tally` counts most often; 0 when it has none.
char32_t CommonestHighLetter(const TextTally& tally) {
  std::vector<std::int64_t> counts(tally.unpaired.begin(), tally.unpaired.end());
  for (const TextTally::Pair& pair : tally.pairs) counts[pair.second] += pair.count;
  char32_t commonest = 0;
  std::int64_t most = 0;
  for (std::size_t i = 0; i < tally.letters.size(); ++i) {
    if (tally.letters[i] >= 0x80 && counts[i] > most) {
      commonest = tally.letters[i];
      most = counts[i];
    }
  }
  return commonest;
}

LanguageFit BestLanguageFit(std::u32string_view text) {
  const Model& model = TheModel();
  const TextTally tally = TallyText(text, model.paired);
  const std::uint32_t scripts = ScriptsOf(tally);
  // A language whose text never holds the text's commonest letter from 80 on fits it worse than
  // one that does: it is not weighed, unless no language of the scripts holds that letter.
  const char32_t commonest = CommonestHighLetter(tally);
  const bool anyKnows =
      std::any_of(model.languages.begin(), model.languages.end(), [&](const Language& language) {
        return (language.Statistics().scripts & scripts) != 0 && language.Knows(commonest);
      });
  // Without a language of its letters, every scored character costs the floor.
  LanguageFit best{{}, -static_cast<double>(tally.scored) * kForeignCost, tally.scored};
  bool found = false;
  for (const Language& language : model.languages) {
    if ((language.Statistics().scripts & scripts) == 0) continue;
    if (commonest != 0 && anyKnows && !language.Knows(commonest)) continue;
    const LanguageFit fit = FitOf(language, tally);
    if (!found || fit.logLikelihood > best.logLikelihood) best = fit;
    found = true;
  }
  return best;
}

LanguageFit FitTo(std::u32string_view text, std::string_view language) {
  const Model& model = TheModel();
  for (const Language& known : model.languages) {
    if (known.Statistics().language == language) return FitOf(known, TallyText(text, model.paired));
  }
  return {};
}

}  // namespace quillet
