// The guess of a file's set on a full sample (128 KiB) of real files of the test corpus, each
// repeated to that size: what the window's hint, --guess and a failing --check pay per file.
// Compared with uchardet over the same bytes, which a user would run instead.
#include <benchmark/benchmark.h>
#include <uchardet/uchardet.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/guess/LikelyCharsets.h"

namespace quillet {
namespace {

constexpr std::size_t kSample = std::size_t{128} << 10;

const char* const kFiles[] = {
    "ru.windows-1251.real.tutor.ru.cp1251",
    "ja.EUC-JP.real.tutor.ja.euc",
    "hu.ISO-8859-2.real.tutor.hu",
    "zh-hant.Big5.real.tutor.zh.big5",
};

std::string Sample(int file) {
  std::ifstream in(std::string(QUILLET_GUESS_CORPUS) + "/" + kFiles[file], std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  std::string sample;
  while (!text.empty() && sample.size() < kSample) sample += text;
  sample.resize(std::min(sample.size(), kSample));
  return sample;
}

void Guess(benchmark::State& state) {
  const std::string sample = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(kFiles[state.range(0)]);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GuessCharsets(
        {reinterpret_cast<const std::uint8_t*>(sample.data()), sample.size()}, false));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.size()));
}
BENCHMARK(Guess)->DenseRange(0, std::size(kFiles) - 1)->Unit(benchmark::kMillisecond);

void Uchardet(benchmark::State& state) {
  const std::string sample = Sample(static_cast<int>(state.range(0)));
  state.SetLabel(kFiles[state.range(0)]);
  uchardet_t detector = uchardet_new();
  for (auto _ : state) {
    uchardet_reset(detector);
    uchardet_handle_data(detector, sample.data(), sample.size());
    uchardet_data_end(detector);
    benchmark::DoNotOptimize(uchardet_get_charset(detector));
  }
  uchardet_delete(detector);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.size()));
}
BENCHMARK(Uchardet)->DenseRange(0, std::size(kFiles) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
