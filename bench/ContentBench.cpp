// The window's side of the content list on a 1 GiB file: choosing a character set, which makes
// the row source, and the cells of one screenful anywhere in the file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "bench/Samples.h"
#include "content/rows/ContentRows.h"

namespace quillet {
namespace {

constexpr std::int64_t kScreenRows = 60;
const SpaceNames kNames{"space", "non-breaking space"};

const Text& SampleNumber(std::int64_t number) {
  return number == 0 ? bench::GibibyteOfText() : bench::GibibyteOfRandomBytes();
}

std::string LabelOf(const TextEncoding& encoding, std::int64_t sample) {
  return encoding.InternetName() + (sample == 0 ? ", 1 GiB of text" : ", 1 GiB of random bytes");
}

// What picking an entry in the popup costs before the list can paint: a new row source.
void BM_SwitchCharacterSet(benchmark::State& state) {
  const Text& data = SampleNumber(state.range(1));
  const TextEncoding& encoding = bench::EncodingNumber(state.range(0));
  for (auto _ : state) {
    const ContentRows rows(data, encoding, kNames);
    benchmark::DoNotOptimize(rows.Count());
  }
  state.SetLabel(LabelOf(encoding, state.range(1)));
}
BENCHMARK(BM_SwitchCharacterSet)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// What the window asks for to paint one screen: every cell of 60 rows, from a random row.
void BM_Screenful(benchmark::State& state) {
  const TextEncoding& encoding = bench::EncodingNumber(state.range(0));
  const ContentRows rows(SampleNumber(state.range(1)), encoding, kNames);
  std::mt19937_64 random(3);
  for (auto _ : state) {
    const RowIndex first = static_cast<RowIndex>(random() % (rows.Count() - kScreenRows));
    for (RowIndex row = first; row < first + kScreenRows; ++row) {
      for (int column = 0; column < ContentRows::kColumnCount; ++column) {
        benchmark::DoNotOptimize(rows.CellText(row, column));
      }
    }
  }
  state.SetLabel(LabelOf(encoding, state.range(1)));
}
BENCHMARK(BM_Screenful)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillet
