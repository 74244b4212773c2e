#include <gtest/gtest.h>

#include <random>

#include "platform/text/CharsetCatalogue.h"
#include "platform/text/PieceTable.h"

namespace quillet {
namespace {

// Random bytes, three in four of any value (leads, trails, bytes a lead refuses), the rest
// ASCII: many of the pairs a table holds come up, valid and not.
std::vector<std::uint8_t> MixedBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& byte : bytes) {
    const unsigned value = random();
    byte = static_cast<std::uint8_t>(value % 4 == 0 ? 0x20 + value / 4 % 0x5F : value / 4);
  }
  return bytes;
}

// Characters of any plane written in the set (those it lacks as its substitute), now and then
// cut short or followed by random bytes: the longer sequences come up whole, cut and broken.
std::vector<std::uint8_t> EncodedText(const TextEncoding& encoding, std::size_t count,
                                      unsigned seed) {
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < count) {
    const unsigned value = random();
    char32_t codePoint = value % 3 == 0 ? 0x10000 + value / 3 % 0x100000 : value / 3 % 0xD800;
    std::string character;
    encoding.Encode(codePoint, character);
    if (value % 29 == 0 && !character.empty()) character.resize(random() % character.size());
    text += character;
    if (value % 31 == 0) text += static_cast<char>(random());
  }
  return {text.begin(), text.end()};
}

BytePieces PiecesOf(const TextEncoding& encoding, PieceReader::Way way,
                    const std::vector<std::uint8_t>& bytes, std::size_t split) {
  PieceReader reader(encoding, way);
  BytePieces pieces;
  reader.Read(bytes.data(), bytes.data() + split, 0, false, pieces);
  reader.Read(bytes.data() + split, bytes.data() + bytes.size(), split, true, pieces);
  return pieces;
}

void ExpectSamePieces(const BytePieces& pieces, const BytePieces& expected,
                      const std::string& set) {
  ASSERT_EQ(pieces.size(), expected.size()) << set;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const BytePiece& piece = pieces[i];
    const BytePiece& wanted = expected[i];
    ASSERT_TRUE(piece.position == wanted.position && piece.length == wanted.length &&
                piece.kind == wanted.kind && piece.codePoints[0] == wanted.codePoints[0] &&
                piece.codePoints[1] == wanted.codePoints[1])
        << set << ": piece " << i << " at " << wanted.position << " is " << piece.position << '+'
        << piece.length << ' ' << int(piece.kind) << ' ' << std::hex
        << unsigned(piece.codePoints[0]) << " where the converter reads " << std::dec
        << wanted.length << ' ' << int(wanted.kind) << ' ' << std::hex
        << unsigned(wanted.codePoints[0]);
  }
}

// Every set with tables reads from them as its converter reads, bytes cut between two reads
// anywhere (inside a sequence of three or four bytes too).
TEST(PieceTable, EverySetItHoldsReadsAsItsConverterDoes) {
  int tabled = 0;
  for (const CharsetInfo& info : CharsetCatalogue::All()) {
    if (info.stateful) continue;
    const TextEncoding& encoding = CharsetCatalogue::EncodingOf(info);
    if (PieceTable::For(encoding) == nullptr) continue;
    ++tabled;
    for (const std::vector<std::uint8_t>& bytes :
         {MixedBytes(30001, tabled), EncodedText(encoding, 30001, tabled)}) {
      const BytePieces expected =
          PiecesOf(encoding, PieceReader::Way::kConverterAlone, bytes, bytes.size());
      for (const std::size_t split :
           {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1234}}) {
        ExpectSamePieces(PiecesOf(encoding, PieceReader::Way::kFastest, bytes, split), expected,
                         info.name);
      }
    }
  }
  EXPECT_GE(tabled, 20);
}

TEST(PieceTable, SetsOfUpToFourBytesACharacterWithoutStateHaveTablesAndTheOthersNone) {
  for (const char* set :
       {"Shift_JIS", "Big5", "Big5-HKSCS", "GBK", "EUC-KR", "cp949", "GB18030", "EUC-JP"})
    EXPECT_NE(PieceTable::For(*CharsetCatalogue::Find(set)), nullptr) << set;
  // State, or a table of the set's own.
  for (const char* set : {"ISO-2022-JP", "ibm-930", "UTF-16", "UTF-8", "windows-1251"})
    EXPECT_EQ(PieceTable::For(*CharsetCatalogue::Find(set)), nullptr) << set;
}

}  // namespace
}  // namespace quillet
