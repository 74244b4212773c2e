// Lines and columns against a count written here: one character after the other, from the
// reference decoder's rows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "content/search/LinePositions.h"
#include "tests/content/ReferenceRows.h"

namespace quillet {

void PrintTo(const LinePosition& position, std::ostream* out) {
  *out << "line " << position.line << ", column " << position.column;
}

namespace {

const SpaceNames kNames{"space", "non-breaking space"};

const TextEncoding* const kAllEncodings[] = {&Encodings::ISOLatin1(), &Encodings::MacRoman(),
                                             &Encodings::UTF8(), &Encodings::UTF16(),
                                             &Encodings::WindowsLatin1()};

struct Expected {
  RowIndex row;
  LinePosition position;
};

// Each character's line and column: LF ends a line, CR ends one unless an LF follows it, and a
// mark that starts the file takes no column.
std::vector<Expected> CountedOneByOne(const std::string& bytes, const TextEncoding& encoding) {
  const auto rows = testing::ReferenceRowsFor(bytes, encoding);
  std::vector<Expected> expected;
  LinePosition at;
  for (std::size_t i = 0; i < rows.size(); i += static_cast<std::size_t>(rows[i].length)) {
    const auto& row = rows[i];
    expected.push_back({static_cast<RowIndex>(i), at});
    const std::size_t next = i + static_cast<std::size_t>(row.length);
    const bool lineFeedNext =
        next < rows.size() && !rows[next].invalid && rows[next].codePoint == '\n';
    if (!row.invalid && (row.codePoint == '\n' || (row.codePoint == '\r' && !lineFeedNext))) {
      at = {at.line + 1, 1};
    } else if (!(i == 0 && !row.invalid && row.codePoint == 0xFEFF)) {
      ++at.column;
    }
  }
  return expected;
}

// Line ends of every kind among letters, non-ASCII characters, ill-formed bytes and marks; in
// long lines, few line ends and runs of ASCII, so that a line holds stretches of ASCII alone.
std::string RandomText(std::mt19937& random, std::size_t size, bool longLines) {
  static const char* const kPieces[] = {"a",    "a",        "a",        "\n",   "\r",
                                        "\r\n", "\xC3\xA9", "\xE2\x80", "\x80", "\xEF\xBB\xBF",
                                        "\0\n", "\n\0",     "\r\0",     "\0\r"};
  std::string bytes;
  while (bytes.size() < size) {
    const std::string piece = kPieces[random() % std::size(kPieces)];
    const bool endsLine = piece.find_first_of("\r\n") != std::string::npos;
    bytes += longLines && endsLine && random() % 50 != 0 ? std::string(random() % 90, 'a') : piece;
  }
  return bytes;
}

// Asked whole, and slice by slice as quillet-dump reads the file, every character of `bytes` in
// every set is where the plain count has it.
void ExpectPositionsOfThePlainCount(const std::string& bytes, std::int64_t sliceBytes,
                                    const std::string& what) {
  for (const TextEncoding* encoding : kAllEncodings) {
    const std::string where = encoding->InternetName() + " " + what;
    const std::vector<Expected> expected = CountedOneByOne(bytes, *encoding);
    const bool lowByteFirst = bytes.starts_with("\xFF\xFE");
    {
      FileSlice whole = FileSlice::Whole(Text::FromBytes(bytes, nullptr));
      whole.lowByteFirst = lowByteFirst;
      const ContentRows rows(whole, *encoding, kNames);
      LineCounter counter(*encoding, lowByteFirst);
      for (const Expected& character : expected) {
        ASSERT_EQ(counter.At(rows, character.row), character.position)
            << where << " whole, row " << character.row;
      }
      // Asked far apart, the counter passes over many characters at once.
      LineCounter skipping(*encoding, lowByteFirst);
      for (std::size_t i = 0; i < expected.size(); i += 1 + i % 397) {
        ASSERT_EQ(skipping.At(rows, expected[i].row), expected[i].position)
            << where << " whole, asked far apart, row " << expected[i].row;
      }
    }
    LineCounter counter(*encoding, lowByteFirst);
    auto next = expected.begin();
    for (std::int64_t base = 0;;) {
      const bool reachesEnd = base + sliceBytes >= std::ssize(bytes);
      const ContentRows rows(
          FileSlice{Text::FromBytes(std::string_view(bytes).substr(base, sliceBytes), nullptr),
                    base, reachesEnd, lowByteFirst},
          *encoding, kNames);
      for (; next != expected.end() && next->row < rows.Count(); ++next) {
        if (next->row < rows.FirstRow()) continue;
        ASSERT_EQ(counter.At(rows, next->row), next->position)
            << where << " in slices of " << sliceBytes << ", row " << next->row;
      }
      counter.PassTo(rows, rows.Count());
      if (reachesEnd) break;
      base = std::max(base, rows.Count() - ContentRows::kLookBack);
    }
  }
}

TEST(LinePositions, AreThoseOfAPlainCountInEverySetWholeAndSliced) {
  std::mt19937 random(4021);
  for (int round = 0; round < 40; ++round) {
    std::string bytes = RandomText(random, 1 + random() % 3000, round % 3 == 2);
    if (round % 4 == 1) bytes.insert(0, round % 8 == 1 ? "\xEF\xBB\xBF" : "\xFF\xFE");
    // The smallest slices put an edge between every two bytes somewhere.
    for (const std::int64_t sliceBytes : {7, 8, 9, 1000}) {
      ExpectPositionsOfThePlainCount(bytes, sliceBytes, "round " + std::to_string(round));
    }
  }
}

TEST(LinePositions, OfWrittenCases) {
  struct Case {
    std::string bytes;
    const TextEncoding& encoding;
    RowIndex row;
    LinePosition expected;
  };
  const Case cases[] = {
      {"ab\r\ncd", Encodings::UTF8(), 3, {1, 4}},  // the LF of a CRLF ends its line
      {"ab\r\ncd", Encodings::UTF8(), 4, {2, 1}},
      {"a\r\rb", Encodings::UTF8(), 3, {3, 1}},  // CR alone, twice
      {"\xEF\xBB\xBF"
       "ab",
       Encodings::UTF8(),
       4,
       {1, 2}},  // the mark takes no column
      {"\xC3\xA9\xE2\x82\xAC"
       "x",
       Encodings::UTF8(),
       5,
       {1, 3}},
      {"\x80\x80x", Encodings::UTF8(), 2, {1, 3}},  // each stray byte is a character
      // A character's last byte first among 64 bytes of ASCII, read in one pass.
      {std::string(63, 'a') + "\xC3\xA9" + std::string(70, 'b'), Encodings::UTF8(), 134, {1, 134}},
      {std::string("a\0\n\0b\0", 6), Encodings::UTF16(), 4, {2, 1}},
      {std::string("\0a\0\r\0\n\0b", 8), Encodings::UTF16(), 6, {2, 1}},
      {"a\nb", Encodings::UTF16(), 2, {1, 2}},  // 0A is half a unit, not a line end
  };
  for (const Case& c : cases) {
    FileSlice whole = FileSlice::Whole(Text::FromBytes(c.bytes, nullptr));
    whole.lowByteFirst = c.encoding.GetKind() == TextEncoding::Kind::UTF16 && c.bytes[1] == '\0';
    const ContentRows rows(whole, c.encoding, kNames);
    LineCounter counter(c.encoding, whole.lowByteFirst);
    EXPECT_EQ(counter.At(rows, c.row), c.expected) << ::testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace quillet
