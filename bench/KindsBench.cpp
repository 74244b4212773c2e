// The counts behind --check, --summary and the window's counts, on 64 MiB in memory: each kind of
// character with its first position, and line ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "bench/Samples.h"
#include "content/search/JobThread.h"
#include "content/search/KindCounts.h"
#include "content/search/LineEnds.h"
#include "content/search/LineIndex.h"

namespace quillet {
namespace {

constexpr std::size_t kInput = std::size_t{64} << 20;
const SpaceNames kNames{"space", "non-breaking space"};

// Records of ASCII with a few invalid bytes, as an export is.
std::string AsciiExport(std::size_t size) {
  const std::string record = "2024-05-01,ACME Corp,Order 1234567,Widget blue size M,12.50,EUR\n";
  std::string text;
  while (text.size() < size) text += record;
  text.resize(size);
  for (std::size_t at = 1000; at < size; at += size / 4) text[at] = '\x80';
  return text;
}

const Text& SampleNumber(std::int64_t number) {
  static const Text kText = Text::FromBytes(bench::MultilingualText(kInput), nullptr);
  static const Text kExport = Text::FromBytes(AsciiExport(kInput), nullptr);
  static const Text kRandom = Text::FromBytes(bench::RandomBytes(kInput), nullptr);
  // About as many bytes: the multilingual text is about half ASCII. Low byte first: without a
  // mark it reads high byte first, each unit's bytes the other way round (dense with unpaired
  // surrogates); with FF FE, as written.
  static const std::string kLowByteFirst =
      Encodings::UTF16().EncodeText(bench::MultilingualText(kInput * 2 / 3)).substr(0, kInput);
  static const Text kUTF16 = Text::FromBytes(kLowByteFirst, nullptr);
  static const Text kUTF16LE = Text::FromBytes("\xFF\xFE" + kLowByteFirst, nullptr);
  static const Text kUTF16BE = [] {
    std::string bytes = kLowByteFirst;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    return Text::FromBytes(bytes, nullptr);
  }();
  const Text* const kSamples[] = {&kText, &kExport, &kRandom, &kUTF16, &kUTF16LE, &kUTF16BE};
  return *kSamples[number];
}

const char* LabelOf(std::int64_t sample) {
  const char* const kLabels[] = {"UTF-8, multilingual text",
                                 "UTF-8, ASCII export",
                                 "UTF-8, random bytes",
                                 "UTF-16, multilingual text in the other byte order",
                                 "UTF-16LE with its mark, multilingual text",
                                 "UTF-16BE, multilingual text"};
  return kLabels[sample];
}

const TextEncoding& EncodingOf(std::int64_t sample) {
  return sample >= 3 ? Encodings::UTF16() : Encodings::UTF8();
}

// Every kind at once, as --summary counts them; bytes per second are input bytes.
void BM_CountKinds(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), EncodingOf(state.range(0)), kNames);
  for (auto _ : state) {
    KindCounts counts;
    CountKinds(rows, 0, rows.Count(), counts);
    benchmark::DoNotOptimize(counts);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInput));
  state.SetLabel(LabelOf(state.range(0)));
}
BENCHMARK(BM_CountKinds)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Every kind but mojibake: what telling mojibake adds to the counts.
void BM_CountKindsButMojibake(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), Encodings::UTF8(), kNames);
  for (auto _ : state) {
    KindCounts counts;
    CountKinds(rows, 0, rows.Count(), kNonAscii | kInvalid | kInvisible | kControl | kBidi, counts);
    benchmark::DoNotOptimize(counts);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInput));
  state.SetLabel(LabelOf(state.range(0)));
}
BENCHMARK(BM_CountKindsButMojibake)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Invalid characters alone, as --check counts them.
void BM_CountInvalid(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), EncodingOf(state.range(0)), kNames);
  for (auto _ : state) {
    KindCounts counts;
    CountKinds(rows, 0, rows.Count(), kInvalid, counts);
    benchmark::DoNotOptimize(counts);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInput));
  state.SetLabel(LabelOf(state.range(0)));
}
BENCHMARK(BM_CountInvalid)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Mojibake alone, as --check=mojibake counts it.
void BM_CountMojibake(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), Encodings::UTF8(), kNames);
  for (auto _ : state) {
    KindCounts counts;
    CountKinds(rows, 0, rows.Count(), kMojibake, counts);
    benchmark::DoNotOptimize(counts);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInput));
  state.SetLabel(LabelOf(state.range(0)));
}
BENCHMARK(BM_CountMojibake)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CountLineEnds(benchmark::State& state) {
  const Text& text = SampleNumber(state.range(0));
  for (auto _ : state) {
    LineEndCounter counter(false, false);
    counter.Add(text.ByteData(), static_cast<std::size_t>(text.ByteCount()));
    benchmark::DoNotOptimize(counter.Counts());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInput));
  state.SetLabel(LabelOf(state.range(0)));
}
BENCHMARK(BM_CountLineEnds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1 GiB of text with the index of its lines that the counts build.
struct IndexedText {
  std::shared_ptr<ContentRows> rows;
  HeldRows source;
  LineIndex index;
};

const IndexedText& IndexedGibibyte() {
  static const IndexedText indexed = [] {
    auto rows = std::make_shared<ContentRows>(bench::GibibyteOfText(), Encodings::UTF8(), kNames);
    IndexedText made{rows, HeldRows(rows), LineIndex(Encodings::UTF8(), false, kJobChunkRows)};
    for (RowIndex at = 0; at < rows->Count(); at += kJobChunkRows) {
      made.index.Add(*rows, std::min(rows->Count(), at + kJobChunkRows));
    }
    return made;
  }();
  return indexed;
}

// The line and column the window gives a row near the end of 1 GiB of text, once the counts have
// built the index: a count over at most one chunk of rows.
void BM_LineNearTheEnd(benchmark::State& state) {
  const IndexedText& text = IndexedGibibyte();
  // The last character's first byte: a chunk's worth of rows from the index's last mark.
  RowIndex row = text.rows->Count() - 1;
  while (text.rows->Tag(row)) --row;
  for (auto _ : state) benchmark::DoNotOptimize(text.index.At(text.source, row));
  state.SetLabel("row " + std::to_string(row));
}
BENCHMARK(BM_LineNearTheEnd)->Unit(benchmark::kMillisecond);

// Before the index is built, the window counts up from the start to a row 16 MiB in at most.
void BM_LineCountedUpTo16MiB(benchmark::State& state) {
  const IndexedText& text = IndexedGibibyte();
  RowIndex row = (RowIndex{16} << 20) - 1;
  while (text.rows->Tag(row)) --row;
  for (auto _ : state) {
    LineCounter counter(Encodings::UTF8(), false);
    benchmark::DoNotOptimize(counter.At(*text.rows, row));
  }
  state.SetLabel("row " + std::to_string(row));
}
BENCHMARK(BM_LineCountedUpTo16MiB)->Unit(benchmark::kMillisecond);

// Go to the last line of 1 GiB of text, once the counts have built the index: the chunk it
// starts in, then its first row by halving the rows of that chunk.
void BM_GoToTheLastLine(benchmark::State& state) {
  const IndexedText& text = IndexedGibibyte();
  const std::uint64_t last = text.index.Lines(text.source);
  for (auto _ : state) benchmark::DoNotOptimize(text.index.RowOfLine(text.source, last));
  state.SetLabel("line " + std::to_string(last));
}
BENCHMARK(BM_GoToTheLastLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
