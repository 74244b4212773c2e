// A file read a slice at a time in a set read through its converter reads as from its start:
// each slice goes on where the one before stopped, with the converter's state there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>
#include <utility>

#include "cli/InputRows.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

TEST(InputRows, SlicesOfSetsReadThroughTheirConverterReadAsTheWholeFile) {
  const testing::TempFolder folder;
  std::mt19937 random(7);
  for (const char* name : {"Shift_JIS", "GB18030", "ISO-2022-JP", "ibm-930", "UTF-7", "HZ"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    // Over two slices and a half. UTF-7 without planted bytes: ICU hands out a surrogate they
    // leave alone as a character, and flags it when read a character at a time.
    const bool utf7 = std::string_view(name) == "UTF-7";
    const std::string bytes = testing::TextIn(encoding, random, std::size_t{5} << 19, !utf7);
    const auto spans = testing::ReadOneByOne(bytes, encoding);
    const auto path = folder.Write("text", bytes);
    for (const std::int64_t from : {std::int64_t{0}, std::int64_t{(1 << 20) + 1}}) {
      // A slice goes on from where the reading of the one before ended, whether or not its rows
      // were gone through: the first slice's are only when reading starts inside it.
      ByteSource source = ByteSource::Open(path);
      DumpOptions options;
      options.encoding = &encoding;
      InputRows input(source, options);
      input.SkipTo(from);
      RowIndex next = -1;
      while (std::optional<ContentRows> rows = input.Next()) {
        // Every row is served once, in order, from a row at or before the first one asked for.
        EXPECT_EQ(rows->FirstRow(), next < 0 ? std::min<RowIndex>(rows->FirstRow(), from) : next)
            << name;
        const bool first = next < 0;
        next = rows->Count();
        if (!first || from > 0) testing::ExpectRowsAsRead(*rows, spans, name);
      }
      EXPECT_EQ(next, static_cast<RowIndex>(bytes.size())) << name;
    }
  }
}

// Escape sequences and shifts planted in ISO-2022 text: designations of every kind, ones the
// version lacks, cut short, back to back (which ICU flags in ISO-2022-JP), after a lead byte.
void PlantEscapes(std::string& bytes, std::mt19937& random) {
  static const char* const kPlanted[] = {
      "\x1B(B", "\x1B$B", "\x1B(J",       "\x1B$@", "\x1B(I", "\x1B$(D", "\x1B.A",    "\x1BN",
      "\x1B$",  "\x1B",   "\x1B(B\x1B$B", "\x0E",   "\x0F",   "\n",      "\x30\x1B(B"};
  for (std::size_t at = random() % 200; at + 8 < bytes.size(); at += 1 + random() % 400) {
    const std::string_view planted = kPlanted[random() % std::size(kPlanted)];
    bytes.replace(at, planted.size(), planted);
  }
}

// Rows from a position in a multi-byte set start near it, at a byte that starts a character
// whatever comes before it, or in ISO-2022-JP after an escape sequence that sets the whole
// state, and read as ICU reads the file from its start; sets with no such place (ISO-2022-JP-2,
// whose G2 outlives them) from the start.
TEST(InputRows, FromAPositionReadsOnFromANearPlaceAsFromTheStart) {
  const testing::TempFolder folder;
  std::mt19937 random(11);
  const std::pair<const char*, bool> sets[] = {
      {"Shift_JIS", true},   {"GB18030", true},       {"Big5", true},
      {"EUC-KR", true},      {"EUC-JP", true},        {"GBK", true},
      {"ISO-2022-JP", true}, {"ISO-2022-JP-1", true}, {"ISO-2022-JP-2", false}};
  // Every position of short ISO-2022-JP: a sequence after another is flagged, the one after that
  // is not; a line end and a lead byte before a sequence.
  const std::string shortText =
      "A\x1B$B\x30\x21\x1B(B\x1B$B\x1B(I\x31\x1B(J\x5C\n\x1B$@\x30\x1B(B\x1B$B\x1B$(D\x30\x21";
  for (const auto& [name, near] : sets) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    const bool iso2022 = encoding.Stateful();
    std::string bytes = testing::TextIn(encoding, random, std::size_t{3} << 19);
    if (iso2022) PlantEscapes(bytes, random);
    for (const std::string& text : iso2022 ? std::vector{shortText, bytes} : std::vector{bytes}) {
      const auto spans = testing::ReadOneByOne(text, encoding);
      const auto path = folder.Write("text", text);
      const bool whole = text.size() < 64;
      std::uniform_int_distribution<std::int64_t> position(0, std::ssize(text) + 2);
      for (int round = 0; round < (whole ? std::ssize(text) : 12); ++round) {
        const std::int64_t from = whole ? round : position(random);
        ByteSource source = ByteSource::Open(path);
        DumpOptions options;
        options.encoding = &encoding;
        InputRows input(source, options);
        input.SkipTo(from);
        bool first = true;
        while (std::optional<ContentRows> rows = input.Next()) {
          if (std::exchange(first, false) && rows->Count() > rows->FirstRow()) {
            EXPECT_LE(rows->FirstRow(), from) << name << " " << from;
            // The text has a line end, a space, a digit or an escape sequence every few dozen
            // bytes.
            if (near) EXPECT_GE(rows->BytesBegin(), from - 4096) << name << " " << from;
          }
          testing::ExpectRowsAsRead(*rows, spans, name);
        }
      }
    }
  }
}

