/*
 * Builds the reference readings that the row tests check against. ICU converters are opened and
 * closed through a unique_ptr with a custom deleter. ReadOneByOne turns bytes into spans, one
 * character or unreadable piece at a time, and ExpectRowsAsRead checks ContentRows against those
 * spans. The two count helpers run CountKinds over random ranges or over chained slices. TextIn
 * produces the encoded bytes they all read.
 */
#include "tests/content/ConverterReference.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace quillet::testing {
namespace {

// The deleter lets Converter close the ICU converter with ucnv_close when the unique_ptr is
// destroyed.
struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter Open(const TextEncoding& encoding) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(encoding.ConverterName().c_str(), &status));
  // A failed open is recorded as a non-fatal test failure naming the set, and the converter is
  // still returned.
  EXPECT_TRUE(U_SUCCESS(status)) << encoding.InternetName();
  return converter;
}

// Where the character ICU reads next from `source` starts: the offset of its first code point, as
// a copy of the converter in its state there reads it; `source` where ICU tells none (bytes the
// converter held from before, or no character).
const char* FirstByteOfNext(UConverter* converter, const char* source, const char* end) {
  UErrorCode status = U_ZERO_ERROR;
  // Reads from a clone so the look-ahead leaves the real converter's state untouched for the
  // ucnv_getNextUChar call that follows.
  const Converter copy(ucnv_clone(converter, &status));
  UChar units[4];
  int32_t offsets[4];
  UChar* target = units;
  const char* from = source;
  ucnv_toUnicode(copy.get(), &target, units + 4, &from, end, offsets, false, &status);
  // offsets[0] is the source offset of the first unit written. For example, ISO-2022-JP bytes "ESC
  // $ B 0 B" give offset 3, so the character starts three bytes past `source`.
  return target > units && offsets[0] > 0 ? source + offsets[0] : source;
}

}  // namespace

std::vector<Span> ReadOneByOne(const std::string& bytes, const TextEncoding& encoding) {
  const Converter converter = Open(encoding);
  UErrorCode status = U_ZERO_ERROR;
  // With the STOP callback, each unreadable piece comes back as a failure status rather than a
  // substitute, so the loop can record it as an invalid span.
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::vector<Span> spans;
  const char* begin = bytes.data();
  const char* end = begin + bytes.size();
  for (const char* source = begin; source < end;) {
    const char* before = source;
    // Only sets with state can have bytes before a character that make none, so only they need the
    // look-ahead.
    const char* first =
        encoding.Stateful() ? FirstByteOfNext(converter.get(), source, end) : source;
    status = U_ZERO_ERROR;
    const UChar32 codePoint = ucnv_getNextUChar(converter.get(), &source, end, &status);
    const std::int64_t from = before - begin;
    const std::int64_t to = source - begin;
    if (status == U_INDEX_OUTOFBOUNDS_ERROR) break;  // only bytes that make no character left
    if (U_FAILURE(status)) {
      // Bits left over at the end of UTF-7's base64 that are not zero come as a piece of no
      // bytes: they lie in the last byte of the character before, which the rows give them.
      if (to == from && !spans.empty() && spans.back().to - spans.back().from > 1) {
        // Example: a previous span [5,9) shrinks to [5,8), and the invalid piece becomes [8,9).
        --spans.back().to;
        spans.push_back({spans.back().to, to, 0xFFFD, 0, true, spans.back().to});
        continue;
      }
      spans.push_back({from, to, 0xFFFD, 0, true, from});
      continue;
    }
    // A successful read that takes no bytes yields another code point from the previous span's
    // bytes, so it is stored there as `second`.
    if (to == from && !spans.empty()) {
      spans.back().second = static_cast<char32_t>(codePoint);  // a second code point
      continue;
    }
    spans.push_back({from, to, static_cast<char32_t>(codePoint), 0, false, first - begin});
  }
  return spans;
}

void ExpectRowsAsRead(const ContentRows& rows, const std::vector<Span>& spans,
                      const std::string& where) {
  ExpectRowsAsRead(rows, spans, where, rows.FirstRow(), rows.Count());
}

