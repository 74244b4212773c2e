// Finding in a 1 GiB file: the next character of a kind with the match at the very end, bytes and
// text, and the counts of every kind, all over bytes in memory.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>

#include "bench/Samples.h"
#include "content/search/CountJob.h"
#include "content/search/RowFinder.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};
constexpr std::size_t kGibibyte = std::size_t{1} << 30;

// What ends each sample: a control, a ZERO WIDTH SPACE and an invalid byte, one of each kind; in
// UTF-16 (low byte first), an unpaired high surrogate is the invalid one.
const std::string kEnd = "\x01\xE2\x80\x8B\x80";
const std::string kEndLowByteFirst("\x01\x00\x0B\x20\x00\xD8", 6);

// The multilingual mix in UTF-16, low byte first after an FF FE mark or high byte first without
// one, 1 GiB with kEndLowByteFirst (its bytes swapped where high byte first) at the end.
const Text& UTF16Sample(bool bigEndian) {
  static const std::string lowByteFirst = [] {
    std::string text = Encodings::UTF16().EncodeText(bench::MultilingualText(kGibibyte));
    text.resize(kGibibyte - 2 - kEndLowByteFirst.size());
    // A pair the size limit cut in two would be found first.
    if ((static_cast<std::uint8_t>(text.back()) & 0xFC) == 0xD8)
      text.replace(text.size() - 2, 2, " ");
    return text + kEndLowByteFirst;
  }();
  static const Text lowFirst = Text::FromBytes("\xFF\xFE" + lowByteFirst, nullptr);
  static const Text highFirst = [] {
    std::string bytes = lowByteFirst;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    return Text::FromBytes(bytes, nullptr);
  }();
  return bigEndian ? highFirst : lowFirst;
}

// 1 GiB of English text without line ends or tabs (ASCII of no kind at all), or of the
// multilingual mix, each ending with kEnd; then the mix in UTF-16, low byte first and high byte
// first; then random bytes (for the counts alone: any kind is found at once).
const Text& SampleNumber(std::int64_t number) {
  if (number == 4) return bench::GibibyteOfRandomBytes();
  if (number >= 2) return UTF16Sample(number == 3);
  static const Text ascii = [] {
    std::string text;
    text.reserve(kGibibyte);
    while (text.size() < kGibibyte) text += "The quick brown fox jumps over the lazy dog. ";
    text.resize(kGibibyte - kEnd.size());
    return Text::FromBytes(text + kEnd, nullptr);
  }();
  static const Text multilingual = [] {
    std::string text = bench::MultilingualText(kGibibyte - kEnd.size());
    // A character the size limit cut in two would be found first.
    while ((text.back() & 0xC0) == 0x80 || static_cast<unsigned char>(text.back()) >= 0xC0) {
      text.back() = ' ';
    }
    return Text::FromBytes(text + kEnd, nullptr);
  }();
  return number == 0 ? ascii : multilingual;
}

const char* const kSampleNames[] = {"1 GiB ASCII", "1 GiB multilingual UTF-8",
                                    "1 GiB multilingual UTF-16LE", "1 GiB multilingual UTF-16BE",
                                    "1 GiB random bytes in UTF-8"};

const TextEncoding& EncodingOf(std::int64_t sample) {
  return sample == 2 || sample == 3 ? Encodings::UTF16() : Encodings::UTF8();
}

void BM_NextOfKind(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), EncodingOf(state.range(0)), kNames);
  const auto endSize = RowCount((state.range(0) >= 2 ? kEndLowByteFirst : kEnd).size());
  const auto kind = static_cast<CharacterKinds>(state.range(1));
  const RowFinder finder(rows, {kind, "", std::nullopt});
  for (auto _ : state) {
    const FindResult found = finder.Forward(0, rows.Count());
    if (!found.match || found.match->first < rows.Count() - endSize) {
      state.SkipWithError("found too early");
    }
    benchmark::DoNotOptimize(found);
  }
  const char* kindName = kind == kInvalid     ? "invalid"
                         : kind == kInvisible ? "invisible"
                                              : "control";
  state.SetLabel(std::string(kSampleNames[state.range(0)]) + ", next " + kindName);
  state.SetBytesProcessed(state.iterations() * rows.Count());
}
BENCHMARK(BM_NextOfKind)
    ->Args({0, kInvalid})
    ->Args({0, kInvisible})
    ->Args({0, kControl})
    ->Args({1, kInvalid})
    ->Args({1, kInvisible})
    ->ArgsProduct({{2, 3}, {kInvalid, kInvisible}})
    ->Unit(benchmark::kMillisecond);

// The last match going backwards: the first bytes of the file are the kind looked for (invalid
// ones; in UTF-16, no invisible character is before the end).
void BM_PreviousOfKind(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), EncodingOf(state.range(0)), kNames);
  const auto kind = static_cast<CharacterKinds>(state.range(1));
  const RowFinder finder(rows, {kind, "", std::nullopt});
  const auto endSize = RowCount((state.range(0) >= 2 ? kEndLowByteFirst : kEnd).size());
  for (auto _ : state) benchmark::DoNotOptimize(finder.Backward(rows.Count() - endSize, 0));
  state.SetLabel(std::string(kSampleNames[state.range(0)]) + ", previous " +
                 (kind == kInvalid ? "invalid" : "invisible") + ", none");
  state.SetBytesProcessed(state.iterations() * rows.Count());
}
BENCHMARK(BM_PreviousOfKind)
    ->ArgsProduct({{0, 1, 2, 3}, {kInvalid}})
    ->ArgsProduct({{2, 3}, {kInvisible}})
    ->Unit(benchmark::kMillisecond);

