// The content list's cells: a screenful for the window anywhere in a 1 GiB file, and whole rows
// written in bulk the way quillet-dump writes them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cli/OutputFormats.h"
#include "content/ContentRows.h"
#include "content/RowWriter.h"

namespace quillet {
namespace {

constexpr std::int64_t kScreenRows = 60;
const SpaceNames kNames{"space", "non-breaking space"};

// Sentences in several scripts, one after another in a random order, up to `size` bytes.
std::string MultilingualText(std::size_t size) {
  static const char* const kSentences[] = {
      "The quick brown fox jumps over the lazy dog. ",
      "Größe und Übermaß, façade, naïve café. ",
      "Съешь же ещё этих мягких французских булок. ",
      "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. ",
      "いろはにほへと ちりぬるを わかよたれそ。",
      "我能吞下玻璃而不伤身体。",
      "나는 유리를 먹을 수 있어요. ",
      "עטלף אבק נס דרך מזגן שהתפוצץ כי חם. ",
      "ऋषियों को सताने वाले दुष्ट राक्षसों के राजा रावण का सर्वनाश. ",
      "😀🎉🚀 ✓ ✗ → ← ",
      "\tindented line\r\n",
  };
  std::mt19937 random(7);
  std::string text;
  text.reserve(size + 256);
  while (text.size() < size) text += kSentences[random() % std::size(kSentences)];
  text.resize(size);
  return text;
}

std::string RandomBytes(std::size_t size) {
  std::mt19937_64 random(11);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const std::uint64_t word = random();
    std::memcpy(bytes.data() + i, &word, 8);
  }
  return bytes;
}

const Text& GibibyteOfText() {
  static const Text text = Text::FromBytes(MultilingualText(std::size_t{1} << 30), nullptr);
  return text;
}

const TextEncoding& EncodingNumber(std::int64_t number) {
  const TextEncoding* const kSets[] = {&Encodings::UTF8(), &Encodings::UTF16(),
                                       &Encodings::WindowsLatin1()};
  return *kSets[number];
}

// What the window asks for to paint one screen: every cell of 60 rows, from a random row.
void BM_Screenful(benchmark::State& state) {
  const TextEncoding& encoding = EncodingNumber(state.range(0));
  const ContentRows rows(GibibyteOfText(), encoding, kNames);
  std::mt19937_64 random(3);
  for (auto _ : state) {
    const RowIndex first = static_cast<RowIndex>(random() % (rows.Count() - kScreenRows));
    for (RowIndex row = first; row < first + kScreenRows; ++row) {
      for (int column = 0; column < ContentRows::kColumnCount; ++column) {
        benchmark::DoNotOptimize(rows.CellText(row, column));
      }
    }
  }
  state.SetLabel(encoding.InternetName() + ", 1 GiB of text");
}
BENCHMARK(BM_Screenful)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Rows of 64 MiB written to memory and dropped, as quillet-dump writes them; bytes per second
// are input bytes.
void BM_WriteRows(benchmark::State& state) {
  constexpr std::size_t kInput = std::size_t{64} << 20;
  static const Text kText = Text::FromBytes(MultilingualText(kInput), nullptr);
  static const Text kRandom = Text::FromBytes(RandomBytes(kInput), nullptr);
  const TextEncoding& encoding = EncodingNumber(state.range(0));
  const bool random = state.range(1) == 1;
  const auto format = static_cast<DumpFormat>(state.range(2));
  const ContentRows rows(random ? kRandom : kText, encoding, kNames);
  const RowWriter writer(rows, StyleOf(format));
  std::size_t written = 0;
  OutputBuffer out(std::size_t{1} << 20,
                   [&written](std::string_view text) { written += text.size(); });
  for (auto _ : state) {
    writer.Write(0, rows.Count(), out);
    out.Flush();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInput));
  state.counters["out/in"] = static_cast<double>(written) / (state.iterations() * kInput);
  state.SetLabel(encoding.InternetName() + (random ? ", random bytes" : ", text") +
                 (format == DumpFormat::kJson ? ", JSON" : ", TSV"));
}
BENCHMARK(BM_WriteRows)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0}})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
