#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "content/ContinuationBits.h"

namespace quillet {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kSampleBytes = 64 << 20;

void AppendUTF8(Bytes& bytes, char32_t code) {
  if (code < 0x80) {
    bytes.push_back(code);
  } else if (code < 0x800) {
    bytes.insert(bytes.end(), {std::uint8_t(0xC0 | code >> 6), std::uint8_t(0x80 | (code & 63))});
  } else if (code < 0x10000) {
    bytes.insert(bytes.end(),
                 {std::uint8_t(0xE0 | code >> 12), std::uint8_t(0x80 | (code >> 6 & 63)),
                  std::uint8_t(0x80 | (code & 63))});
  } else {
    bytes.insert(bytes.end(),
                 {std::uint8_t(0xF0 | code >> 18), std::uint8_t(0x80 | (code >> 12 & 63)),
                  std::uint8_t(0x80 | (code >> 6 & 63)), std::uint8_t(0x80 | (code & 63))});
  }
}

// Words of one to nine letters from one script at a time, separated by spaces and line breaks.
Bytes Text(const std::vector<std::pair<char32_t, char32_t>>& scripts) {
  std::mt19937 random(42);
  std::uniform_int_distribution<std::size_t> pickScript(0, scripts.size() - 1);
  std::uniform_int_distribution<int> wordLength(1, 9);
  Bytes bytes;
  bytes.reserve(kSampleBytes + 64);
  while (bytes.size() < kSampleBytes) {
    const auto [first, last] = scripts[pickScript(random)];
    std::uniform_int_distribution<char32_t> letter(first, last);
    for (int i = wordLength(random); i > 0; --i) AppendUTF8(bytes, letter(random));
    bytes.push_back(random() % 12 == 0 ? '\n' : ' ');
  }
  bytes.resize(kSampleBytes);
  return bytes;
}

const Bytes& AsciiText() {
  static const Bytes text = Text({{U'a', U'z'}, {U'A', U'Z'}, {U'0', U'9'}});
  return text;
}

const Bytes& MultilingualText() {
  static const Bytes text = Text({{U'a', U'z'},                      // Latin
                                  {U'\u00C0', U'\u00FF'},            // accented Latin
                                  {U'\u03B1', U'\u03C9'},            // Greek
                                  {U'\u0430', U'\u044F'},            // Cyrillic
                                  {U'\u4E00', U'\u9FA5'},            // CJK
                                  {U'\U0001F600', U'\U0001F64F'}});  // emoji
  return text;
}

const Bytes& RandomBytes() {
  static const Bytes bytes = [] {
    std::mt19937_64 random(7);
    Bytes sample(kSampleBytes);
    for (std::size_t i = 0; i < sample.size(); i += 8) {
      const std::uint64_t word = random();
      for (int b = 0; b < 8; ++b) sample[i + b] = std::uint8_t(word >> (8 * b));
    }
    return sample;
  }();
  return bytes;
}

void RunUTF8(benchmark::State& state, const Bytes& bytes) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ContinuationBits::ForUTF8(bytes.data(), std::ssize(bytes)));
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}

void UTF8AsciiText(benchmark::State& state) { RunUTF8(state, AsciiText()); }
void UTF8MultilingualText(benchmark::State& state) { RunUTF8(state, MultilingualText()); }
void UTF8RandomBytes(benchmark::State& state) { RunUTF8(state, RandomBytes()); }

void UTF16RandomBytes(benchmark::State& state) {
  const Bytes& bytes = RandomBytes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ContinuationBits::ForUTF16(bytes.data(), std::ssize(bytes), false));
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}

BENCHMARK(UTF8AsciiText)->Unit(benchmark::kMillisecond);
BENCHMARK(UTF8MultilingualText)->Unit(benchmark::kMillisecond);
BENCHMARK(UTF8RandomBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(UTF16RandomBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
