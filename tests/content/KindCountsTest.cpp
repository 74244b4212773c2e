// The counts of each kind of character against a plain loop over the rows of the reference
// decoder, over whole files, ranges of any size and slices as quillet-dump reads them.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "content/guess/MojibakeRows.h"
#include "content/search/CharacterKinds.h"
#include "content/search/IllFormedUTF8.h"
#include "content/search/KindCounts.h"
#include "platform/text/UnicodeCharacters.h"
#include "tests/content/ReferenceRows.h"
#include "tests/content/TalliesOfKinds.h"
#include "tests/content/UTF16Text.h"

namespace quillet {

void PrintTo(const KindTally& tally, std::ostream* out) {
  *out << tally.characters << " from " << (tally.first ? std::to_string(*tally.first) : "none");
}

namespace {

using testing::Only;

const SpaceNames kNames{"space", "non-breaking space"};

const TextEncoding* const kAllEncodings[] = {&Encodings::ISOLatin1(), &Encodings::MacRoman(),
                                             &Encodings::UTF8(), &Encodings::UTF16(),
                                             &Encodings::WindowsLatin1()};

void ExpectEqual(const KindCounts& counts, const KindCounts& expected, const std::string& what) {
  EXPECT_EQ(counts.invalid, expected.invalid) << "invalid, " << what;
  EXPECT_EQ(counts.invisible, expected.invisible) << "invisible, " << what;
  EXPECT_EQ(counts.controls, expected.controls) << "controls, " << what;
  EXPECT_EQ(counts.nonAscii, expected.nonAscii) << "non-ASCII, " << what;
  EXPECT_EQ(counts.byteOrderMarks, expected.byteOrderMarks) << "byte-order marks, " << what;
  EXPECT_EQ(counts.bidi, expected.bidi) << "bidi, " << what;
  EXPECT_EQ(counts.mojibake, expected.mojibake) << "mojibake, " << what;
}

bool IsLayoutControl(char32_t c) { return c == U'\t' || c == U'\n' || c == U'\r'; }

bool IsBidiFromTheList(char32_t c) {
  static const std::u32string kBidi =
      U"\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069"
      U"\u200E\u200F\u061C";
  return kBidi.find(c) != std::u32string::npos;
}

KindCounts CountedOneByOne(const std::string& bytes, const TextEncoding& encoding) {
  KindCounts counts;
  const auto rows = testing::ReferenceRowsFor(bytes, encoding);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (row.tag) continue;
    const auto at = static_cast<RowIndex>(i);
    const auto count = [at](KindTally& tally) {
      if (!tally.first) tally.first = at;
      ++tally.characters;
    };
    // The mark that starts the file is of no kind.
    const bool mark = !row.invalid && row.codePoint == 0xFEFF && i == 0;
    if (row.invalid || (row.codePoint > 0x7F && !mark)) count(counts.nonAscii);
    if (row.invalid) count(counts.invalid);
    if (!row.invalid && !mark && IsInvisibleKind(row.codePoint)) count(counts.invisible);
    if (!row.invalid && IsControlCharacter(row.codePoint) && !IsLayoutControl(row.codePoint)) {
      count(counts.controls);
    }
    if (!row.invalid && row.codePoint == 0xFEFF && i > 0) count(counts.byteOrderMarks);
    if (!row.invalid && IsBidiFromTheList(row.codePoint)) count(counts.bidi);
  }
  // A mojibake run is told by the characters around it: each start that MojibakeAtRow takes
  // for the first of one.
  if (encoding.GetKind() == TextEncoding::Kind::UTF8) {
    const ContentRows whole(Text::FromBytes(bytes, nullptr), encoding, kNames);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto at = static_cast<RowIndex>(i);
      if (rows[i].tag || rows[i].invalid || !MojibakeAtRow(whole, at).Found()) continue;
      if (!counts.mojibake.first) counts.mojibake.first = at;
      ++counts.mojibake.characters;
    }
  }
  return counts;
}

// Marks, controls, line ends and the bytes that make and break characters, among ASCII letters:
// few of them, or in clusters between stretches longer than what is counted at once.
std::string RandomBytes(std::mt19937& random, std::size_t size) {
  static const std::string kAlphabet(
      "\x80\xBF\xA9\xC2\x85\xA0\xC3\xE2\x80\x8B\xEF\xBB\xBF\xF0\x9F\xD8\xDC\xFF\xFE\x00\x0E\x7F"
      "\x09\x0A\x0D\x1B",
      26);
  const bool clusters = random() % 2 == 0;
  std::string bytes(size, 'a');
  for (std::size_t i = 0; i < size; ++i) {
    if (clusters && random() % 20 == 0) i += random() % 5000;
    if (i < size && random() % 3 == 0) bytes[i] = kAlphabet[random() % kAlphabet.size()];
  }
  return bytes;
}

// Counted whole, in ranges of any length and in slices, the counts of `bytes` in each set are
// those of the plain loop.
void ExpectCountsOfThePlainLoop(const std::string& bytes, std::mt19937& random,
                                const std::string& what) {
  for (const TextEncoding* encoding : kAllEncodings) {
    const std::string where = encoding->InternetName() + " " + what;
    const KindCounts expected = CountedOneByOne(bytes, *encoding);
    const ContentRows whole(Text::FromBytes(bytes, nullptr), *encoding, kNames);
    KindCounts counts;
    CountKinds(whole, 0, whole.Count(), counts);
    ExpectEqual(counts, expected, where);

    // Ranges of any length, ending inside characters too.
    KindCounts ranged;
    for (RowIndex start = 0; start < whole.Count();) {
      const RowIndex end = start + 1 + random() % 3000;
      CountKinds(whole, start, end, ranged);
      start = end;
    }
    ExpectEqual(ranged, expected, where + " in ranges");

    // Slices that share the bytes around their edges, as quillet-dump reads them.
    KindCounts sliced;
    for (std::int64_t served = 0;;) {
      const std::int64_t base = std::max<std::int64_t>(0, served - ContentRows::kKindReach);
      const std::int64_t size = 2 * ContentRows::kKindReach + 1 + random() % 5000;
      const bool reachesEnd = base + size >= std::ssize(bytes);
      FileSlice slice{Text::FromBytes(std::string_view(bytes).substr(base, size), nullptr), base,
                      reachesEnd, bytes.starts_with("\xFF\xFE")};
      slice.firstRow = served;
      slice.kindLookAhead = ContentRows::kKindReach;
      const ContentRows rows(std::move(slice), *encoding, kNames);
      CountKinds(rows, rows.FirstRow(), rows.Count(), sliced);
      if (reachesEnd) break;
      served = rows.Count();
    }
    ExpectEqual(sliced, expected, where + " in slices");
  }
}

TEST(KindCounts, AreThoseOfAPlainLoopWholeInRangesAndInSlices) {
  std::mt19937 random(1913);
  for (int round = 0; round < 60; ++round) {
    std::string bytes = RandomBytes(random, 1 + random() % 12000);
    if (round % 4 == 0) bytes.insert(0, round % 8 ? "\xEF\xBB\xBF" : "\xFF\xFE");
    ExpectCountsOfThePlainLoop(bytes, random, "round " + std::to_string(round));
  }
}

// Text in several scripts, which the counts pass over, with now and then a character of another
// kind (the first bytes of whose UTF-8 the scan stops at) or ill-formed bytes, often where the
// counts go from one chunk, block or step of bytes to the next: `bytes` made up to `size`, with
// bytes of every value up to the edges where `everyValue`.
std::string MultilingualMix(std::mt19937& random, std::size_t size, std::string bytes = {},
                            bool everyValue = false) {
  static const char* const kText[] = {
      "The quick brown fox. ",
      "Größe, façade, naïve café. ",
      "Съешь ещё этих булок. ",
      "Ξεσκεπάζω την ψυχή. ",
      "いろはにほへと。",
      "我能吞下玻璃。",
      "나는 유리를 먹을 수 있어요. ",
      "עטלף אבק נס דרך. ",
      "ऋषियों को सताने वाले. ",
      "😀🎉🚀 ✓ ✗ → ← ",
      "\tindented\r\n",
      "\u00A0\u2003\uFFFD\u00A9",
  };
  static const char* const kRare[] = {
      "\u200B",           "\u200D",     "\u2060",   "\uFEFF",       "\u00AD",       "\u180E",
      "\u2028",           "\u2029",     "\u0085",   "\u009F",       "\u0080",       "\U000E0001",
      "\U000E007F",       "\u061C",     "\u202E",   "\u2066",       "\u2069",       "\u200F",
      "\u3000",           "\x01",       "\x7F",     "\x1B",         "\x80",         "\xBF",
      "\xC0\xAF",         "\xC2",       "\xE2\x80", "\xE2\x80\x41", "\xED\xA0\x80", "\xF0\x9F\x98",
      "\xF4\x90\x80\x80", "\xFF",       "\xFE\xFF", "\xEF\xBB",     "Ã©tÃ© ",       "â€™s ",
      "Ã¼ber ",           "ÃƒÂ©tÃƒÂ© ", "â€”",      "caf├⌐s ",      "Gr├Â├ƒe ",     "–ü—Ä–∏–≤–µ—Ç ",
  };
  constexpr std::size_t kEdges[] = {16, 32, 64, 255 * 16};
  while (bytes.size() < size) {
    if (random() % 8 != 0) {
      bytes += kText[random() % std::size(kText)];
      continue;
    }
    // Up to an edge, or a few bytes short of it or past it.
    const std::size_t edge = kEdges[random() % std::size(kEdges)];
    const std::size_t at = (bytes.size() / edge + 1) * edge + random() % 7 - 3;
    while (bytes.size() < at) {
      // Text right before the rare character: mojibake is told by the words it is in.
      const bool byText = !everyValue || bytes.size() + 1 == at;
      bytes += byText ? (random() % 2 ? 'x' : '\n') : static_cast<char>(random());
    }
    bytes += kRare[random() % std::size(kRare)];
  }
  return bytes;
}

TEST(KindCounts, OfMultilingualTextWithRareCharactersAreThoseOfAPlainLoop) {
  std::mt19937 random(2027);
  for (int round = 0; round < 30; ++round) {
    std::string bytes = MultilingualMix(random, 1 + random() % 20000);
    if (round % 3 == 0) bytes.insert(0, "\xEF\xBB\xBF");
    ExpectCountsOfThePlainLoop(bytes, random, "mix " + std::to_string(round));
  }
}

TEST(KindCounts, OfUTF16TextWithPlantedFaultsAreThoseOfAPlainLoop) {
  std::mt19937 random(1601);
  for (int round = 0; round < 24; ++round) {
    std::string bytes = testing::UTF16Mix(random, 1 + random() % 24000, round % 2 == 0);
    // Without its mark, text written low byte first reads in the other byte order, dense with
    // characters of every kind: each space is U+2000; among them, characters of pairs that are
    // of a kind (U+E0001, U+1D173) as they read.
    if (round % 4 == 3) {
      bytes.erase(0, 2);
      for (std::size_t at = 0; at < bytes.size(); at += 2 * (1 + random() % 300)) {
        bytes.insert(at, random() % 2 ? "\xDB\x40\xDC\x01" : "\xD8\x34\xDD\x73");
      }
    }
    testing::WithEachUnitVectors([&](const std::string& vectors) {
      ExpectCountsOfThePlainLoop(bytes, random,
                                 "UTF-16 mix " + std::to_string(round) + " " + vectors);
    });
  }
}

// Bytes of every value, as in compressed data or a disk image: an ill-formed sequence every few
// bytes, now and then a character of every kind, and (the more, the higher `text` up to 63)
// stretches of text, whose rare characters meet the edges of the blocks in which such bytes are
// counted too.
std::string EveryValue(std::mt19937& random, std::size_t size, unsigned text) {
  std::string bytes = MultilingualMix(random, random() % 3000);
  while (bytes.size() < size) {
    if (random() % 64 < text) {
      bytes = MultilingualMix(random, bytes.size() + random() % 300, std::move(bytes), true);
    }
    bytes += static_cast<char>(random());
  }
  return bytes;
}

TEST(KindCounts, OfBytesOfEveryValueAreThoseOfAPlainLoop) {
  std::mt19937 random(4099);
  for (int round = 0; round < 24; ++round) {
    const std::string bytes = EveryValue(random, 1 + random() % 20000, 4 * (round % 4));
    ExpectCountsOfThePlainLoop(bytes, random, "every value " + std::to_string(round));
  }
}

// The blocks of ill-formed UTF-8 mark where the reference decoder starts an invalid character,
// read from any byte of a lane to any end (the bytes around the range read as well), so that
// every sequence meets every edge of 16, 32 and 64 bytes.
TEST(KindCounts, IllFormedBlocksAreTheInvalidCharactersOfThePlainLoop) {
  // Each lead byte with the bytes on either side of the edges of what may follow it.
  static const char* const kEdges[] = {
      "\xC1\xBF",         "\xC2\x80",         "\xDF\xBF",         "\xE0\x9F\x80",
      "\xE0\xA0\x80",     "\xED\x9F\xBF",     "\xED\xA0\x80",     "\xEF\xBF\xBF",
      "\xF0\x8F\xBF",     "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80",
      "\xF5\x80\x80\x80", "\xE1\x80",         "\xF1\x80\x80",
  };
  std::mt19937 random(8191);
  for (int round = 0; round < 16; ++round) {
    std::string bytes = EveryValue(random, 200 + random() % 2000, round % 4);
    for (std::size_t i = random() % 8; i < bytes.size(); i += random() % 8) {
      const std::string edge = kEdges[random() % std::size(kEdges)];
      bytes.replace(i, std::min(edge.size(), bytes.size() - i), edge, 0, bytes.size() - i);
    }
    const auto rows = testing::ReferenceRowsFor(bytes, Encodings::UTF8());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (std::size_t begin = 0; begin < 70; ++begin) {
      const std::size_t end = bytes.size() - random() % 70;
      IllFormedUTF8 blocks(data, data + begin, data + end, data + bytes.size());
      std::string found, expected;
      while (blocks.More()) {
        const std::size_t at = begin + blocks.Offset();
        const IllFormedBlock block = blocks.Next();
        for (std::size_t i = 0; i < 64 && at + i < end; ++i) {
          found += (block.starts >> i & 1) ? (block.strays >> i & 1 ? 's' : 'x') : '.';
        }
      }
      for (std::size_t i = begin; i < end; ++i) {
        const bool stray = static_cast<std::uint8_t>(bytes[i]) < 0xC0;
        expected += rows[i].tag || !rows[i].invalid ? '.' : stray ? 's' : 'x';
      }
      ASSERT_EQ(found, expected) << "round " << round << " from " << begin << " to " << end;
    }
  }
}

TEST(KindCounts, OfSomeKindsAreTheirTalliesAlone) {
  std::mt19937 random(2013);
  for (int round = 0; round < 20; ++round) {
    const std::size_t size = 1 + random() % 12000;
    const std::string bytes = round % 3 == 2   ? testing::UTF16Mix(random, size, round % 2 == 0)
                              : round % 3 == 1 ? EveryValue(random, size, round % 4)
                                               : RandomBytes(random, size);
    for (const TextEncoding* encoding : kAllEncodings) {
      const KindCounts all = CountedOneByOne(bytes, *encoding);
      const ContentRows rows(Text::FromBytes(bytes, nullptr), *encoding, kNames);
      for (CharacterKinds kinds = 1; kinds <= kEveryKind; ++kinds) {
        if (kinds & kByteOrderMark) continue;
        KindCounts counts;
        for (RowIndex start = 0; start < rows.Count(); start += 1000) {
          CountKinds(rows, start, start + 1000, kinds, counts);
        }
        ExpectEqual(counts, Only(all, kinds),
                    encoding->InternetName() + " kinds " + std::to_string(kinds));
      }
    }
  }
}

// The ranges scanners ask about are those a UTF-8 lead byte and the byte after it start: 64 or
// 4096 code points from a multiple of them, and others here for good measure.
TEST(CharacterKinds, AnyOfKindsInARangeIsAnyOfItsCharacters) {
  std::mt19937 random(31);
  for (int round = 0; round < 3000; ++round) {
    const char32_t size = round % 3 == 0 ? 64 : round % 3 == 1 ? 4096 : 1 + random() % 300;
    const char32_t first =
        round % 3 == 2 ? random() % 0x110000 : random() % (0x110000 / size) * size;
    const char32_t last = std::min<char32_t>(first + size - 1, 0x10FFFF);
    for (const int kinds :
         {0 | kInvisible, 0 | kControl, 0 | kByteOrderMark, kInvalid | kInvisible | kControl}) {
      bool any = false;
      for (char32_t c = first; c <= last && !any; ++c) any = IsOfKinds(kinds, c, false);
      EXPECT_EQ(AnyOfKindsIn(kinds, first, last), any)
          << std::hex << "U+" << std::uint32_t{first} << " to U+" << std::uint32_t{last}
          << " kinds " << kinds;
    }
  }
}

TEST(KindCounts, CountNothingOutsideTheRows) {
  const ContentRows rows(Text::FromBytes("\x80\x01", nullptr), Encodings::UTF8(), kNames);
  KindCounts counts;
  CountKinds(rows, 2, 10, counts);
  CountKinds(rows, 1, 1, counts);
  ExpectEqual(counts, KindCounts{}, "past the end and empty");
}

}  // namespace
}  // namespace quillet
