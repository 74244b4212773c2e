#include <gtest/gtest.h>

#include <thread>

#include "content/search/CountJob.h"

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
  for (const TextEncoding* encoding : {&Encodings::UTF8(), &Encodings::WindowsLatin1()}) {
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