void ExpectRowsAsRead(const ContentRows& rows, const std::vector<Span>& spans,
                      const std::string& where, RowIndex first, RowIndex end) {
  // Limits the check to rows that are held and inside the requested range.
  first = std::max(first, rows.FirstRow());
  end = std::min(end, rows.Count());
  for (const Span& span : spans) {
    if (span.to <= first || span.from >= end) continue;
    const std::int64_t from = std::max(span.from, first);
    // The span's last row held: past the last held row, a character still has its bytes.
    const std::int64_t lastHeld = std::min(span.to, end) - 1;
    const CharacterSpan last = rows.CharacterAt(lastHeld);
    // A row without a code point before the span's true end means the character's bytes lie beyond
    // the held rows, so there is nothing to compare.
    if (last.codePoint == kNoCodePoint && lastHeld < span.to - 1) continue;
    ASSERT_EQ(last.first + last.length, span.to) << where << " span at " << span.from;
    EXPECT_EQ(last.codePoint, span.codePoint) << where << " span at " << span.from;
    EXPECT_EQ(last.invalid, span.invalid) << where << " span at " << span.from;
    const bool shiftsBefore = rows.Encoding().Stateful();
    if (!shiftsBefore) {
      EXPECT_EQ(last.first, span.from) << where << " span at " << span.from;
    } else if (!span.invalid && span.first >= first) {
      EXPECT_EQ(last.first, span.first) << where << " span at " << span.from;
    }
    if (span.second != 0) {
      char second[16];
      // The code-point cell must end with the second code point, for example " 309A".
      std::snprintf(second, sizeof second, " %04X", static_cast<unsigned>(span.second));
      EXPECT_TRUE(rows.CellText(last.first, ContentRows::kCodePoint).ToUTF8().ends_with(second))
          << where << " span at " << span.from;
    }
    for (std::int64_t row = from; row < span.to && row < end; ++row) {
      const CharacterSpan character = rows.CharacterAt(row);
      // Tag is expected on exactly the rows that do not begin their character.
      ASSERT_EQ(rows.Tag(row), character.first != row) << where << " row " << row;
      if (character.first == last.first) continue;
      // Bytes before the character in its span: escape sequences and shifts alone.
      ASSERT_TRUE(shiftsBefore) << where << " row " << row;
      EXPECT_EQ(character.codePoint, kNoCodePoint) << where << " row " << row;
      EXPECT_FALSE(character.invalid) << where << " row " << row;
    }
  }
}

KindCounts CountedInRanges(const std::string& bytes, const TextEncoding& encoding,
                           const SpaceNames& names, std::mt19937& random, RowCount longest) {
  KindCounts ranged;
  const RowCount count = std::ssize(bytes);
  for (RowIndex start = 0; start < count;) {
    // Range lengths run from 1 to `longest`. For example, with longest 10 and random() % 10 == 3,
    // end is start + 4.
    const RowIndex end = start + 1 + static_cast<RowCount>(random() % longest);
    // Fresh rows for each range mean no reading state carries over from earlier ranges.
    const ContentRows fresh(Text::FromBytes(bytes, nullptr), encoding, names);
    CountKinds(fresh, start, end, ranged);
    start = end;
  }
  return ranged;
}

KindCounts CountedInSlices(const std::string& bytes, const TextEncoding& encoding,
                           const SpaceNames& names, std::mt19937& random, std::int64_t longest) {
  KindCounts sliced;
  std::optional<ReadingStart> start;
  for (std::int64_t base = 0;;) {
    // Slice sizes run from 8 to 7 + `longest` bytes.
    const std::int64_t size = 8 + static_cast<std::int64_t>(random() % longest);
    const bool reachesEnd = base + size >= std::ssize(bytes);
    const ContentRows rows(
        FileSlice{Text::FromBytes(std::string_view(bytes).substr(base, size), nullptr), base,
                  reachesEnd},
        encoding, names, std::move(start));
    CountKinds(rows, rows.FirstRow(), rows.Count(), sliced);
    if (reachesEnd) return sliced;
    // The reading start found in the last kLookBack rows goes to the next slice. That slice begins
    // kLookBack rows before this one's Count, never before its base.
    start = rows.ReadingStartBetween(rows.Count() - ContentRows::kLookBack, rows.Count());
    base = std::max(base, rows.Count() - ContentRows::kLookBack);
  }
}

namespace {

std::string Fixture() {
  // Binary mode keeps the fixture's bytes exactly as stored.
  std::ifstream file(QUILLET_TEST_FIXTURES "/tutor-excerpts.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::string TextIn(const TextEncoding& encoding, std::mt19937& random, std::size_t size,
                   bool planted) {
  std::string utf8 = Fixture();
  while (utf8.size() < size) utf8 += utf8;
  const Converter converter = Open(encoding);
  UErrorCode status = U_ZERO_ERROR;
  std::string bytes(utf8.size() * 4 + 64, '\0');
  const Converter utf8Converter(ucnv_open("UTF-8", &status));
  char* target = bytes.data();
  const char* source = utf8.data();
  // Converts from UTF-8 into `encoding` in one call with reset and flush. Characters the set lacks
  // come out as its substitute.
  ucnv_convertEx(converter.get(), utf8Converter.get(), &target, bytes.data() + bytes.size(),
                 &source, source + utf8.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                 &status);
  EXPECT_TRUE(U_SUCCESS(status)) << encoding.InternetName() << ' ' << u_errorName(status);
  bytes.resize(target - bytes.data());
  // The first planted byte falls within the first 300 bytes, and later ones follow at steps of 1
  // to 600.
  for (std::size_t at = random() % 300; planted && at < bytes.size(); at += 1 + random() % 600) {
    bytes[at] = static_cast<char>(random() % 256);
  }
  return bytes;
}

}  // namespace quillet::testing
