/*
 * Checks ContentRows, which gives one row per byte of a file with its cells, tag and character
 * span, against the plain loop of testing::ReferenceRowsFor across five character sets, on crafted
 * and seeded random bytes. OnDemandRows asks a built ContentRows for every cell and span, row by
 * row, and ExpectSameAsReference compares that row list with the reference for each set. The later
 * tests check tag masks against single tags, slices of a file against the whole file, the row
 * found from typed digits, tooltips, spoken cell text and localized space names.
 */
#include <gtest/gtest.h>

#include <random>

#include "content/rows/ContentRows.h"
#include "tests/content/ReferenceRows.h"

namespace quillet {
namespace {

using testing::ReferenceRow;

// These names appear in parentheses in the character cell, as "(space)" and "(non-breaking
// space)".
const SpaceNames kDefaultNames{"space", "non-breaking space"};

// Built once on the first call and returned by reference, so every comparison runs through the
// same five sets.
const std::vector<const TextEncoding*>& AllEncodings() {
  static const std::vector<const TextEncoding*> encodings{
      &Encodings::ISOLatin1(), &Encodings::MacRoman(), &Encodings::UTF8(), &Encodings::UTF16(),
      &Encodings::WindowsLatin1()};
  return encodings;
}

// Reads each of the kColumnCount cells, the tag and the four span fields into a ReferenceRow, so
// that one equality check compares a whole row with the reference.
std::vector<ReferenceRow> OnDemandRows(const std::string& bytes, const TextEncoding& encoding) {
  const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, kDefaultNames);
  // Count is a signed RowIndex count, so it is cast before it sizes the vector.
  std::vector<ReferenceRow> result(static_cast<std::size_t>(rows.Count()));
  for (RowIndex i = 0; i < rows.Count(); ++i) {
    for (int column = 0; column < ContentRows::kColumnCount; ++column) {
      result[i].cells[column] = std::string(rows.CellText(i, column).Bytes());
    }
    result[i].tag = rows.Tag(i);
    const CharacterSpan span = rows.CharacterAt(i);
    result[i].first = span.first;
    result[i].length = span.length;
    result[i].codePoint = span.codePoint;
    result[i].invalid = span.invalid;
  }
  return result;
}

void ExpectSameAsReference(const std::string& bytes) {
  for (const TextEncoding* encoding : AllEncodings()) {
    const auto expected = testing::ReferenceRowsFor(bytes, *encoding);
    const auto actual = OnDemandRows(bytes, *encoding);
    // The sizes are checked first, so that indexing both vectors by i below stays in range; ASSERT
    // stops at the first differing row and names its index and set.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(actual[i], expected[i]) << "row " << i << " in " << encoding->InternetName();
    }
  }
}

TEST(ContentRows, CraftedCasesMatchThePlainLoop) {
  const std::vector<std::string> cases{
      "",
      "A",
      "\xEF\xBB\xBF"
      "abc\xEF\xBB\xBF",  // UTF-8 mark at the start and later
      "\xFF\xFE"
      "a\0b\0",  // UTF-16 marks, both orders
      std::string("\xFE\xFF\0a\0b", 6),
      "caf\xC3\xA9\xC3\xA9",
      "\xF0\x9F\x98\x80 smile",
      "end\xC3",  // truncated at the end
      "end\xF0\x9F\x98",
      "\x80\x80\xBF",          // stray continuation bytes
      "\xC0\xC0\xC0\xC0\xC0",  // bytes that lead nothing
      "\xC3\x41\x80\x80\x42",  // a lead byte before a letter
      "A\x80"
      "B",                                                 // a stray byte before a letter
      "caf\xE9\nok",                                       // Latin-1 read as UTF-8
      "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF",              // overlong forms
      "\xF8\x88\x80\x80\x80\xFC\x84\x80\x80\x80\x80",      // five- and six-byte forms
      "\xF4\x90\x80\x80\xF5\x80",                          // beyond U+10FFFF
      "\xE2\x82\xE2\x82\xAC\xF0\x9F\x98\xF0\x9F\x98\x80",  // truncated, then whole
      "\x93Q\x94\x89PNG\xD0"
      "a",                                         // Windows quotes, a PNG header, ELF code
      "\xED\xA0\x80",                              // an encoded surrogate
      std::string("\xD8\x3D\xDE\x00", 4),          // a surrogate pair, big-endian
      std::string("\x3D\xD8\x00\xDE", 4),          // and low byte first
      "\xD8\x3D\xDE",                              // high surrogate with three bytes left
      "\xD8\x3D",                                  // lone high surrogate at the end
      "\xDC\x00\xDC\x00",                          // lone low surrogates
      std::string("\xD8\x3D\x00\x41", 4),          // a high surrogate, then "A"
      std::string("\xD8\x3D\xD8\x3D\xDE\x00", 6),  // two high surrogates, then a low one
      "odd",
      "\t \r\n\x1B\x7F\x07\x08\xA0\xCA\x80\x81\x8D\x9D",
      std::string("\0\0\0", 3),
  };
  for (const auto& bytes : cases) ExpectSameAsReference(bytes);

  // All 256 byte values once, in order, so that every lead, continuation and control byte meets
  // every set.
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  ExpectSameAsReference(everyByte);
}

