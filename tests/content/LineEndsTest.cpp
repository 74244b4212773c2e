// Line ends counted piece by piece against a plain loop over the whole text.
#include "content/search/LineEnds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quillet {

void PrintTo(const LineEndCounts& counts, std::ostream* out) {
  *out << counts.lf << " LF, " << counts.crlf << " CRLF, " << counts.cr << " CR";
}

namespace {

// Line ends in 16-bit units; a unit is a line end only when its other byte is 00.
LineEndCounts CountedOneByOne(const std::u16string& units) {
  LineEndCounts counts;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const bool pairStart = units[i] == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n';
    if (pairStart) {
      ++counts.crlf;
      ++i;
    } else if (units[i] == u'\r') {
      ++counts.cr;
    } else if (units[i] == u'\n') {
      ++counts.lf;
    }
  }
  return counts;
}

LineEndCounts CountedInPieces(const std::string& bytes, bool utf16, bool lowByteFirst,
                              std::mt19937& random) {
  LineEndCounter counter(utf16, lowByteFirst);
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t most = random() % 2 ? 200 : 6000;
    const std::size_t size = std::min<std::size_t>(bytes.size() - start, random() % most);
    counter.Add(reinterpret_cast<const std::uint8_t*>(bytes.data()) + start, size);
    start += size;
  }
  return counter.Counts();
}

TEST(LineEnds, AreThoseOfAPlainLoopHoweverTheTextIsCut) {
  std::mt19937 random(19);
  const char16_t alphabet[] = {u'\r', u'\n', u'x', u'\x0D0A', u'\x0A0D', u'\x0D00'};
  for (int round = 0; round < 300; ++round) {
    std::u16string units(random() % 9000, u'x');
    for (char16_t& unit : units) unit = alphabet[random() % (round % 2 ? 3 : 6)];
    std::string bytes;
    std::string low;
    std::string high;
    for (const char16_t unit : units) {
      if (unit < 0x100) bytes += static_cast<char>(unit);
      low += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
      high += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    }
    std::u16string byteUnits(bytes.begin(), bytes.end());
    EXPECT_EQ(CountedInPieces(bytes, false, false, random), CountedOneByOne(byteUnits));
    EXPECT_EQ(CountedInPieces(low, true, true, random), CountedOneByOne(units));
    EXPECT_EQ(CountedInPieces(high, true, false, random), CountedOneByOne(units));
  }
}

}  // namespace
}  // namespace quillet
