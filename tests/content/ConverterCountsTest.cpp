// The counts of each kind in sets read through their converter against a plain tally of ICU's
// reading one character at a time from the start, whole, in ranges of any length, in slices as
// quillet-dump reads them, and a few kinds alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

#include "content/search/KindCounts.h"
#include "platform/text/CharsetCatalogue.h"
#include "platform/text/ConvertedUnits.h"
#include "tests/content/ConverterReference.h"
#include "tests/content/TalliesOfKinds.h"

namespace quillet {
namespace {

using testing::CountedInRanges;
using testing::CountedInSlices;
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

// Counted in ranges of any length up to `longest` rows, one after another, from rows made afresh
// each time as the window's count reads them.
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

    ExpectEqual(CountedInRanges(bytes, encoding, kNames, random, 70'000), expected,
                std::string(name) + " in ranges");

    ExpectEqual(CountedInSlices(bytes, encoding, kNames, random, 40'000), expected,
                std::string(name) + " in slices");

    for (const int kinds : {kInvalid | 0, kControl | kBidi, kNonAscii | kInvisible}) {
      KindCounts some;
      CountKinds(whole, 0, whole.Count(), static_cast<CharacterKinds>(kinds), some);
      ExpectEqual(some, Only(expected, static_cast<CharacterKinds>(kinds)),
                  std::string(name) + " kinds " + std::to_string(kinds));
    }
  }
}

// Every set without state, single-byte ones among them, many of which leave bytes without a
// character (A5 in ISO-8859-3, FF in windows-1253): its pieces read through the converter or a
// table of its bytes, each kind found by its own scan.
TEST(ConverterCounts, InEverySetWithoutStateAreThoseOfICUsReading) {
  std::mt19937 random(16684);
  int sets = 0;
  for (const CharsetInfo& info : CharsetCatalogue::All()) {
    const TextEncoding& encoding = CharsetCatalogue::EncodingOf(info);
    const TextEncoding::Kind kind = encoding.GetKind();
    const bool ofCharsets =
        kind == TextEncoding::Kind::SingleByte || kind == TextEncoding::Kind::Converter;
    // ICU's GSM 03.38 reads some pairs (1B 65, €) where it says it reads single bytes, which the
    // rows take it for, and ends its reading at a byte from 80 on without a word.
    if (!ofCharsets || encoding.Stateful() || info.name == "gsm-03.38-2009") continue;
    ++sets;
    const std::string bytes = Sample(encoding, random, 20'000);
    const ContentRows whole(Text::FromBytes(bytes, nullptr), encoding, kNames);
    const KindCounts expected = CountedOneByOne(testing::ReadOneByOne(bytes, encoding), whole);
    KindCounts counts;
    CountKinds(whole, 0, whole.Count(), counts);
    ExpectEqual(counts, expected, info.name);
    ExpectEqual(CountedInRanges(bytes, encoding, kNames, random, 5'000), expected,
                info.name + " in ranges");
    KindCounts invalid;
    CountKinds(whole, 0, whole.Count(), kInvalid, invalid);
    ExpectEqual(invalid, Only(expected, kInvalid), info.name + " invalid alone");
  }
  EXPECT_GT(sets, 100);
}

// A run read at once ends inside each byte of rare characters, invalid bytes and a character of
// two code points (EC B5 in ibm-16684, Japanese EBCDIC), and so does a range: the characters
// there are read whole, once.
TEST(ConverterCounts, AreThoseOfICUsReadingWhereReadsEndInsideCharacters) {
  for (const char* name : {"Shift_JIS", "GB18030", "Big5", "EUC-KR", "ibm-16684"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string rare = encoding.EncodeText("\xE6\x97\xA5\xEF\xBB\xBF\xE2\x80\xAE") +
                             "\xFF\x81\x01\xEC\xB5" + encoding.EncodeText("\xC2\xAD\xE8\xAA\x9E");
    const std::string filler = encoding.EncodeText("a");
    const std::string tail = encoding.EncodeText("\xE6\x9C\xAC and the end of the text\n");
    bool twoCodePoints = false;
    for (std::size_t p = 0; p <= rare.size() + 2; ++p) {
      const auto before = static_cast<std::size_t>(ConvertedUnits::kMostBytes) - p;
      std::string bytes;
      while (bytes.size() < before) bytes += filler;
      bytes.resize(before);
      bytes += rare + tail;
      const ContentRows whole(Text::FromBytes(bytes, nullptr), encoding, kNames);
      const std::vector<testing::Span> spans = testing::ReadOneByOne(bytes, encoding);
      twoCodePoints = twoCodePoints || std::any_of(spans.begin(), spans.end(),
                                                   [](const auto& s) { return s.second != 0; });
      const KindCounts expected = CountedOneByOne(spans, whole);
      const std::string where = std::string(name) + ", " + std::to_string(p) + " before the end";
      KindCounts counts;
      CountKinds(whole, 0, whole.Count(), counts);
      ExpectEqual(counts, expected, where);
      for (RowIndex split = std::ssize(bytes) - std::ssize(tail) - std::ssize(rare) - 2;
           split < std::ssize(bytes) - std::ssize(tail) + 2; ++split) {
        KindCounts ranged;
        for (const auto& [from, to] : {std::pair{RowIndex{0}, split}, {split, whole.Count()}}) {
          const ContentRows fresh(Text::FromBytes(bytes, nullptr), encoding, kNames);
          CountKinds(fresh, from, to, ranged);
        }
        ExpectEqual(ranged, expected, where + ", split at " + std::to_string(split));
      }
    }
    EXPECT_EQ(twoCodePoints, std::string(name) == "ibm-16684") << name;
  }
}

}  // namespace
}  // namespace quillet