TEST(ContentRows, SeededRandomInputsMatchThePlainLoop) {
  // The fixed seed gives the same inputs on every run, so a failure can be repeated.
  std::mt19937 random(20261213);
  // Biased towards the bytes that shape characters: continuations, leads and surrogate halves.
  const std::string alphabet("\x80\xBF\xA9\xC3\xE2\xF0\x9F\xD8\xDC\xFF\xFE\x00\x41\x20\x09", 15);
  for (int round = 0; round < 300; ++round) {
    // Lengths run from 0 to 199 bytes, the empty input included.
    std::string bytes(random() % 200, '\0');
    // Every third round takes any byte at all; the others draw only from the alphabet.
    const bool anyByte = round % 3 == 0;
    for (char& c : bytes) {
      c = anyByte ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    ExpectSameAsReference(bytes);
  }
}

// Bit i of TagMask(start, count) must equal Tag(start + i) for every start, which checks the mask
// at every alignment.
TEST(ContentRows, TagsOfABlockAreTheTagsOfItsRows) {
  std::mt19937 random(17);
  std::string bytes(300, '\0');
  // About one byte in three gets its high bit set, so continuation and lead bytes are common and
  // tagged rows occur often.
  for (char& c : bytes) c = static_cast<char>(random() % 3 == 0 ? 0x80 | random() : random());
  for (const TextEncoding* encoding : AllEncodings()) {
    const ContentRows rows(Text::FromBytes(bytes, nullptr), *encoding, kDefaultNames);
    for (RowIndex start = 0; start < rows.Count(); ++start) {
      // The count is capped at the 64 bits of the mask and shrinks near the end; with 300 rows,
      // start 250 gives a count of 50.
      const int count = static_cast<int>(std::min<RowCount>(64, rows.Count() - start));
      const std::uint64_t mask = rows.TagMask(start, count);
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ((mask >> i & 1) == 1, rows.Tag(start + i)) << "row " << start + i;
      }
    }
  }
}

