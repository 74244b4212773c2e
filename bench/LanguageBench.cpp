// Scoring a text against the languages of its script: what the character-set guess pays for
// each candidate reading of a sample.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/guess/LanguageModel.h"

namespace quillet {
namespace {

// Words of a language in a seeded random order, separated by spaces and now and then by a
// comma or a full stop, up to `length` characters.
std::u32string Prose(const std::vector<std::u32string>& words, std::size_t length) {
  std::mt19937 random(7);
  std::u32string text;
  while (text.size() < length) {
    text += words[random() % words.size()];
    text += random() % 8 == 0 ? U". " : random() % 6 == 0 ? U", " : U" ";
  }
  text.resize(length);
  return text;
}

std::vector<std::u32string> Words(std::u32string_view sentence) {
  std::vector<std::u32string> words;
  std::u32string word;
  for (const char32_t c : sentence) {
    if (c != U' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Japanese-like text with thousands of distinct characters, the most pairs a text has: kana and
// ideographs at random, a full stop now and then.
std::u32string Ideographic(std::size_t length) {
  std::mt19937 random(7);
  std::u32string text;
  while (text.size() < length) {
    const auto roll = random() % 20;
    text += roll == 0   ? U'。'
            : roll < 10 ? static_cast<char32_t>(0x3041 + random() % 83)
                        : static_cast<char32_t>(0x4E00 + random() % 6000);
  }
  return text;
}

std::u32string Sample(std::int64_t language, std::size_t length) {
  switch (language) {
    case 0:
      return Prose(Words(U"Árvíztűrő tükörfúrógép a beállítások elvesznek ha nem mentjük őket "
                         U"időben kérjük ellenőrizze a fájl nevét és próbálja újra később "
                         U"minden változtatás elvész amikor a program bezárul"),
                   length);
    case 1:
      return Prose(Words(U"Имя файла указано неверно изменения не сохранены и программа будет "
                         U"закрыта я не знаю где находится эта папка никто не знает почему"),
                   length);
    default:
      return Ideographic(length);
  }
}

const char* kLabels[] = {"Hungarian", "Russian", "kana and ideographs"};

void BM_BestLanguageFit(benchmark::State& state) {
  const std::u32string text = Sample(state.range(0), static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(BestLanguageFit(text));
  std::ostringstream label;
  label << kLabels[state.range(0)] << ", " << state.range(1) << " characters";
  state.SetLabel(label.str());
}
BENCHMARK(BM_BestLanguageFit)
    ->ArgsProduct({{0, 1, 2}, {4000, 65536}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillet
