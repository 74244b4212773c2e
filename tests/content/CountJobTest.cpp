#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "content/search/CountJob.h"
#include "content/search/HalvedCount.h"
#include "content/search/KindTable.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/HeldBackRows.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

std::shared_ptr<const ContentRows> RowsOf(std::string bytes, const TextEncoding& encoding) {
  return std::make_shared<const ContentRows>(Text::FromBytes(bytes, nullptr), encoding, kNames);
}

void WaitFor(const CountJob& job) {
  while (!job.Done()) std::this_thread::yield();
}

// Text, then random bytes, dense with ill-formed sequences: the middle of many a range falls
// within a character.
std::string TextThenRandomBytes(std::size_t textBytes, std::size_t size) {
  std::string bytes;
  while (bytes.size() < textBytes) bytes += "abc\x80 \xE2\x80\x8B\x01 caf\xC3\xA9\n";
  std::mt19937 random(5);
  while (bytes.size() < size) bytes += static_cast<char>(random());
  return bytes + "\xEF\xBB\xBF";
}

const TextEncoding* const kCountedSets[] = {
    &Encodings::UTF8(), &Encodings::WindowsLatin1(), &Encodings::UTF16(),
    CharsetCatalogue::Find("Shift_JIS"), CharsetCatalogue::Find("ISO-2022-JP")};

void ExpectSameCounts(const KindCounts& counts, const KindCounts& expected,
                      const std::string& where) {
  for (const KindEntry& kind : kKindTable) {
    EXPECT_EQ(counts.*kind.tally, expected.*kind.tally) << where << ", " << kind.many;
  }
}

// Over several chunks, each counted in halves on two threads at once, the counts of one call over
// all the rows; in a set with state, on one thread.
TEST(CountJob, CountsAllTheRowsAsOneCallDoes) {
  const std::string bytes = TextThenRandomBytes(std::size_t{3} << 20, std::size_t{5} << 20);
  for (const TextEncoding* encoding : kCountedSets) {
    const auto rows = RowsOf(bytes, *encoding);
    KindCounts expected;
    CountKinds(*rows, 0, rows->Count(), expected);
    CountJob job(std::make_shared<HeldRows>(rows));
    WaitFor(job);
    EXPECT_FALSE(job.Stopped());
    EXPECT_EQ(job.Progress(), 1.0);
    ExpectSameCounts(job.Counts(), expected, encoding->InternetName());
  }
}

// Ranges counted in halves on two threads, of every kind or a few, add up to one count over them,
// after the counts of the rows before.
TEST(HalvedCount, AddsUpToOneCountInEverySet) {
  const std::string bytes = TextThenRandomBytes(std::size_t{1} << 20, std::size_t{3} << 20);
  const RowIndex edges[] = {0, 1'000'001, 2'500'003};
  for (const TextEncoding* encoding : kCountedSets) {
    const auto rows = RowsOf(bytes, *encoding);
    for (const CharacterKinds kinds : {kAllKinds, CharacterKinds(kInvalid | kControl)}) {
      KindCounts expected;
      CountKinds(*rows, 0, rows->Count(), kinds, expected);
      KindCounts counts;
      for (std::size_t i = 0; i < std::size(edges); ++i) {
        const RowIndex end = i + 1 < std::size(edges) ? edges[i + 1] : rows->Count();
        HalvedCount(*rows, edges[i], end, kinds).CountInto(counts);
      }
      ExpectSameCounts(
          counts, expected,
          encoding->InternetName() + " kinds " + std::to_string(static_cast<int>(kinds)));
    }
  }
}

using testing::HeldBackRows;

// Windows-1252 text read as UTF-8: the first stretch counted already tells the invalid
// characters and the set, long before a large file is counted; the end confirms it.
TEST(CountJob, TellsTheLikelySetBeforeTheCountsAreDone) {
  std::string bytes;
  while (bytes.size() < (std::size_t{3} << 20)) {
    bytes += "Le caf\xE9 est pr\xE8s de la for\xEAt, o\xF9 l'on d\xE9jeune \xE0 midi.\n";
  }
  const auto rows = std::make_shared<HeldBackRows>(RowsOf(bytes, Encodings::UTF8()));
  CountJob job(rows);
  CountJob::SoFar soFar;
  while ((soFar = job.CountedSoFar()).likely.empty()) std::this_thread::yield();
  EXPECT_FALSE(job.Done());
  EXPECT_GT(soFar.invalid, 0u);
  EXPECT_EQ(soFar.likely[0].name, "windows-1252");
  rows->LetGo();
  WaitFor(job);
  ASSERT_FALSE(job.Likely().empty());
  EXPECT_EQ(job.Likely()[0].name, "windows-1252");
  EXPECT_GT(job.Counts().invalid.characters, soFar.invalid);
}

TEST(CountJob, StopsWhenToldOrDestroyed) {
  const auto rows = std::make_shared<HeldRows>(
      RowsOf(std::string(std::size_t{16} << 20, 'a'), Encodings::UTF16()));
  CountJob job(rows);
  job.Stop();
  WaitFor(job);
  EXPECT_TRUE(job.Stopped());
  auto running = std::make_unique<CountJob>(rows);
  running.reset();
}

}  // namespace
}  // namespace quillet