// Columns 0 to 4 hold the position, decimal, hex, character and code point. Row 5 is C3, the lead
// of é: 195, C3, é, E9. Row 6 is its continuation A9, which is tagged, has an empty character cell
// and shows "⦙⦙".
TEST(ContentRows, ShowsTheDocumentedExamples) {
  const ContentRows utf8(Text::FromBytes("hello\xC3\xA9", nullptr), Encodings::UTF8(),
                         kDefaultNames);
  EXPECT_EQ(utf8.CellText(5, 0).Bytes(), "5");
  EXPECT_EQ(utf8.CellText(5, 1).Bytes(), "195");
  EXPECT_EQ(utf8.CellText(5, 2).Bytes(), "C3");
  EXPECT_EQ(utf8.CellText(5, 3).Bytes(), "é");
  EXPECT_EQ(utf8.CellText(5, 4).Bytes(), "E9");
  EXPECT_FALSE(utf8.Tag(5));
  EXPECT_EQ(utf8.CellText(6, 2).Bytes(), "A9");
  EXPECT_EQ(utf8.CellText(6, 3).Bytes(), "");
  EXPECT_EQ(utf8.CellText(6, 4).Bytes(), "⦙⦙");
  EXPECT_TRUE(utf8.Tag(6));

  struct Case {
    const TextEncoding& encoding;
    std::string bytes;
    std::string character;
    std::string codePoint;
  };
  // Code points show two, four or six digits here: 09, 20AC, 01F600. In the last case C3 before a
  // tab is a truncated lead and reads as U+FFFD.
  const Case cases[] = {
      {Encodings::MacRoman(), "\xCA", "(non-breaking space)", "A0"},
      {Encodings::ISOLatin1(), "\xCA", "Ê", "CA"},
      {Encodings::WindowsLatin1(), "\x80", "€", "20AC"},
      {Encodings::MacRoman(), "\x09", "(tab)", "09"},
      {Encodings::ISOLatin1(), " ", "(space)", "20"},
      {Encodings::UTF8(), "\xF0\x9F\x98\x80", "😀", "01F600"},
      {Encodings::UTF8(), "\xEF\xBB\xBF", "UTF-8 BOM", "FEFF"},
      {Encodings::UTF16(), "\xFF\xFE", "UTF-16LE BOM", "FEFF"},
      {Encodings::UTF16(), "\xFE\xFF", "UTF-16BE BOM", "FEFF"},
      {Encodings::UTF16(), std::string("\xD8\x3D\xDE\x00", 4), "😀", "01F600"},
      {Encodings::UTF8(), "\xC3\x09", "\xEF\xBF\xBD", "FFFD"},
  };
  for (const auto& c : cases) {
    const ContentRows rows(Text::FromBytes(c.bytes, nullptr), c.encoding, kDefaultNames);
    EXPECT_EQ(rows.CellText(0, 3).Bytes(), c.character) << c.encoding.InternetName();
    EXPECT_EQ(rows.CellText(0, 4).Bytes(), c.codePoint) << c.encoding.InternetName();
  }
}

// Row 0 reads C3 80 as U+00C0, and row 1 is its tagged continuation. Every later 80 has no lead,
// so it is an untagged row of its own showing U+FFFD, and the count stays at one row per byte.
TEST(ContentRows, ARunOfContinuationBytesIsOneCharacterThenStrayBytes) {
  // A lead byte followed by a million continuation bytes (8-bit silence looks like this).
  std::string bytes = "\xC3";
  bytes.append(1'000'000, '\x80');
  const ContentRows rows(Text::FromBytes(bytes, nullptr), Encodings::UTF8(), kDefaultNames);

  EXPECT_EQ(rows.Count(), 1'000'001);
  EXPECT_EQ(rows.CellText(0, ContentRows::kCodePoint).Bytes(), "C0");
  EXPECT_TRUE(rows.Tag(1));
  EXPECT_FALSE(rows.Tag(1'000'000));
  EXPECT_EQ(rows.CellText(1'000'000, ContentRows::kCharacter).Bytes(), "\xEF\xBF\xBD");
  EXPECT_EQ(rows.InvalidReason(1'000'000), "a continuation byte without a lead byte");
}

// Rows made from a slice of a file, with the few bytes before and after it, are the rows of the
// whole file: a dump reads a file that way, a chunk at a time.
TEST(ContentRows, ASliceGivesTheRowsOfTheWholeFile) {
  std::mt19937 random(5);
  // The alphabet is weighted to bytes whose pairing differs between sets: leads, continuations,
  // surrogate halves and both marks.
  const std::string alphabet("\x80\xBF\xA9\xC3\xE2\xE0\xED\xF0\xF4\x9F\xD8\xDC\xFF\xFE\x00\x41",
                             16);
  for (int round = 0; round < 40; ++round) {
    std::string bytes(40, '\0');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    // Half the rounds begin with FF FE, so a slice must be told through its last FileSlice field
    // that the file starts with that mark, even when the slice itself does not include those
    // bytes.
    if (round % 2 == 0) bytes.replace(0, 2, "\xFF\xFE");
    for (const TextEncoding* encoding : AllEncodings()) {
      const auto whole = OnDemandRows(bytes, *encoding);
      for (std::int64_t base = 0; base < std::ssize(bytes); ++base) {
        // Each base is tried with a short 7-byte slice and with the rest of the file.
        for (std::int64_t size : {std::int64_t{7}, std::ssize(bytes) - base}) {
          // Tells the rows whether the slice's last byte is the file's last, so a sequence cut off
          // at the slice edge is not judged truncated.
          const bool reachesEnd = base + size >= std::ssize(bytes);
          const FileSlice slice{
              Text::FromBytes(std::string_view(bytes).substr(base, size), nullptr), base,
              reachesEnd, bytes.starts_with("\xFF\xFE")};
          const ContentRows rows(slice, *encoding, kDefaultNames);
          // Row indices are file positions, so whole[row] lines up; rows before FirstRow are only
          // context and are not compared.
          for (RowIndex row = rows.FirstRow(); row < rows.Count(); ++row) {
            const CharacterSpan span = rows.CharacterAt(row);
            ASSERT_EQ(rows.Tag(row), whole[row].tag) << row;
            ASSERT_EQ(span.first, whole[row].first) << row << " of " << base << "+" << size;
            ASSERT_EQ(span.length, whole[row].length) << row;
            for (int column = 0; column < ContentRows::kColumnCount; ++column) {
              ASSERT_EQ(rows.CellText(row, column).Bytes(), whole[row].cells[column]) << row;
            }
          }
          // The first kLookBack bytes of a slice that starts after 0 serve only to place the
          // characters that follow, so its rows begin after them.
          EXPECT_EQ(rows.FirstRow(), base == 0 ? 0 : base + ContentRows::kLookBack);
          // The row just before FirstRow has an empty position cell.
          EXPECT_EQ(rows.CellText(rows.FirstRow() - 1, 0).Bytes(), "");
        }
      }
    }
  }
}

// With 3000 rows, valid positions run from 0 to 2999. Decimal is accepted without leading zeros or
// signs, with commas only in groups of three; hex needs 0x or 0X. Everything else gives -1: 0x9E7
// is 2535, but 0xBB8 is 3000, past the end, and an overflowing number also gives -1.
TEST(ContentRows, TypedDigitsLeadToTheRowAtThatPosition) {
  const ContentRows rows(Text::FromBytes(std::string(3000, 'a'), nullptr), Encodings::UTF8(),
                         kDefaultNames);
  const std::pair<std::string_view, RowIndex> cases[] = {
      {"0", 0},
      {"7", 7},
      {"2535", 2535},
      {"2999", 2999},
      {"3000", -1},
      {"07", -1},
      {"00", -1},
      {"", -1},
      {"-1", -1},
      {"12a", -1},
      {" 12", -1},
      {"+12", -1},
      {"99999999999999999999", -1},
      {"0x9E7", 2535},
      {"0X9e7", 2535},
      {"0x", -1},
      {"0xBB8", -1},
      {"2,535", 2535},
      {"2,53", -1},
      {"2535,", -1},
      {",535", -1},
      {"0xFFFFFFFFFFFFFFFF", -1},
  };
  for (const auto& [typed, row] : cases) {
    EXPECT_EQ(rows.RowStartingWith(typed), row) << '"' << typed << '"';
  }
}