// Bytes and text that are nowhere in the sample, so the search goes through all of it.
void BM_FindBytes(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), Encodings::UTF8(), kNames);
  const std::string needles[] = {"\xEF\xBB\xBF", "zebra", "\xC3\xA9t\xC3\xA9", "\x80\x80"};
  const std::string& needle = needles[state.range(1)];
  const RowFinder finder(rows, {0, needle, std::nullopt});
  for (auto _ : state) benchmark::DoNotOptimize(finder.Forward(0, rows.Count()));
  state.SetLabel(std::string(kSampleNames[state.range(0)]) + ", bytes " +
                 std::to_string(state.range(1)));
  state.SetBytesProcessed(state.iterations() * rows.Count());
}
BENCHMARK(BM_FindBytes)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// The same text whatever its case: each way its first character may be written is looked for as
// bytes, and what is found read as characters.
void BM_FindTextAnyCase(benchmark::State& state) {
  const ContentRows rows(SampleNumber(state.range(0)), Encodings::UTF8(), kNames);
  const char* texts[] = {"zebra", "\xC3\xA9t\xC3\xA9"};
  FindTarget target;
  target.foldedText = *FoldedTextOf(texts[state.range(1)]);
  const RowFinder finder(rows, target);
  for (auto _ : state) benchmark::DoNotOptimize(finder.Forward(0, rows.Count()));
  state.SetLabel(std::string(kSampleNames[state.range(0)]) + ", text " +
                 std::to_string(state.range(1)) + " any case");
  state.SetBytesProcessed(state.iterations() * rows.Count());
}
BENCHMARK(BM_FindTextAnyCase)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_FindCodePoint(benchmark::State& state) {
  const ContentRows rows(SampleNumber(1), Encodings::UTF8(), kNames);
  const RowFinder finder(rows, {0, "", U'\u200D'});
  for (auto _ : state) benchmark::DoNotOptimize(finder.Forward(0, rows.Count()));
  state.SetLabel("1 GiB multilingual UTF-8, U+200D");
  state.SetBytesProcessed(state.iterations() * rows.Count());
}
BENCHMARK(BM_FindCodePoint)->Unit(benchmark::kMillisecond);

// The counts of every kind, as the window has them made once a file is read.
void BM_CountJob(benchmark::State& state) {
  const auto rows = std::make_shared<const ContentRows>(SampleNumber(state.range(0)),
                                                        EncodingOf(state.range(0)), kNames);
  const auto held = std::make_shared<HeldRows>(rows);
  for (auto _ : state) {
    CountJob job(held);
    while (!job.Done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    benchmark::DoNotOptimize(job.Counts());
  }
  state.SetLabel(std::string(kSampleNames[state.range(0)]) + ", counts of all kinds");
  state.SetBytesProcessed(state.iterations() * rows->Count());
}
BENCHMARK(BM_CountJob)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1 GiB of Windows-1252 text read as UTF-8: accented letters on every line, or on one line in
// 4,096 (a CSV whose few names with accents come late).
const Text& WindowsLatin1Text(std::int64_t sparse) {
  static const std::array<Text, 2> texts = [] {
    const std::string accented = "Le caf\xE9 est pr\xE8s de la for\xEAt, o\xF9 l'on d\xE9jeune.\n";
    const std::string plain = "The quick brown fox jumps over the lazy dog, again and again.\n";
    std::string dense;
    std::string sparse;
    dense.reserve(kGibibyte);
    sparse.reserve(kGibibyte);
    while (dense.size() < kGibibyte) dense += accented;
    for (std::size_t line = 0; sparse.size() < kGibibyte; ++line) {
      sparse += line % 4096 == 4095 ? accented : plain;
    }
    return std::array<Text, 2>{Text::FromBytes(dense, nullptr), Text::FromBytes(sparse, nullptr)};
  }();
  return texts[sparse];
}

// From the start of the counts to the hint of the set the bytes are likely in.
void BM_LikelySetTold(benchmark::State& state) {
  const auto rows = std::make_shared<const ContentRows>(WindowsLatin1Text(state.range(0)),
                                                        Encodings::UTF8(), kNames);
  const auto held = std::make_shared<HeldRows>(rows);
  for (auto _ : state) {
    CountJob job(held);
    CountJob::SoFar soFar;
    while ((soFar = job.CountedSoFar()).likely.empty() && !job.Done()) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (job.Likely().empty() && soFar.likely.empty()) state.SkipWithError("no likely set");
  }
  state.SetLabel(state.range(0) == 0 ? "1 GiB Windows-1252, accents on every line"
                                     : "1 GiB Windows-1252, accents on one line in 4,096");
}
BENCHMARK(BM_LikelySetTold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillet
