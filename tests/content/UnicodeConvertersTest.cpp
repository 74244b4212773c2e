// UTF-16 and UTF-32 read through ICU's converters, in a stated byte order or in the one a mark at
// the file's start sets: rows, counts and finds from anywhere in the file, in memory or read
// where needed, against ICU's reading of the whole file from its start one character at a time.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>

#include "content/loading/FileRowSource.h"
#include "content/search/CountJob.h"
#include "content/search/FindJob.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::CountedInRanges;
using testing::CountedInSlices;
using testing::ReadOneByOne;
using testing::Span;

const SpaceNames kNames{"space", "non-breaking space"};

struct Case {
  const char* set;
  const char* textIn;  // the set in the byte order the text is written in
  std::string_view mark;
  std::string_view otherMark;  // planted here and there in the text
  // Long enough for places kept on the way (about every megabyte) and rows read past them.
  bool longWay = false;
};

const Case kCases[] = {
    {"UTF-32BE", "UTF-32BE", "", {"\xFF\xFE\x00\x00", 4}, true},
    {"UTF-32LE", "UTF-32LE", "", {"\x00\x00\xFE\xFF", 4}},
    {"UTF-32", "UTF-32BE", {"\x00\x00\xFE\xFF", 4}, {"\xFF\xFE\x00\x00", 4}},
    {"UTF-32", "UTF-32LE", {"\xFF\xFE\x00\x00", 4}, {"\x00\x00\xFE\xFF", 4}, true},
    {"UTF-32", "UTF-32BE", "", {"\xFF\xFE\x00\x00", 4}},
    {"UTF-16,version=1", "UTF-16LE", "\xFF\xFE", "\xFE\xFF", true},
    {"UTF-16,version=1", "UTF-16BE", "", "\xFF\xFE"},
    {"UTF-16,version=2", "UTF-16LE", "\xFF\xFE", "\xFE\xFF"},
    {"UnicodeLittle", "UTF-16LE", "\xFF\xFE", "\xFE\xFF"},
    {"UTF-16BE", "UTF-16BE", "", "\xFF\xFE"},
};

std::string Named(const Case& c) {
  return std::string(c.set) + (c.mark.empty() ? " without a mark" : " after a mark") + " in " +
         c.textIn;
}

// Real text after the case's mark, with planted now and then: a value past U+10FFFF or a lone
// surrogate, the other order's mark, and a stray byte or two that the same number of bytes a
// little later brings back in step with the characters.
std::string Sample(const Case& c, std::mt19937& random, std::size_t size) {
  const TextEncoding& order = *CharsetCatalogue::Find(c.textIn);
  std::string bytes = testing::TextIn(order, random, size, false);
  const std::size_t unit = std::string(c.textIn).starts_with("UTF-32") ? 4 : 2;
  const bool bigEndian = std::string(c.textIn).ends_with("BE");
  const auto inOrder = [&](std::uint32_t value) {
    std::string out(unit, '\0');
    for (std::size_t i = 0; i < unit; ++i) {
      out[bigEndian ? unit - 1 - i : i] = static_cast<char>(value >> (8 * i));
    }
    return out;
  };
  std::size_t inStep = 0;
  for (std::size_t at = random() % 300; at + unit < bytes.size(); at += 1 + random() % 500) {
    at -= at % unit;
    switch (random() % 4) {
      case 0:
        bytes.replace(at, unit, inOrder(unit == 4 ? 0x110000 + random() % 0xFFEEFFFF : 0xDC00));
        break;
      case 1:
        bytes.replace(at, unit, inOrder(0xD800 + random() % 0x800));
        break;
      case 2:
        bytes.insert(at, c.otherMark);
        break;
      default:
        const std::size_t stray = inStep > 0 ? unit - inStep : 1 + random() % (unit - 1);
        for (std::size_t i = 0; i < stray; ++i) bytes.insert(at, 1, static_cast<char>(random()));
        inStep = (inStep + stray) % unit;
    }
  }
  return std::string(c.mark) + bytes;
}

void ExpectSame(const CharacterSpan& character, const CharacterSpan& expected,
                const std::string& where) {
  EXPECT_EQ(character.first, expected.first) << where;
  EXPECT_EQ(character.length, expected.length) << where;
  EXPECT_EQ(character.codePoint, expected.codePoint) << where;
  EXPECT_EQ(character.invalid, expected.invalid) << where;
}

