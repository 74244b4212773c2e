#include <gtest/gtest.h>

#include <thread>

#include "content/search/CountJob.h"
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

// Over several chunks, the counts of one call over all the rows.
TEST(CountJob, CountsAllTheRowsAsOneCallDoes) {
  std::string bytes;
  while (bytes.size() < (std::size_t{5} << 20)) bytes += "abc\x80 \xE2\x80\x8B\x01 caf\xC3\xA9\n";
  bytes += "\xEF\xBB\xBF";
  // Shift_JIS: a set read through its converter, whose chunks are counted in halves at once.
  for (const TextEncoding* encoding :
       {&Encodings::UTF8(), &Encodings::WindowsLatin1(), CharsetCatalogue::Find("Shift_JIS")}) {
    const auto rows = RowsOf(bytes, *encoding);
    KindCounts expected;
    CountKinds(*rows, 0, rows->Count(), expected);
    CountJob job(std::make_shared<HeldRows>(rows));
    WaitFor(job);
    EXPECT_FALSE(job.Stopped());
    EXPECT_EQ(job.Progress(), 1.0);
    const KindCounts counts = job.Counts();
    EXPECT_EQ(counts.invalid, expected.invalid) << encoding->InternetName();
    EXPECT_EQ(counts.invisible, expected.invisible);
    EXPECT_EQ(counts.controls, expected.controls);
    EXPECT_EQ(counts.nonAscii, expected.nonAscii);
    EXPECT_EQ(counts.byteOrderMarks, expected.byteOrderMarks);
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
