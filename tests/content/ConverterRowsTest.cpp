// The rows of sets read through their converter (multi-byte, stateful, EBCDIC...) against ICU's
// reading of the file one character at a time from its start, over real text with invalid bytes
// planted in it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "content/rows/ContentRows.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"

namespace quillet {
namespace {

using testing::ExpectRowsAsRead;
using testing::ReadOneByOne;
using testing::Span;
using testing::TextIn;

const char* const kSets[] = {"Shift_JIS",    "GB18030", "Big5",        "EUC-KR", "EUC-JP",
                             "windows-1251", "KOI8-R",  "IBM037",      "GBK",    "ISO-2022-JP",
                             "ibm-930",      "HZ",      "ISO-2022-KR", "SCSU",   "ibm-16684"};

TEST(ConverterRows, ReadAsTheConverterReadsOneCharacterAtATime) {
  std::mt19937 random(24);
  for (const char* name : kSets) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    // In a set with state, long enough that rows gone through in order are read in several
    // goes, each from where the one before left the converter.
    const std::string bytes = TextIn(encoding, random, encoding.Stateful() ? 256 << 10 : 0);
    const std::vector<Span> spans = ReadOneByOne(bytes, encoding);
    const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
    ExpectRowsAsRead(rows, spans, name);
    // From random places, as End and Go to start, with rows made afresh each time.
    for (int i = 0; i < 20; ++i) {
      const ContentRows fresh(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
      const std::int64_t row = random() % bytes.size();
      const CharacterSpan character = fresh.CharacterAt(row);
      const CharacterSpan expected = rows.CharacterAt(row);
      EXPECT_EQ(character.first, expected.first) << name << " row " << row;
      EXPECT_EQ(character.length, expected.length) << name << " row " << row;
      EXPECT_EQ(character.codePoint, expected.codePoint) << name << " row " << row;
    }
  }
}

// A long way read in one go keeps places to start on the way (about every megabyte), with the
// converter's state there: rows asked for afterwards, right after such a place or anywhere, read
// from them as from the start.
TEST(ConverterRows, ReadFromPlacesKeptOnALongWayAsFromTheStart) {
  std::mt19937 random(31);
  for (const char* name : {"ISO-2022-JP", "ibm-930", "HZ"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string bytes = TextIn(encoding, random, 3 << 19);
    const ContentRows inOrder(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
    ExpectRowsAsRead(inOrder, ReadOneByOne(bytes, encoding), name);
    const ContentRows jumped(Text::FromBytes(bytes, nullptr), encoding, SpaceNames{});
    const auto expectAsInOrder = [&](RowIndex row) {
      const CharacterSpan character = jumped.CharacterAt(row);
      const CharacterSpan expected = inOrder.CharacterAt(row);
      ASSERT_EQ(character.first, expected.first) << name << " row " << row;
      ASSERT_EQ(character.length, expected.length) << name << " row " << row;
      ASSERT_EQ(character.codePoint, expected.codePoint) << name << " row " << row;
      ASSERT_EQ(character.invalid, expected.invalid) << name << " row " << row;
    };
    expectAsInOrder(jumped.Count() - 1);
    for (RowIndex row = 1 << 20; row < (1 << 20) + 4096; ++row) expectAsInOrder(row);
    for (int i = 0; i < 12; ++i) expectAsInOrder(random() % bytes.size());
  }
}

// Rows for the interface are known only near a place kept: far ones wait, and a read of the rows
// in order on another thread keeps the places that tell them, as from the start.
TEST(ConverterRows, PacedRowsAreKnownOncePlacesKeptInOrderReachThem) {
  std::mt19937 random(47);
  for (const char* name : {"ISO-2022-JP", "ibm-930", "HZ", "UTF-32BE"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const std::string bytes = TextIn(encoding, random, 3 << 20);
    const auto rows = std::make_shared<const ContentRows>(Text::FromBytes(bytes, nullptr), encoding,
                                                          SpaceNames{});
    const auto paced = rows->Paced();
    const RowIndex last = paced->Count() - 1;
    EXPECT_TRUE(paced->Knows(0)) << name;
    EXPECT_TRUE(paced->Knows(ConverterCharacters::kPacedWalk / 2)) << name;
    EXPECT_FALSE(paced->Knows(last)) << name;
    std::thread inOrder([&rows] {
      for (RowIndex at = 0; at < rows->Count();) {
        const std::span<const BytePiece> pieces = rows->PiecesFrom(at);
        if (pieces.empty()) return;
        at = pieces.back().position + pieces.back().length;
      }
    });
    for (int waited = 0; !paced->Knows(last) && waited < 60'000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    inOrder.join();
    ASSERT_TRUE(paced->Knows(last)) << name;
    ExpectRowsAsRead(*paced, ReadOneByOne(bytes, encoding), name);
  }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// What a user reads in the character and code-point cells and the tooltip of each kind of piece.
TEST(ConverterRows, NameWhatEachPieceIsInTheCellsAndTheTooltip) {
  struct Case {
    const char* set;
    std::string_view bytes;
    RowIndex row;
    const char* character;
    const char* codePoint;
    const char* tooltip;
  };
  const Case cases[] = {
      {"Shift_JIS", "\x82\xA0\x85\x40", 2, "\xEF\xBF\xBD", "FFFD",
       "unassigned in Shift_JIS: 85 40"},
      {"Shift_JIS", "\x82\xA0\x85\x40", 0, "\xE3\x81\x82", "3042", nullptr},
      {"GB18030", "A\xFF", 1, "\xEF\xBF\xBD", "FFFD",
       "a byte that cannot start a character in GB18030: FF"},
      {"GB18030", "A\x81\x30", 1, "\xEF\xBF\xBD", "FFFD", "a truncated sequence: 81 30"},
      {"ISO-2022-JP", "\x1B$B\x30\x42", 0, "(escape ESC $ B)", "",
       "changes how the bytes after it read \xC2\xB7 1B 24 42"},
      {"ISO-2022-JP", "\x1B$B\x30\x42", 3, "\xE5\xAE\x89", "5B89", nullptr},
      {"ibm-930", "\x0E\x45\x41\x0F\xC1", 0, "(shift out)", "", nullptr},
      {"ibm-930", "\x0E\x45\x41\x0F\xC1", 3, "(shift in)", "", nullptr},
      {"ibm-930", "\x0E\x45\x41\x0F\xC1", 4, "A", "41", nullptr},
      {"HZ", "~{\x30\x42~}", 0, "(shift ~{)", "", nullptr},
      // In UTF-7's base64 a byte holding the last bits of one character and the first of the
      // next goes with the one it completes, as ICU reads a character at a time; bits left over
      // that are not zero make the byte that holds them invalid.
      {"UTF-7", "M +ZVlnLA (", 5, "", "\xE2\xA6\x99\xE2\xA6\x99", nullptr},
      {"UTF-7", "M +ZVlnLA (", 6, "\xE6\x9C\xAC", "672C", nullptr},
      {"UTF-7", "M +ZVlnLA (", 8, "", "\xE2\xA6\x99\xE2\xA6\x99", nullptr},
      {"UTF-7", "+AGF{", 2, "", "\xE2\xA6\x99\xE2\xA6\x99", nullptr},
      {"UTF-7", "+AGF{", 3, "\xEF\xBF\xBD", "FFFD", nullptr},
      // BOCU-1 tells no bytes for a value past Unicode's end: they are still invalid.
      {"BOCU-1", "a\x24\xF8\x27.", 1, "\xEF\xBF\xBD", "FFFD",
       "an illegal sequence in BOCU-1: 24 F8 27"},
  };
  for (const Case& c : cases) {
    const ContentRows rows(Text::FromBytes(c.bytes, nullptr), *CharsetCatalogue::Find(c.set),
                           SpaceNames{"space", "nbsp"});
    EXPECT_EQ(rows.CellText(c.row, ContentRows::kCharacter).ToUTF8(), c.character) << c.set;
    EXPECT_EQ(rows.CellText(c.row, ContentRows::kCodePoint).ToUTF8(), c.codePoint) << c.set;
    if (c.tooltip != nullptr) {
      EXPECT_EQ(rows.CellTooltip(c.row, ContentRows::kCharacter).ToUTF8(), c.tooltip) << c.set;
    }
  }
}

}  // namespace
}  // namespace quillet
