// Opening a file: the bare read of its bytes, on a 1 GiB file of random bytes that sits in the
// page cache. Rows need nothing more: they are computed when shown.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "content/DocumentLoading.h"

namespace quillet {
namespace {

constexpr std::int64_t kFileBytes = std::int64_t{1} << 30;

const std::filesystem::path& SampleFile() {
  static const std::filesystem::path path = [] {
    const auto file = std::filesystem::temp_directory_path() /
                      ("quillet-open-bench-" + std::to_string(getpid()));
    std::ofstream out(file, std::ios::binary);
    std::mt19937_64 random(11);
    std::vector<std::uint64_t> chunk(1 << 17);
    for (std::int64_t written = 0; written < kFileBytes; written += chunk.size() * 8) {
      for (auto& word : chunk) word = random();
      out.write(reinterpret_cast<const char*>(chunk.data()), chunk.size() * 8);
    }
    std::atexit([] { std::filesystem::remove(SampleFile()); });
    return file;
  }();
  return path;
}

void BM_Read(benchmark::State& state) {
  const FolderItem file(SampleFile());
  for (auto _ : state) benchmark::DoNotOptimize(LoadDocument(file));
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillet
