// The counts of each kind in sets read through their converter against a plain tally of ICU's
// reading one character at a time from the start, whole, in ranges of any length, in slices as
// quillet-dump reads them, and a few kinds alone.
#include <gtest/gtest.h>

#include <random>

#include "content/search/KindCounts.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"
#include "tests/content/TalliesOfKinds.h"

namespace quillet {
namespace {

using testing::Only;

const SpaceNames kNames{"space", "non-breaking space"};

const char* const kSets[] = {"Shift_JIS", "GB18030", "Big5", "EUC-KR",      "IBM037",
                             "ibm-1390",  "HZ",      "GBK",  "ISO-2022-JP", "ibm-930"};

void ExpectEqual(const KindCounts& counts, const KindCounts& expected, const std::string& what) {
  const auto same = [&](const KindTally& tally, const KindTally& wanted, const char* kind) {
    EXPECT_EQ(tally.characters, wanted.characters) << kind << ", " << what;
    EXPECT_EQ(tally.first, wanted.first) << kind << ", " << what;
  };
  same(counts.invalid, expected.invalid, "invalid");
  same(counts.invisible, expected.invisible, "invisible");
  same(counts.controls, expected.controls, "controls");
  same(counts.nonAscii, expected.nonAscii, "non-ASCII");
  same(counts.byteOrderMarks, expected.byteOrderMarks, "byte-order marks");
  same(counts.bidi, expected.bidi, "bidi");
}

// Each character ICU read, tallied under its kinds. In a set with state, a character's bytes
// come after the shifts ICU read with it: where they start, the rows tell (the rows' tests check
// them against the same reading).
KindCounts CountedOneByOne(const std::vector<testing::Span>& spans, const ContentRows& whole) {
  KindCounts counts;
  for (const testing::Span& span : spans) {
    const RowIndex row = whole.CharacterAt(span.to - 1).first;
    const CharacterKinds kinds = KindsOf(span.codePoint, span.invalid, row == 0);
    const auto count = [row](KindTally& tally) {
      if (!tally.first) tally.first = row;
      ++tally.characters;
    };
    if (kinds & kNonAscii) count(counts.nonAscii);
    if (kinds & kInvalid) count(counts.invalid);
    if (kinds & kInvisible) count(counts.invisible);
    if (kinds & kControl) count(counts.controls);
    if (kinds & kByteOrderMark) count(counts.byteOrderMarks);
    if (kinds & kBidi) count(counts.bidi);
  }
  return counts;
}

// Real text with planted bytes, and now and then a control, a byte-order mark or a bidi control
// where the set has them.
std::string Sample(const TextEncoding& encoding, std::mt19937& random, std::size_t size) {
  std::string bytes = testing::TextIn(encoding, random, size);
  const std::string rare = encoding.EncodeText("\x01\xEF\xBB\xBF\xE2\x80\xAE\xC2\xAD");
  for (std::size_t at = random() % 900; at < bytes.size(); at += 1 + random() % 1800) {
    bytes.insert(at, rare);
  }
  return bytes;
}

TEST(ConverterCounts, AreThoseOfICUsReadingWholeInRangesInSlicesAndKindByKind) {
  std::mt19937 random(1390);
  for (const char* name : kSets) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string bytes = Sample(encoding, random, 200'000 + random() % 100'000);
    const ContentRows whole(Text::FromBytes(bytes, nullptr), encoding, kNames);
    const KindCounts expected = CountedOneByOne(testing::ReadOneByOne(bytes, encoding), whole);
    EXPECT_GT(expected.controls.characters, 0u) << name;

    KindCounts counts;
    CountKinds(whole, 0, whole.Count(), counts);
    ExpectEqual(counts, expected, name);

    // Ranges of any length, from rows made afresh each time as the window's count reads them.
    KindCounts ranged;
    for (RowIndex start = 0; start < whole.Count();) {
      const RowIndex end = start + 1 + random() % 70'000;
      const ContentRows fresh(Text::FromBytes(bytes, nullptr), encoding, kNames);
      CountKinds(fresh, start, end, ranged);
      start = end;
    }
    ExpectEqual(ranged, expected, std::string(name) + " in ranges");

    // Slices that go on where the one before stopped, as quillet-dump reads them.
    KindCounts sliced;
    std::optional<ReadingStart> start;
    for (std::int64_t base = 0;;) {
      const std::int64_t size = 8 + random() % 40'000;
      const bool reachesEnd = base + size >= std::ssize(bytes);
      const ContentRows rows(
          FileSlice{Text::FromBytes(std::string_view(bytes).substr(base, size), nullptr), base,
                    reachesEnd},
          encoding, kNames, std::move(start));
      CountKinds(rows, rows.FirstRow(), rows.Count(), sliced);
      if (reachesEnd) break;
      start = rows.ReadingStartBetween(rows.Count() - ContentRows::kLookBack, rows.Count());
      base = std::max(base, rows.Count() - ContentRows::kLookBack);
    }
    ExpectEqual(sliced, expected, std::string(name) + " in slices");

    for (const int kinds : {kInvalid | 0, kControl | kBidi, kNonAscii | kInvisible}) {
      KindCounts some;
      CountKinds(whole, 0, whole.Count(), static_cast<CharacterKinds>(kinds), some);
      ExpectEqual(some, Only(expected, static_cast<CharacterKinds>(kinds)),
                  std::string(name) + " kinds " + std::to_string(kinds));
    }
  }
}

}  // namespace
}  // namespace quillet
