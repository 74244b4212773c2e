// Sets read through their converter: rows written, kinds counted, and the first screen and End,
// over the multilingual sample converted to each set.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "bench/Samples.h"
#include "cli/OutputFormats.h"
#include "content/output/RowWriter.h"
#include "content/rows/ContentRows.h"
#include "content/rows/RowSource.h"
#include "content/search/CountJob.h"
#include "content/search/KindCounts.h"
#include "content/search/RowFinder.h"
#include "platform/text/CharsetCatalogue.h"
#include "platform/text/ConvertedUnits.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};
const char* const kSets[] = {"Shift_JIS",    "GB18030", "Big5",       "EUC-KR",
                             "windows-1251", "IBM037",  "ISO-2022-JP"};

const TextEncoding& SetNumber(std::int64_t number) {
  return *CharsetCatalogue::Find(kSets[number]);
}

// 64 MiB of the sample in the set, made once per set.
const Text& SampleIn(std::int64_t number) {
  static std::map<std::int64_t, Text> made;
  auto found = made.find(number);
  if (found == made.end()) {
    const std::string utf8 = bench::MultilingualText(std::size_t{64} << 20);
    found =
        made.emplace(number, Text::FromBytes(SetNumber(number).EncodeText(utf8), nullptr)).first;
  }
  return found->second;
}

// As quillet-dump writes TSV; bytes per second are input bytes.
void BM_WriteRowsInSet(benchmark::State& state) {
  const Text& text = SampleIn(state.range(0));
  const TextEncoding& encoding = SetNumber(state.range(0));
  const ContentRows rows(text, encoding, kNames);
  RowWriter writer(encoding, rows.Names(), StyleOf(DumpFormat::kTsv));
  OutputBuffer out(std::size_t{1} << 20, [](std::string_view) {});
  for (auto _ : state) {
    writer.Write(rows, 0, rows.Count(), out);
    out.Flush();
  }
  state.SetBytesProcessed(state.iterations() * text.ByteCount());
  state.SetLabel(encoding.InternetName());
}
BENCHMARK(BM_WriteRowsInSet)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// Every kind counted, as the window's counts and --check do.
void BM_CountKindsInSet(benchmark::State& state) {
  const Text& text = SampleIn(state.range(0));
  const TextEncoding& encoding = SetNumber(state.range(0));
  for (auto _ : state) {
    const ContentRows rows(text, encoding, kNames);
    KindCounts counts;
    CountKinds(rows, 0, rows.Count(), counts);
    benchmark::DoNotOptimize(counts);
  }
  state.SetBytesProcessed(state.iterations() * text.ByteCount());
  state.SetLabel(encoding.InternetName());
}
BENCHMARK(BM_CountKindsInSet)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// ICU's own conversion of the same bytes to UTF-16, without offsets or callbacks, as any program
// reads them: what a pass over every character on one thread is measured against.
void BM_PlainConversionInSet(benchmark::State& state) {
  const Text& text = SampleIn(state.range(0));
  const TextEncoding& encoding = SetNumber(state.range(0));
  const std::span<const std::uint8_t> bytes(text.ByteData(),
                                            static_cast<std::size_t>(text.ByteCount()));
  for (auto _ : state) benchmark::DoNotOptimize(UnitsOfPlainConversion(encoding, bytes));
  state.SetBytesProcessed(state.iterations() * text.ByteCount());
  state.SetLabel(encoding.InternetName());
}
BENCHMARK(BM_PlainConversionInSet)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The window's counts once a file is read (with its line index and guess), over 1 GiB: the
// sample in the set sixteen times over.
void BM_CountJobInSet(benchmark::State& state) {
  const TextEncoding& encoding = SetNumber(state.range(0));
  const std::string_view sample(reinterpret_cast<const char*>(SampleIn(state.range(0)).ByteData()),
                                static_cast<std::size_t>(SampleIn(state.range(0)).ByteCount()));
  std::string bytes;
  bytes.reserve(16 * sample.size());
  for (int i = 0; i < 16; ++i) bytes += sample;
  const auto rows =
      std::make_shared<const ContentRows>(Text::FromBytes(bytes, nullptr), encoding, kNames);
  bytes = std::string();
  const auto held = std::make_shared<HeldRows>(rows);
  for (auto _ : state) {
    CountJob job(held);
    while (!job.Done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    benchmark::DoNotOptimize(job.Counts());
  }
  state.SetBytesProcessed(state.iterations() * rows->Count());
  state.SetLabel(encoding.InternetName() + ", 1 GiB, counts of all kinds");
}
BENCHMARK(BM_CountJobInSet)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rows a screen shows at the start and at the end, in rows made afresh as on opening.
void BM_FirstScreenAndEndInSet(benchmark::State& state) {
  const Text& text = SampleIn(state.range(0));
  const TextEncoding& encoding = SetNumber(state.range(0));
  for (auto _ : state) {
    const ContentRows rows(text, encoding, kNames);
    for (const RowIndex top : {RowIndex{0}, rows.Count() - 50}) {
      for (RowIndex row = top; row < top + 50; ++row) {
        benchmark::DoNotOptimize(rows.CellText(row, ContentRows::kCharacter));
        benchmark::DoNotOptimize(rows.CellText(row, ContentRows::kCodePoint));
      }
    }
  }
  state.SetLabel(encoding.InternetName() + ", 64 MiB");
}
BENCHMARK(BM_FirstScreenAndEndInSet)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// Text that is nowhere in the sample, in its case and whatever its case: found as bytes kept
// where they are whole characters, or in a set with state by reading every character.
void BM_FindTextInSet(benchmark::State& state) {
  const Text& text = SampleIn(state.range(0));
  const TextEncoding& encoding = SetNumber(state.range(0));
  const ContentRows rows(text, encoding, kNames);
  const bool anyCase = state.range(1) == 1;
  FindTarget target;
  if (anyCase) {
    target.foldedText = *FoldedTextOf("zebra");
  } else {
    target.bytes = *BytesOfText("zebra", rows);
    target.exactText = *CodePointsOf("zebra");
  }
  const RowFinder finder(rows, target);
  for (auto _ : state) benchmark::DoNotOptimize(finder.Forward(0, rows.Count()));
  state.SetBytesProcessed(state.iterations() * text.ByteCount());
  state.SetLabel(encoding.InternetName() + (anyCase ? ", any case" : ", in its case"));
}
BENCHMARK(BM_FindTextInSet)->ArgsProduct({{0, 1, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