// A valid character's tooltip gives its code point, name, category and all of its bytes, even on a
// continuation row such as row 3 of the emoji. An invalid one names the set, its bytes and the
// reason: after FF FE, the bytes 3D D8 are a high surrogate with nothing after it, and E0 80 is
// overlong.
TEST(ContentRows, TooltipsTellTheCharacterOfTheRow) {
  struct Case {
    std::string_view bytes;
    const TextEncoding& encoding;
    RowIndex row;
    const char* tooltip;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"\xF0\x9F\x98\x80", Encodings::UTF8(), 3,
       "U+1F600 GRINNING FACE · other symbol · F0 9F 98 80"},
      {"\xD8\x3D\xDE\x00"sv, Encodings::UTF16(), 2,
       "U+1F600 GRINNING FACE · other symbol · D8 3D DE 00"},
      {"\xFF\xFE\x3D\xD8", Encodings::UTF16(), 3,
       "invalid UTF-16 sequence: 3D D8 (a high surrogate without a low surrogate)"},
      {"\xC2\x85", Encodings::UTF8(), 1, "U+0085 <control-0085> · control character · C2 85"},
      {"\0"sv, Encodings::ISOLatin1(), 0, "U+0000 <control-0000> · control character · 00"},
      {"\xE0\x80", Encodings::UTF8(), 0, "invalid UTF-8 sequence: E0 (an overlong form)"},
  };
  for (const Case& c : cases) {
    const ContentRows rows(Text::FromBytes(c.bytes, nullptr), c.encoding, kDefaultNames);
    EXPECT_EQ(rows.CellTooltip(c.row, ContentRows::kCharacter).Bytes(), c.tooltip);
  }
}

// Speech says nothing of the "⦙⦙" a continuation row shows, and reads hex digits as a number.
TEST(ContentRows, SpeechHearsWhatTheCellsShow) {
  struct Case {
    std::string_view bytes;
    const TextEncoding& encoding;
    RowIndex row;
    int column;
    const char* spoken;
  };
  using namespace std::string_view_literals;
  // Continuation rows are spoken as their place in the sequence and its code point; hex digits are
  // spaced so that speech reads them one by one.
  constexpr int kCode = ContentRows::kCodePoint;
  const Case cases[] = {
      {"\xC3\xA9", Encodings::UTF8(), 1, kCode, "continuation byte 2 of 2 of U+00E9"},
      {"\xF0\x9F\x98\x80", Encodings::UTF8(), 2, kCode, "continuation byte 3 of 4 of U+1F600"},
      {"\xD8\x3D\xDE\x00"sv, Encodings::UTF16(), 3, kCode, "continuation byte 4 of 4 of U+1F600"},
      {"\xE2\x82"
       "A",
       Encodings::UTF8(), 1, kCode, "continuation byte 2 of 2 of an invalid sequence"},
      {"\xC3\xA9", Encodings::UTF8(), 0, kCode, "code point E 9"},
      {"\x80", Encodings::WindowsLatin1(), 0, kCode, "code point 2 0 A C"},
      {"\xC3\xA9", Encodings::UTF8(), 1, ContentRows::kHex, "hex A 9"},
      {"h", Encodings::UTF8(), 0, ContentRows::kHex, "hex 6 8"},
      {"h", Encodings::UTF8(), 0, ContentRows::kDecimal, "104"},
      {"h", Encodings::UTF8(), 0, ContentRows::kCharacter, "h"},
  };
  for (const Case& c : cases) {
    const ContentRows rows(Text::FromBytes(c.bytes, nullptr), c.encoding, kDefaultNames);
    EXPECT_EQ(rows.SpokenCellText(c.row, c.column).Bytes(), c.spoken) << c.row << " of " << c.bytes;
  }
}

// The names given to the constructor replace the defaults; in ISO-8859-1, A0 is the non-breaking
// space.
TEST(ContentRows, ALocalizedSpaceNameIsShown) {
  const ContentRows rows(Text::FromBytes(" \xA0", nullptr), Encodings::ISOLatin1(),
                         {"espace", "espace insécable"});
  EXPECT_EQ(rows.CellText(0, 3).Bytes(), "(espace)");
  EXPECT_EQ(rows.CellText(1, 3).Bytes(), "(espace insécable)");
}

}  // namespace
}  // namespace quillet
