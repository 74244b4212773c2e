// The line index the counts build gives every row the place a count from the start gives its
// character, and every line the row a count from the start finds it begins at.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "content/search/LineIndex.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

// Bytes of every kind of line end, runs of them, and invalid bytes between.
std::string MixedLines(std::mt19937& random) {
  std::string bytes;
  static const char* const kPieces[] = {"a", "\xC3\xA9", "\n", "\r", "\r\n", "\xFF", "bc"};
  while (bytes.size() < 5000) bytes += kPieces[random() % std::size(kPieces)];
  return bytes;
}

TEST(LineIndex, GivesEachRowThePlaceACountFromTheStartGives) {
  std::mt19937 random(11);
  const std::string bytes = MixedLines(random);
  for (const TextEncoding* encoding : {&Encodings::UTF8(), &Encodings::UTF16()}) {
    const auto rows =
        std::make_shared<ContentRows>(Text::FromBytes(bytes, nullptr), *encoding, kNames);
    const HeldRows source(rows);
    // Chunks of an odd size, added in pieces that end anywhere.
    LineIndex index(*encoding, false, 97);
    for (RowIndex at = 0; at < rows->Count();) {
      at = std::min(rows->Count(), at + 1 + static_cast<RowIndex>(random() % 300));
      index.Add(*rows, at);
    }
    ASSERT_EQ(index.End(), rows->Count());
    LineCounter plain(*encoding, false);
    LinePosition character;
    for (RowIndex row = 0; row < rows->Count(); ++row) {
      if (!rows->Tag(row)) character = plain.At(*rows, row);
      ASSERT_EQ(index.At(source, row), character) << encoding->InternetName() << " " << row;
    }
  }
}

// Chunks of an odd size put line ends, CRLF halves and UTF-16 units across their edges.
TEST(LineIndex, FindsTheFirstRowOfEachLineAndNoneAfterTheLast) {
  std::mt19937 random(12);
  std::string mixed = MixedLines(random);
  for (const std::string& bytes :
       {mixed, mixed + "\n", std::string("\xEF\xBB\xBF\n\n"), std::string("a"), std::string()}) {
    for (const TextEncoding* encoding : {&Encodings::UTF8(), &Encodings::UTF16()}) {
      SCOPED_TRACE(encoding->InternetName() + " of " + std::to_string(bytes.size()) + " bytes");
      const auto rows =
          std::make_shared<ContentRows>(Text::FromBytes(bytes, nullptr), *encoding, kNames);
      const HeldRows source(rows);
      LineIndex index(*encoding, false, 97);
      index.Add(*rows, rows->Count());
      std::map<std::uint64_t, RowIndex> firstRows;
      LineCounter plain(*encoding, false);
      for (RowIndex row = 0; row < rows->Count(); ++row) {
        if (!rows->Tag(row)) firstRows.emplace(plain.At(*rows, row).line, row);
      }
      const std::uint64_t lines = firstRows.empty() ? 0 : firstRows.rbegin()->first;
      ASSERT_EQ(index.Lines(source), lines);
      for (const auto& [line, row] : firstRows)
        ASSERT_EQ(index.RowOfLine(source, line), row) << line;
      EXPECT_EQ(index.RowOfLine(source, lines + 1), std::nullopt);
      EXPECT_EQ(index.RowOfLine(source, 0), std::nullopt);
    }
  }
}

// A reload goes back to a line and column: each character's place leads to its first row, a
// column past the line's end to the line's last row, a line past the last nowhere.
TEST(LineIndex, FindsTheRowOfEachPlace) {
  std::mt19937 random(13);
  const std::string bytes = MixedLines(random);
  for (const TextEncoding* encoding : {&Encodings::UTF8(), &Encodings::UTF16()}) {
    SCOPED_TRACE(encoding->InternetName());
    const auto rows =
        std::make_shared<ContentRows>(Text::FromBytes(bytes, nullptr), *encoding, kNames);
    const HeldRows source(rows);
    LineIndex index(*encoding, false, 97);
    index.Add(*rows, rows->Count());
    for (RowIndex row = 0; row < rows->Count(); ++row) {
      if (!rows->Tag(row)) ASSERT_EQ(index.RowAt(source, index.At(source, row)), row) << row;
    }
    const std::uint64_t lines = index.Lines(source);
    for (const std::uint64_t line : {std::uint64_t{1}, lines / 2, lines}) {
      if (line == 0) continue;
      const RowIndex next = index.RowOfLine(source, line + 1).value_or(index.End());
      EXPECT_EQ(index.RowAt(source, {line, 1'000'000}), next - 1) << line;
    }
    EXPECT_EQ(index.RowAt(source, {lines + 1, 1}), std::nullopt);
  }
}

}  // namespace
}  // namespace quillet