// Rows in order, from random places with rows made afresh, and after a long way read in one go
// (places kept every megabyte, stretches of the converter's own reads).
TEST(UnicodeConverters, RowsAreICUsReadingFromTheStartWhereverReadingStarts) {
  std::mt19937 random(32);
  for (const Case& c : kCases) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(c.set);
    const std::string bytes = Sample(c, random, c.longWay ? 3 << 19 : 100'000);
    const std::vector<Span> spans = ReadOneByOne(bytes, encoding);
    const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, kNames);
    testing::ExpectRowsAsRead(rows, spans, Named(c));
    const ContentRows jumped(Text::FromBytes(bytes, nullptr), encoding, kNames);
    const RowCount whole = rows.Count();
    for (const RowIndex row : {RowIndex{(1 << 20) + 3} % whole, whole - 1}) {
      ExpectSame(jumped.CharacterAt(row), rows.CharacterAt(row),
                 Named(c) + " row " + std::to_string(row));
    }
    for (int i = 0; i < 8; ++i) {
      const ContentRows fresh(Text::FromBytes(bytes, nullptr), encoding, kNames);
      const RowIndex row = random() % bytes.size();
      ExpectSame(fresh.CharacterAt(row), rows.CharacterAt(row),
                 Named(c) + " row " + std::to_string(row));
    }
  }
}

// The invalid characters and those of each kind ICU read.
KindCounts CountedOneByOne(const std::vector<Span>& spans, const ContentRows& whole) {
  KindCounts counts;
  for (const Span& span : spans) {
    const RowIndex row = whole.CharacterAt(span.to - 1).first;
    const CharacterKinds kinds = KindsOf(span.codePoint, span.invalid, row == 0);
    for (const auto& [kind, tally] : {std::pair{kInvalid, &counts.invalid},
                                      {kNonAscii, &counts.nonAscii},
                                      {kInvisible, &counts.invisible},
                                      {kControl, &counts.controls},
                                      {kByteOrderMark, &counts.byteOrderMarks},
                                      {kBidi, &counts.bidi}}) {
      if (kinds & kind) tally->Add(row);
    }
  }
  return counts;
}

void ExpectEqual(const KindCounts& counts, const KindCounts& expected, const std::string& what) {
  EXPECT_EQ(counts.invalid, expected.invalid) << what;
  EXPECT_EQ(counts.nonAscii, expected.nonAscii) << what;
  EXPECT_EQ(counts.invisible, expected.invisible) << what;
  EXPECT_EQ(counts.controls, expected.controls) << what;
  EXPECT_EQ(counts.byteOrderMarks, expected.byteOrderMarks) << what;
  EXPECT_EQ(counts.bidi, expected.bidi) << what;
}

template <class Job>
void WaitFor(const Job& job) {
  while (!job.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Counted whole, in ranges from rows made afresh, in slices as quillet-dump reads them, and by the
// window's count over the file in memory and read where needed; and a find from the middle of the
// file read where needed finds what it finds in the whole file.
TEST(UnicodeConverters, CountsAndFindsAreThoseOfICUsReadingFromTheStart) {
  const testing::TempFolder folder;
  std::mt19937 random(33);
  for (const Case& c : kCases) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(c.set);
    const std::string bytes = Sample(c, random, 300'000 + random() % 1000);
    const auto whole =
        std::make_shared<const ContentRows>(Text::FromBytes(bytes, nullptr), encoding, kNames);
    const KindCounts expected = CountedOneByOne(ReadOneByOne(bytes, encoding), *whole);
    EXPECT_GT(expected.invalid.characters, 0u) << Named(c);

    KindCounts counts;
    CountKinds(*whole, 0, whole->Count(), counts);
    ExpectEqual(counts, expected, Named(c));

    ExpectEqual(CountedInRanges(bytes, encoding, kNames, random, 70'000), expected,
                Named(c) + " in ranges");
    ExpectEqual(CountedInSlices(bytes, encoding, kNames, random, 60'000), expected,
                Named(c) + " in slices");

    const auto held = std::make_shared<HeldRows>(whole);
    const auto path = folder.Write("text", bytes);
    const auto onDemand = std::make_shared<FileRowSource>(
        std::make_shared<const DemandFile>(BinaryStream::Open(FolderItem(path))), encoding, kNames,
        false);
    for (const std::shared_ptr<const RowSource>& source :
         std::initializer_list<std::shared_ptr<const RowSource>>{held, onDemand}) {
      CountJob job(source);
      WaitFor(job);
      ExpectEqual(job.Counts(), expected, Named(c) + " by the window's count");
    }
    FindTarget invalid;
    invalid.kinds = kInvalid;
    const RowIndex middle = whole->Count() / 2;
    for (const FindDirection direction : {FindDirection::kForward, FindDirection::kBackward}) {
      FindJob inMemory(held, invalid, middle, direction);
      FindJob readWhereNeeded(onDemand, invalid, middle, direction);
      WaitFor(inMemory);
      WaitFor(readWhereNeeded);
      EXPECT_EQ(readWhereNeeded.Outcome().match, inMemory.Outcome().match) << Named(c);
    }
  }
}

}  // namespace
}  // namespace quillet
