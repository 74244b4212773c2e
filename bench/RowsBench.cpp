// Whole rows written in bulk the way quillet-dump writes them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/Samples.h"
#include "cli/OutputFormats.h"
#include "content/output/RowWriter.h"
#include "content/rows/ContentRows.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

// Rows of 64 MiB written to memory and dropped, as quillet-dump writes them; bytes per second
// are input bytes.
void BM_WriteRows(benchmark::State& state) {
  constexpr std::size_t kInput = std::size_t{64} << 20;
  // Statics are built once and shared by every argument combination, so 64 MiB is not generated
  // again for each run.
  static const Text kText = Text::FromBytes(bench::MultilingualText(kInput), nullptr);
  static const Text kRandom = Text::FromBytes(bench::RandomBytes(kInput), nullptr);
  const TextEncoding& encoding = bench::EncodingNumber(state.range(0));
  // range(1) chooses random bytes (1) or multilingual text (0); range(0) chooses the encoding,
  // through bench::EncodingNumber.
  const bool random = state.range(1) == 1;
  const auto format = static_cast<DumpFormat>(state.range(2));
  // The rows and the writer are made before the loop, so only the writing is timed.
  const ContentRows rows(random ? kRandom : kText, encoding, kNames);
  RowWriter writer(encoding, rows.Names(), StyleOf(format));
  std::size_t written = 0;
  // `written` adds up every byte handed to the sink over all iterations. `out/in` divides it by
  // iterations times input: 10 passes that write 1920 MiB in all give 3.
  OutputBuffer out(std::size_t{1} << 20,
                   [&written](std::string_view text) { written += text.size(); });
  for (auto _ : state) {
    writer.Write(rows, 0, rows.Count(), out);
    // The flush in each pass sends the bytes still held in the buffer to the sink, so they are
    // counted in the timed pass.
    out.Flush();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInput));
  state.counters["out/in"] = static_cast<double>(written) / (state.iterations() * kInput);
  state.SetLabel(encoding.InternetName() + (random ? ", random bytes" : ", text") +
                 (format == DumpFormat::kJson ? ", JSON" : ", TSV"));
}
// The product gives six runs, three encodings by text or random bytes, all in format 0; the extra
// Args adds format 1 for UTF-8 text alone.
BENCHMARK(BM_WriteRows)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0}})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
