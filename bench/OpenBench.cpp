// Opening a file: the bare read of its bytes and the window's read, on a 1 GiB file of random
// bytes that sits in the page cache; rows need nothing more, as they are computed when shown.
// Each runs twice: "warm", in memory the program freed a moment ago, and "cold", in memory
// the system has not touched for a few seconds (on virtual machines such memory goes back to
// the host, and taking it again costs more). The counter resident_over_file is the resident
// memory beyond the file's size once it is loaded.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/loading/DocumentLoading.h"
#include "content/loading/DocumentRead.h"
#include "content/loading/FileRowSource.h"
#include "content/loading/OpenedDocument.h"
#include "content/search/CountJob.h"
#include "content/search/FindJob.h"

namespace quillet {
namespace {

constexpr std::int64_t kFileBytes = std::int64_t{1} << 30;
constexpr double kMiB = 1 << 20;

const std::filesystem::path& SampleFile() {
  static const std::filesystem::path path = [] {
    const auto file =
        std::filesystem::temp_directory_path() / ("quillet-open-bench-" + std::to_string(getpid()));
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

double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
  }
  return 0;
}

// Runs `open` once per iteration, timed up to its first screen; the opened file is freed
// untimed, and for a cold run the memory is then left alone for a while.
template <class Open>
void Opening(benchmark::State& state, Open open) {
  const bool cold = state.range(0) != 0;
  SampleFile();
  double overFile = 0;
  for (auto _ : state) {
    const double before = ResidentBytes();
    auto opened = open();
    benchmark::DoNotOptimize(opened);
    state.PauseTiming();
    overFile = std::max(overFile, ResidentBytes() - before - kFileBytes);
    opened = {};
    if (cold) std::this_thread::sleep_for(std::chrono::seconds(4));
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kFileBytes);
  state.counters["resident_over_file_MiB"] = overFile / kMiB;
}

// What any program pays at the least: one read of the whole file into memory of its own.
void BM_BareRead(benchmark::State& state) {
  Opening(state, [] {
    const int descriptor = ::open(SampleFile().c_str(), O_RDONLY);
    void* block =
        ::mmap(nullptr, kFileBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    for (std::int64_t done = 0; done < kFileBytes;) {
      const ssize_t got = ::read(descriptor, static_cast<char*>(block) + done, kFileBytes - done);
      if (got <= 0) break;
      done += got;
    }
    ::close(descriptor);
    return std::shared_ptr<void>(block, [](void* b) { ::munmap(b, kFileBytes); });
  });
}

void BM_Read(benchmark::State& state) {
  const FolderItem file(SampleFile());
  Opening(state, [&] { return LoadDocument(file); });
}

// Drops the file's pages from the page cache, written to the disk first.
void Evict(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY);
  ::fdatasync(descriptor);
  ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
  ::close(descriptor);
}

template <class Read>
void FromDisk(benchmark::State& state, Read read) {
  SampleFile();
  for (auto _ : state) {
    state.PauseTiming();
    Evict(SampleFile());
    state.ResumeTiming();
    read();
  }
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_CatFromDisk(benchmark::State& state) {
  FromDisk(state, [] {
    const int descriptor = ::open(SampleFile().c_str(), O_RDONLY);
    std::vector<char> buffer(128 << 10);
    while (::read(descriptor, buffer.data(), buffer.size()) > 0) {
    }
    ::close(descriptor);
  });
}

void BM_WindowReadFromDisk(benchmark::State& state) {
  const FolderItem file(SampleFile());
  FromDisk(state, [&] {
    const DocumentRead read(file);
    while (!read.Finished(std::chrono::milliseconds(5))) {
    }
    benchmark::DoNotOptimize(read.Result());
  });
}

// A file far larger than the memory, read where it is needed: from the opening to its first
// block in memory (what the first screen waits for), then from asking for its last row to that
// row's block (what End waits for). The file is sparse, so the disk plays no part.
void BM_DemandFirstBlockAndEnd(benchmark::State& state) {
  constexpr std::int64_t kHuge = std::int64_t{64} << 30;
  const auto path =
      std::filesystem::temp_directory_path() / ("quillet-demand-bench-" + std::to_string(getpid()));
  std::ofstream(path).close();
  std::filesystem::resize_file(path, kHuge);
  // Milliseconds from `since` until the block of `position` is in.
  const auto waitFor = [](BlockCache& cache, std::int64_t position, auto since) {
    while (cache.Find(position) == nullptr)
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
  };
  double first = 0, end = 0;
  for (auto _ : state) {
    const auto opening = std::chrono::steady_clock::now();
    const OpenedDocument opened = OpenDocument(FolderItem(path));
    if (opened.demand == nullptr) {
      state.SkipWithError("the file fits in memory here");
      break;
    }
    first += waitFor(*opened.demand, 0, opening);
    end += waitFor(*opened.demand, kHuge - 1, std::chrono::steady_clock::now());
  }
  std::filesystem::remove(path);
  state.counters["first_block_ms"] = benchmark::Counter(first, benchmark::Counter::kAvgIterations);
  state.counters["end_ms"] = benchmark::Counter(end, benchmark::Counter::kAvgIterations);
}

// What the first screen waits for when the file is not in the page cache: the opening, and the
// first block of the read.
void BM_FirstBlockFromDisk(benchmark::State& state) {
  const FolderItem file(SampleFile());
  FromDisk(state, [&] {
    OpenedDocument opened = OpenDocument(file);
    while (!opened.read->Arrived()->Holds(0, ArrivedBlocks::kBlock)) {
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
}

// What reading a file where it is needed costs against reading it whole, on 1 GiB of ASCII
// text in the page cache that ends with an invalid byte (range 0: whole, 1: as needed): the
// first screen (the first block in memory), End (the last block, asked for right away), the
// next invalid character found from the start (a find through the whole file), and the counts
// of every kind. Each from the opening, but End, which is from the first screen on.
void BM_WholeOrAsNeeded(benchmark::State& state) {
  const bool asNeeded = state.range(0) != 0;
  const auto path =
      std::filesystem::temp_directory_path() / ("quillet-whole-bench-" + std::to_string(getpid()));
  {
    std::ofstream out(path, std::ios::binary);
    const std::string line(1 << 20, 'a');
    for (std::int64_t written = 0; written < kFileBytes - (1 << 20); written += 1 << 20)
      out << line;
    out << std::string((1 << 20) - 1, 'a') << '\x80';
  }
  const SpaceNames names{"space", "non-breaking space"};
  const auto since = [](auto start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  const auto wait = [](auto done) {
    while (!done()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  };
  double first = 0, end = 0, find = 0, counts = 0;
  for (auto _ : state) {
    const auto opening = std::chrono::steady_clock::now();
    OpenedDocument opened =
        asNeeded
            ? ReadAsNeeded(std::make_shared<const DemandFile>(BinaryStream::Open(FolderItem(path))))
            : OpenDocument(FolderItem(path));
    if (!asNeeded && opened.read == nullptr) {
      state.SkipWithError("the file takes more than a quarter of the memory here");
      break;
    }
    std::shared_ptr<const RowSource> rows;
    if (asNeeded) {
      BlockCache& cache = *opened.demand;
      wait([&] { return cache.Find(0) != nullptr; });
      first += since(opening);
      const auto asked = std::chrono::steady_clock::now();
      wait([&] { return cache.Find(kFileBytes - 1) != nullptr; });
      end += since(asked);
      rows = std::make_shared<FileRowSource>(cache.File(), Encodings::UTF8(), names, false);
    } else {
      DocumentRead& read = *opened.read;
      wait([&] { return read.Arrived()->Holds(0, ArrivedBlocks::kBlock); });
      first += since(opening);
      const auto asked = std::chrono::steady_clock::now();
      read.ReadFirst(kFileBytes - 512);
      wait([&] { return read.Arrived()->Holds(kFileBytes - 512, kFileBytes); });
      end += since(asked);
      wait([&] { return read.Finished(); });
      rows = std::make_shared<HeldRows>(
          std::make_shared<const ContentRows>(read.Result(), Encodings::UTF8(), names));
    }
    const FindJob found(rows, FindTarget{kInvalid, {}, {}}, 0, FindDirection::kForward);
    wait([&] { return found.Done(); });
    find += since(opening);
    if (found.Outcome().match->first != kFileBytes - 1) state.SkipWithError("found elsewhere");
    const auto counting = std::chrono::steady_clock::now();
    const CountJob count(rows);
    wait([&] { return count.Done(); });
    counts += since(counting);
  }
  std::filesystem::remove(path);
  state.SetLabel(asNeeded ? "read as needed" : "read whole");
  using benchmark::Counter;
  state.counters["first_screen_ms"] = Counter(first, Counter::kAvgIterations);
  state.counters["end_ms"] = Counter(end, Counter::kAvgIterations);
  state.counters["find_invalid_ms"] = Counter(find, Counter::kAvgIterations);
  state.counters["counts_ms"] = Counter(counts, Counter::kAvgIterations);
}

void FromDiskRuns(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void WarmAndCold(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("cold")->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond);
  benchmark->UseRealTime();
}

BENCHMARK(BM_BareRead)->Apply(WarmAndCold);
BENCHMARK(BM_Read)->Apply(WarmAndCold);
BENCHMARK(BM_CatFromDisk)->Apply(FromDiskRuns);
BENCHMARK(BM_WindowReadFromDisk)->Apply(FromDiskRuns);
BENCHMARK(BM_FirstBlockFromDisk)->Apply(FromDiskRuns);
BENCHMARK(BM_WholeOrAsNeeded)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DemandFirstBlockAndEnd)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillet
