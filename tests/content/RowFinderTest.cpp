// Finding against the plainest search: every row of the reference rows (decoded by the platform's
// converters, not by the rows) asked in turn whether a match starts there.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "content/rows/UTF16Units.h"
#include "content/search/ByteSearch.h"
#include "content/search/FindJob.h"
#include "content/search/RowFinder.h"
#include "tests/content/HeldBackRows.h"
#include "tests/content/ReferenceRows.h"
#include "tests/content/UTF16Text.h"

namespace quillet {
namespace {

using testing::ReferenceRow;
using testing::ReferenceRowsFor;

const SpaceNames kNames{"space", "non-breaking space"};

const TextEncoding* const kAllEncodings[] = {&Encodings::ISOLatin1(), &Encodings::MacRoman(),
                                             &Encodings::UTF8(), &Encodings::UTF16(),
                                             &Encodings::WindowsLatin1()};

// Every match in order, found row by row.
std::vector<RowRun> PlainMatches(const std::string& bytes, const std::vector<ReferenceRow>& rows,
                                 const FindTarget& target, const std::string& needle) {
  std::vector<RowRun> matches;
  const auto n = std::ssize(rows);
  for (RowIndex r = 0; r < n; ++r) {
    const ReferenceRow& row = rows[r];
    const bool starts = row.first == r;
    if (target.codePoint) {
      if (starts && !row.invalid && row.codePoint == *target.codePoint) {
        matches.push_back({r, row.length});
      }
    } else if (!target.bytes.empty()) {
      if (!needle.empty() && bytes.compare(r, needle.size(), needle) == 0) {
        matches.push_back({r, std::ssize(needle)});
      }
    } else if (starts && IsOfKinds(target.kinds, row.codePoint, row.invalid, r == 0)) {
      matches.push_back({r, row.length});
    }
  }
  return matches;
}

std::optional<RowRun> FirstFrom(const std::vector<RowRun>& matches, RowIndex from, RowIndex limit) {
  for (const RowRun& match : matches) {
    if (match.first >= from && match.first < limit) return match;
  }
  return std::nullopt;
}

std::optional<RowRun> LastBefore(const std::vector<RowRun>& matches, RowIndex from,
                                 RowIndex limit) {
  std::optional<RowRun> last;
  for (const RowRun& match : matches) {
    if (match.first >= limit && match.first < from) last = match;
  }
  return last;
}

// ASCII letters with stretches longer than a block, among bytes that make and break characters
// of every set: controls, invisible characters, byte-order marks, accents, emoji, surrogates.
std::string RandomBytes(std::mt19937& random, std::size_t size) {
  static const std::string kPieces[] = {"\x80",
                                        "\xBF",
                                        "\xC3\xA9",
                                        "\xC3",
                                        "\xE2\x80\x8B",
                                        "\xE2\x80\xAE",
                                        "\xEF\xBB\xBF",
                                        "\xFE\xFF",
                                        "\xFF\xFE",
                                        "\xF0\x9F\x98\x80",
                                        "\xF0\x9F",
                                        "\xED\xA0\x80",
                                        "\xD8\x3D\xDE\x00",
                                        "\xDC\x00",
                                        "\x00\xE9",
                                        "\xE9\x00",
                                        "\x00",
                                        "\x0E",
                                        "\x7F",
                                        "\t",
                                        "\n",
                                        "\xC2\x85",
                                        "\xC2\xA0",
                                        "\xE2\x82\xAC",
                                        "\x20\x0B",
                                        "\x0B\x20",
                                        "\xA9",
                                        "\xFF"};
  const bool clusters = random() % 2 == 0;
  std::string bytes;
  while (bytes.size() < size) {
    if (clusters && random() % 10 == 0) bytes.append(random() % 150, 'a');
    bytes += random() % 3 == 0 ? kPieces[random() % std::size(kPieces)] : std::string("a");
  }
  bytes.resize(size);
  return bytes;
}

struct TargetCase {
  const char* name;
  FindTarget target;
  std::string text;  // typed text, turned into the bytes of the rows' set
};

std::vector<TargetCase> Targets() {
  std::vector<TargetCase> cases;
  for (CharacterKinds kinds = 1; kinds <= kEveryKind; ++kinds) {
    cases.push_back({"kinds", {kinds, "", std::nullopt}, ""});
  }
  for (const char* text : {"a", "é", "aé", "€", "\xE2\x80\x8B", "😀", "\xEF\xBB\xBF"}) {
    cases.push_back({"text", {}, text});
  }
  for (const char* hex : {"80", "C3 A9", "c3", "0xE2 0x80", "00", "aa", "61 61 61"}) {
    cases.push_back({"hex", {0, *BytesOfHex(hex), std::nullopt}, ""});
  }
  for (const char32_t codePoint :
       {0x61, 0xE9, 0x200B, 0x202E, 0xFEFF, 0x1F600, 0xFFFD, 0x85, 0x20AC, 0xD800, 0x0}) {
    cases.push_back({"code point", {0, "", codePoint}, ""});
  }
  return cases;
}

TEST(RowFinder, FindsWhatTheRowByRowSearchFindsBothWays) {
  std::mt19937 random(1217);
  const std::vector<TargetCase> targets = Targets();
  for (int round = 0; round < 30; ++round) {
    const std::size_t size = 1 + random() % 700;
    const std::string bytes = round % 3 == 2 ? testing::UTF16Mix(random, size, round % 2 == 0)
                                             : RandomBytes(random, size);
    const auto n = std::ssize(bytes);
    for (const TextEncoding* encoding : kAllEncodings) {
      const ContentRows rows(Text::FromBytes(bytes, nullptr), *encoding, kNames);
      const auto reference = ReferenceRowsFor(bytes, *encoding);
      for (TargetCase c : targets) {
        if (!c.text.empty()) {
          const auto textBytes = BytesOfText(c.text, rows);
          if (!textBytes) continue;
          c.target.bytes = *textBytes;
        }
        const auto matches = PlainMatches(bytes, reference, c.target, c.target.bytes);
        const RowFinder finder(rows, c.target);
        for (int probe = 0; probe < 4; ++probe) {
          RowIndex a = random() % (n + 1);
          RowIndex b = random() % (n + 1);
          if (probe == 0) a = 0, b = n;
          if (a > b) std::swap(a, b);
          const std::string where = encoding->InternetName() + " " + c.name + " kinds " +
                                    std::to_string(c.target.kinds) + " [" + std::to_string(a) +
                                    ", " + std::to_string(b) + ")";
          const FindResult forward = finder.Forward(a, b);
          ASSERT_EQ(forward.match, FirstFrom(matches, a, b)) << where;
          if (!forward.match) {
            EXPECT_EQ(forward.reached, b) << where;
          }
          const FindResult backward = finder.Backward(b, a);
          ASSERT_EQ(backward.match, LastBefore(matches, b, a)) << where;
          if (!backward.match) {
            EXPECT_EQ(backward.reached, a) << where;
          }
        }
      }
    }
  }
}

// One character of a kind (each kind of ill-formed UTF-8, invisible characters of every plane,
// a control, a byte-order mark), once, anywhere in long valid text of several scripts (or at its
// very end), where the search passes over whole stretches at once: in UTF-8, and in UTF-16 of
// either byte order (the cases that are characters or lone surrogates, the text's units
// read as they are written).
TEST(RowFinder, FindsTheOneCharacterOfAKindInLongValidText) {
  const std::string kText[] = {"plain words, ",    "Übermaß café ", "ещё булок ",
                               "いろはにほへと。", "我能吞下玻璃 ", "😀🎉 → ✓ ",
                               "עטלף אבק ",        "राक्षसों ",       "٣ أبجد "};
  struct Case {
    std::string bytes;
    CharacterKinds kinds;
  };
  const Case kCases[] = {
      {"\x80", kInvalid},
      {"\xBF\xBF", kInvalid},
      {"\xC3", kInvalid},
      {"\xC0\xAF", kInvalid},
      {"\xC1\x81", kInvalid},
      {"\xE0\x80\x80", kInvalid},
      {"\xE0\x80\x80\x80", kInvalid},
      {"\xE2\x82", kInvalid},
      {"\xED\xA0\x80", kInvalid},
      {"\xED\xB8\x80", kInvalid},
      {"\xED\xB8\x80\xED\xA0\xBD", kInvalid},
      {"\xF0\x80\x80\x80\x80", kInvalid},
      {"\xF0\x9F\x98", kInvalid},
      {"\xF4\x90\x80\x80", kInvalid},
      {"\xF5\x80", kInvalid},
      {"\xF8", kInvalid},
      {"\xFE", kInvalid},
      {"\xFF", kInvalid},
      {"\u200B", kInvisible},
      {"\u202E", kInvisible},
      {"\u00AD", kInvisible},
      {"\u2003", kInvisible},
      {"\u0600", kInvisible},
      {"\u2064", kInvisible},
      {"\U000E0001", kInvisible},
      {"\U0001D173", kInvisible},
      {"\x01", kInvisible},
      {"\u0085", kControl},
      {"\x7F", kControl},
      {"\x1B", kControl},
      {"\u202E", kBidi},
      {"\u2066", kBidi},
      {"\u061C", kBidi},
      {"\uFEFF", kByteOrderMark},
      {"\uFEFF", kInvisible | kInvalid},
  };
  enum class Form { kUTF8, kUTF16LE, kUTF16BE };
  // In UTF-16, the character goes where the scans go from one vector of 16 or 32 bytes, or block
  // of 64 units, to the next (the units of the text counted from its first, the scan's from a
  // unit on), a unit short of it, or past it.
  constexpr std::size_t kEdgeUnits[] = {8, 16, 32, 64, 128};
  std::mt19937 random(5);
  for (const Form form : {Form::kUTF8, Form::kUTF16LE, Form::kUTF16BE}) {
    for (const Case& c : kCases) {
      if (form != Form::kUTF8 && !testing::UTF16Of(c.bytes, false)) continue;
      for (int round = 0; round < 20; ++round) {
        std::string bytes;
        while (bytes.size() < 300 + random() % 300) bytes += kText[random() % std::size(kText)];
        const auto at = round == 0 ? bytes.size() : random() % bytes.size();
        // Inserted between characters: only the inserted bytes are of the kind.
        std::size_t cut = at;
        while (cut < bytes.size() && (bytes[cut] & 0xC0) == 0x80) ++cut;
        const std::string inserted = c.bytes + (round % 2 == 0 ? "" : "a");
        const TextEncoding& encoding = form == Form::kUTF8 ? Encodings::UTF8() : Encodings::UTF16();
        if (form == Form::kUTF8) {
          bytes.insert(cut, inserted);
        } else {
          const bool bigEndian = form == Form::kUTF16BE;
          const std::string mark = bigEndian ? "" : "\xFF\xFE";
          const std::size_t textCut = testing::UTF16Of(bytes.substr(0, cut), bigEndian)->size();
          bytes = *testing::UTF16Of(bytes, bigEndian);
          cut = textCut;
          if (round > 0 && round <= 15) {
            cut = std::min(2 * (kEdgeUnits[round % 5] + (round / 5) % 3) - 2, bytes.size());
            // Between the units of a pair, the inserted character would make two lone ones.
            const auto* units = reinterpret_cast<const std::uint8_t*>(bytes.data());
            if (cut < bytes.size() && IsLowSurrogate(UTF16UnitAt(units + cut, bigEndian))) cut += 2;
          }
          bytes.insert(cut, *testing::UTF16Of(inserted, bigEndian));
          bytes.insert(0, mark);
          cut += mark.size();
        }
        const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, kNames);
        const FindTarget target{c.kinds, "", std::nullopt};
        const auto matches = PlainMatches(bytes, ReferenceRowsFor(bytes, encoding), target, "");
        ASSERT_FALSE(matches.empty());
        const RowFinder finder(rows, target);
        const auto n = std::ssize(bytes);
        // From odd rows and even ones, which move the scan's vectors by a unit.
        const RowIndex froms[] = {0, static_cast<RowIndex>(random() % n),
                                  static_cast<RowIndex>(cut + random() % 5)};
        const auto check = [&](const std::string& vectors) {
          for (const RowIndex from : froms) {
            const std::string where = std::to_string(static_cast<int>(form)) + " " + vectors + " " +
                                      ::testing::PrintToString(c.bytes) + " at " +
                                      std::to_string(cut) + " from " + std::to_string(from);
            ASSERT_EQ(finder.Forward(from, n).match, FirstFrom(matches, from, n)) << where;
            ASSERT_EQ(finder.Backward(n - from, 0).match, LastBefore(matches, n - from, 0))
                << where;
          }
        };
        form == Form::kUTF8 ? check("") : testing::WithEachUnitVectors(check);
      }
    }
  }
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Matches where the rows are read a block of 64 at a time: across the edge of a block, and a
// character whose bytes straddle it.
TEST(RowFinder, FindsAcrossTheEdgesOfBlocks) {
  struct Case {
    std::string bytes;
    FindTarget target;
    RowRun expected;
  };
  const std::string before = Repeated("a", 62);
  const Case cases[] = {
      {before + "\xE2\x80\x8B" + "a", {kInvisible, "", std::nullopt}, {62, 3}},
      {before + "a\xE2\x80\xAE", {kInvisible, "", std::nullopt}, {63, 3}},
      {before + "aa\xC3", {kInvalid, "", std::nullopt}, {64, 1}},
      {before + "a\xF0\x9F\x98", {kInvalid, "", std::nullopt}, {63, 3}},
      {before + "\xC3\xA9", {0, "", U'é'}, {62, 2}},
      {before + "a\xC3\xA9", {0, "", U'é'}, {63, 2}},
      {before + "xyz", {0, "xyz", std::nullopt}, {62, 3}},
      {Repeated("a", 200) + "\xEF\xBB\xBF", {kByteOrderMark, "", std::nullopt}, {200, 3}},
  };
  for (const Case& c : cases) {
    const ContentRows rows(Text::FromBytes(c.bytes, nullptr), Encodings::UTF8(), kNames);
    const RowFinder finder(rows, c.target);
    for (const RowIndex from : {RowIndex{0}, RowIndex{1}, c.expected.first}) {
      EXPECT_EQ(finder.Forward(from, rows.Count()).match, c.expected) << c.bytes << " " << from;
    }
    EXPECT_EQ(finder.Backward(rows.Count(), 0).match, c.expected) << c.bytes;
    // A match starts where its first row is: not in a range after it.
    EXPECT_FALSE(finder.Forward(c.expected.first + 1, rows.Count()).match) << c.bytes;
    EXPECT_FALSE(finder.Backward(c.expected.first, 0).match) << c.bytes;
  }
}

// A sequence cut short by ASCII, at every place in the sixteen-byte steps of the scan and before
// long stretches of ASCII that the scan passes over at once.
TEST(RowFinder, FindsASequenceCutShortBeforeASCIIWhereverItStands) {
  for (const std::string cut : {"\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xE2"}) {
    for (int at = 0; at < 80; ++at) {
      const std::string bytes = Repeated("a", at) + cut + Repeated("a", 200);
      const ContentRows rows(Text::FromBytes(bytes, nullptr), Encodings::UTF8(), kNames);
      const RowFinder finder(rows, {kInvalid, "", std::nullopt});
      const RowRun expected{at, std::ssize(cut)};
      EXPECT_EQ(finder.Forward(0, rows.Count()).match, expected) << at;
      EXPECT_EQ(finder.Backward(rows.Count(), 0).match, expected) << at;
    }
  }
}

TEST(RowFinder, ByteOrderMarkIsAFindingOnlyPastTheStart) {
  const ContentRows rows(Text::FromBytes("\xEF\xBB\xBF"
                                         "a\xEF\xBB\xBF",
                                         nullptr),
                         Encodings::UTF8(), kNames);
  const RowFinder marks(rows, {kByteOrderMark, "", std::nullopt});
  EXPECT_EQ(marks.Forward(0, rows.Count()).match, (RowRun{4, 3}));
  EXPECT_EQ(marks.Backward(4, 0).match, std::nullopt);
  // Invisible only past the start too; found as its code point wherever it stands.
  const RowFinder invisible(rows, {kInvisible, "", std::nullopt});
  EXPECT_EQ(invisible.Forward(0, rows.Count()).match, (RowRun{4, 3}));
  const RowFinder codePoint(rows, {0, "", U'\uFEFF'});
  EXPECT_EQ(codePoint.Forward(0, rows.Count()).match, (RowRun{0, 3}));
}

// Bytes from every place of haystacks of every length, against the standard library's search.
TEST(FindBytes, FindsTheFirstPlaceAsASearchOfTheStandardLibraryDoes) {
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    std::string haystack(random() % 100, '\0');
    for (char& c : haystack) c = "ab\x80\0"[random() % 4];
    std::string needle(1 + random() % 5, '\0');
    for (char& c : needle) c = "ab\x80\0"[random() % 4];
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(haystack.data());
    for (std::size_t from = 0; from <= haystack.size(); ++from) {
      const auto expected =
          std::search(haystack.begin() + from, haystack.end(), needle.begin(), needle.end()) -
          haystack.begin();
      const std::uint8_t* found = FindBytes(bytes + from, bytes + haystack.size(), needle);
      ASSERT_EQ(found == nullptr ? std::ssize(haystack) : found - bytes, expected)
          << ::testing::PrintToString(haystack) << " " << ::testing::PrintToString(needle);
    }
  }
}

TEST(FindTarget, ReadsHexAndCodePointsAsTyped) {
  EXPECT_EQ(BytesOfHex("EF BB BF"), "\xEF\xBB\xBF");
  EXPECT_EQ(BytesOfHex("c3a9"), "\xC3\xA9");
  EXPECT_EQ(BytesOfHex("0xC3 0xA9"), "\xC3\xA9");
  EXPECT_EQ(BytesOfHex("00"), std::string(1, '\0'));
  for (const char* bad : {"", "c3a", "0x", "zz", "c3 a", "é"}) {
    EXPECT_EQ(BytesOfHex(bad), std::nullopt) << bad;
  }
  // Every form the program prints, or a language writes.
  for (const char* form : {"U+200B", "u+200b", "200B", " 200b ", "0x200B", "0X200b", "\\u200B",
                           "\\U0000200B", "U+0000200B"}) {
    EXPECT_EQ(CodePointOf(form), U'\u200B') << form;
  }
  EXPECT_EQ(CodePointOf("u+1f600"), U'\U0001F600');
  EXPECT_EQ(CodePointOf("U+10FFFF"), U'\U0010FFFF');
  EXPECT_EQ(CodePointOf("0"), U'\0');
  for (const char* bad : {"U+", "U+110000", "U+20 0B", "U+-1", "U+0000200B0", "0x", "\\u",
                          "U+U+200B", "200G", "+200B", "\\x200B"}) {
    EXPECT_EQ(CodePointOf(bad), std::nullopt) << bad;
  }
}

TEST(FindTarget, TextIsItsBytesInTheRowsSet) {
  struct Case {
    const TextEncoding& encoding;
    std::string file;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {Encodings::UTF8(), "", "\xC3\xA9"},
      {Encodings::WindowsLatin1(), "", "\xE9"},
      {Encodings::ISOLatin1(), "", "\xE9"},
      {Encodings::MacRoman(), "", "\x8E"},
      {Encodings::UTF16(), "", std::string("\x00\xE9", 2)},
      {Encodings::UTF16(), "\xFF\xFE", std::string("\xE9\x00", 2)},
  };
  for (const Case& c : cases) {
    const ContentRows rows(Text::FromBytes(c.file, nullptr), c.encoding, kNames);
    EXPECT_EQ(BytesOfText("é", rows), c.bytes) << c.encoding.InternetName();
  }
  const ContentRows latin1(Text::FromBytes("", nullptr), Encodings::ISOLatin1(), kNames);
  EXPECT_EQ(BytesOfText("a€", latin1), std::nullopt);
  EXPECT_EQ(BytesOfText("\x1A", latin1), "\x1A");
  EXPECT_EQ(BytesOfText("\xC3", latin1), std::nullopt);
}

// Whole finds on their own thread, wrapping around once, against the row-by-row search.
TEST(FindJob, FindsFromAPlaceAndWrapsAroundOnce) {
  std::mt19937 random(17);
  for (int round = 0; round < 20; ++round) {
    const std::string bytes = RandomBytes(random, 1 + random() % 500);
    const auto n = std::ssize(bytes);
    const auto rows = std::make_shared<HeldRows>(std::make_shared<const ContentRows>(
        Text::FromBytes(bytes, nullptr), Encodings::UTF8(), kNames));
    const FindTarget target{static_cast<CharacterKinds>(1 + random() % kEveryKind), "",
                            std::nullopt};
    const auto matches =
        PlainMatches(bytes, ReferenceRowsFor(bytes, Encodings::UTF8()), target, "");
    const RowIndex start = random() % (n + 1);
    for (const FindDirection direction : {FindDirection::kForward, FindDirection::kBackward}) {
      FindJob job(rows, target, start, direction);
      while (!job.Done()) std::this_thread::yield();
      const bool forward = direction == FindDirection::kForward;
      auto expected = forward ? FirstFrom(matches, start, n) : LastBefore(matches, start, 0);
      const bool wrapped = !expected && !matches.empty();
      if (wrapped) expected = forward ? matches.front() : matches.back();
      const FindOutcome outcome = job.Outcome();
      EXPECT_EQ(outcome.match, expected) << start << (forward ? " forward" : " backward");
      EXPECT_EQ(outcome.wrapped, wrapped);
      EXPECT_FALSE(outcome.stopped);
      EXPECT_EQ(job.Progress(), 1.0);
    }
  }
}

TEST(FindJob, StopsWhenToldOrDestroyed) {
  // Enough rows for many chunks, with nothing to find; the chunks past the first wait until the
  // job is told to stop, however fast it searches.
  const auto rows = std::make_shared<testing::HeldBackRows>(std::make_shared<const ContentRows>(
      Text::FromBytes(std::string(std::size_t{16} << 20, 'a'), nullptr), Encodings::UTF16(),
      kNames));
  FindJob job(rows, {kInvalid, "", std::nullopt}, 0, FindDirection::kForward);
  job.Stop();
  rows->LetGo();
  while (!job.Done()) std::this_thread::yield();
  EXPECT_TRUE(job.Outcome().stopped);
  EXPECT_FALSE(job.Outcome().match);
  // Destroyed mid-search, holding the rows to the end.
  auto running = std::make_unique<FindJob>(rows, FindTarget{kInvalid, "", std::nullopt}, 0,
                                           FindDirection::kBackward);
  running.reset();
}

}  // namespace
}  // namespace quillet
