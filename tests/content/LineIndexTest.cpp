// The line index the counts build gives every row the place a count from the start gives it.
#include <gtest/gtest.h>

#include <random>

#include "content/search/LineIndex.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

TEST(LineIndex, GivesEachRowThePlaceACountFromTheStartGives) {
  std::mt19937 random(11);
  std::string bytes;
  static const char* const kPieces[] = {"a", "\xC3\xA9", "\n", "\r", "\r\n", "\xFF", "bc"};
  while (bytes.size() < 5000) bytes += kPieces[random() % std::size(kPieces)];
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
    for (RowIndex row = 0; row < rows->Count(); ++row) {
      if (rows->Tag(row)) continue;
      ASSERT_EQ(index.At(source, row), plain.At(*rows, row))
          << encoding->InternetName() << " " << row;
    }
  }
}

}  // namespace
}  // namespace quillet