// What /proc/self/io counts: bytes read, and read calls.
std::pair<std::int64_t, std::int64_t> ReadsSoFar() {
  std::ifstream io("/proc/self/io");
  std::int64_t bytes = 0;
  std::int64_t calls = 0;
  for (std::string key; io >> key;) {
    std::int64_t value = 0;
    io >> value;
    if (key == "rchar:") bytes = value;
    if (key == "syscr:") calls = value;
  }
  return {bytes, calls};
}

TEST(InputRows, FromNearTheEndOfALargeFileReadsOnlyTheBytesNearIt) {
  const testing::TempFolder folder;
  const TextEncoding& encoding = *CharsetCatalogue::Find("Shift_JIS");
  std::mt19937 random(3);
  // Sparse: a gibibyte of zeros, then text, the position well into it.
  const std::string text = testing::TextIn(encoding, random, 64 << 10, false);
  const auto path = folder.Write("large", "");
  constexpr std::int64_t kZeros = std::int64_t{1} << 30;
  std::filesystem::resize_file(path, kZeros);
  std::ofstream(path, std::ios::binary | std::ios::app) << text;
  const std::int64_t from = kZeros + std::ssize(text) - 1000;
  const auto spans = testing::ReadOneByOne(text, encoding);

  const auto [bytesBefore, callsBefore] = ReadsSoFar();
  ByteSource source = ByteSource::Open(path);
  DumpOptions options;
  options.encoding = &encoding;
  InputRows input(source, options);
  input.SkipTo(from);
  bool first = true;
  while (std::optional<ContentRows> rows = input.Next()) {
    if (std::exchange(first, false)) {
      EXPECT_LE(rows->FirstRow(), from);
      EXPECT_GT(rows->FirstRow(), kZeros);
    }
    // The text read alone reads as it does after the zeros, each of which starts a character.
    for (RowIndex row = std::max(rows->FirstRow(), from); row < rows->Count(); ++row) {
      const CharacterSpan character = rows->CharacterAt(row);
      const auto span = std::find_if(spans.begin(), spans.end(),
                                     [&](const testing::Span& s) { return s.to > row - kZeros; });
      ASSERT_NE(span, spans.end());
      EXPECT_EQ(character.first - kZeros, span->from) << row;
      EXPECT_EQ(character.codePoint, span->codePoint) << row;
    }
  }
  const auto [bytesAfter, callsAfter] = ReadsSoFar();
  // What reading the counts costs itself.
  const auto [bytesAgain, callsAgain] = ReadsSoFar();
  EXPECT_LT(bytesAfter - bytesBefore, 256 << 10);
  EXPECT_LE(callsAfter - callsBefore - (callsAgain - callsAfter), 4);
}

}  // namespace
}  // namespace quillet
