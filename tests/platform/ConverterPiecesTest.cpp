#include <gtest/gtest.h>

#include <sstream>

#include "platform/text/CharsetCatalogue.h"
#include "platform/text/ConverterPieces.h"

namespace quillet {
namespace {

using namespace std::string_view_literals;

// "0+2 3042 · 2+2 unassigned · ...": each piece's position, length, kind and code points.
std::string Described(const BytePieces& pieces) {
  static const char* const kKinds[] = {"",          "unassigned", "illegal", "irregular",
                                       "truncated", "bad escape", "shift"};
  std::ostringstream text;
  for (const BytePiece& piece : pieces) {
    if (text.tellp() > 0) text << " · ";
    text << piece.position << '+' << piece.length << ' ' << kKinds[int(piece.kind)];
    if (piece.kind == PieceKind::kCharacter) {
      text << std::hex << std::uppercase << unsigned(piece.codePoints[0]) << std::dec;
      if (piece.codePoints[1] != 0) {
        text << ' ' << std::hex << std::uppercase << unsigned(piece.codePoints[1]) << std::dec;
      }
    }
  }
  return text.str();
}

std::string PiecesOf(std::string_view set, std::string_view bytes) {
  PieceReader reader(*CharsetCatalogue::Find(set));
  BytePieces pieces;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  reader.Read(data, data + bytes.size(), 0, true, pieces);
  return Described(pieces);
}

TEST(ConverterPieces, GroupBytesAsTheConverterReadsThem) {
  struct Case {
    std::string_view set, bytes, pieces;
  };
  const Case cases[] = {
      {"Shift_JIS", "\x82\xA0\x85\x40\x41\x81\x20\x82",
       "0+2 3042 · 2+2 unassigned · 4+1 41 · 5+1 illegal · 6+1 20 · 7+1 truncated"},
      {"GB18030", "\xFF\x41\x81\x30\x81\x30\x81\x30\x41",
       "0+1 illegal · 1+1 41 · 2+4 80 · 6+1 illegal · 7+1 30 · 8+1 41"},
      {"EUC-JP", "\x8F\xA1\xA1\xA4\xA2\x8E\x41",
       "0+3 unassigned · 3+2 3042 · 5+1 illegal · 6+1 41"},
      {"ISO-2022-JP", "\x1B$B\x30\x42\x1B(BA\x1B$Q",
       "0+3 shift · 3+2 5B89 · 5+3 shift · 8+1 41 · 9+1 bad escape · 10+1 24 · 11+1 51"},
      {"ibm-930", "\x0E\x45\x41\x0F\xC1\x0E",
       "0+1 shift · 1+2 4E00 · 3+1 shift · 4+1 41 · 5+1 shift"},
      {"HZ", "A~{\x30\x42~}B", "0+1 41 · 1+2 shift · 3+2 5965 · 5+2 shift · 7+1 42"},
      {"GB18030", "\x90\x30\x81\x30\x95\x32\x82\x36", "0+4 10000 · 4+4 20000"},
      // Kana with a combining semi-voiced mark, one sequence of Japanese EBCDIC.
      {"ibm-16684", "\xEC\xB5\x42\x60", "0+2 304B 309A · 2+2 2212"},
      {"ibm-1390", "\x0E\xEC\xB5\x0F\xC1", "0+1 shift · 1+2 304B 309A · 3+1 shift · 4+1 41"},
  };
  for (const Case& c : cases) EXPECT_EQ(PiecesOf(c.set, c.bytes), c.pieces) << c.set;
}

// Reads that stop anywhere, inside a character or an invalid sequence whose bytes the converter
// reads again (GB18030 83 30 B6 01), give the pieces of one read.
TEST(ConverterPieces, ReadsInTwoRunsGiveThePiecesOfOne) {
  struct Case {
    std::string_view set, bytes;
  };
  const Case cases[] = {
      {"GB18030", "  \x82\x37\xDC\x36\x83\x30\xB6\x01\x84\x31\x95\x33\x81\x30\x85\x32\x37\x83"},
      {"Shift_JIS", "\x82\xA0\x85\x40\x41\x81\x20\x82\xFC\xFC\x82"},
      {"EUC-JP", "\x8F\xA1\xA1\xA4\xA2\x8E\x41\x8F\xB0\x41\xA4"},
      {"ISO-2022-JP", "\x1B$B\x30\x42\x1B(BA\x1B$Q\x1B$B\x30"},
      {"ibm-1390", "\x0E\xEC\xB5\xEC\x0F\xC1\x0E\x45\x41"},
      {"HZ", "a~{VPVP~}~~b~{\x30\x42\x7F\x30V~\n~}c~x~{V"},
      {"ISO-2022-KR", "\x1B$)Ca\x0E\x30\x21\x7F\x21\x0F\x0Eb\x0F\x0E\x30"},
      {"ISO-2022-CN", "\x1B$)Aa\x0E\x30\x21\x0F\x1B$*H\x1BN\x30\x21b\x0E\x30"},
      {"UTF-7", "a+ZVlnLA-b+AGF{+2D3eAA-c+AG"},
      // A mark, lone surrogates, a pair, the other order's mark and a last byte alone.
      {"UTF-16,version=1", std::string_view("\xFF\xFE"
                                            "A\0"
                                            "\x00\xD8"
                                            "B\0"
                                            "\x3D\xD8\x00\xDE"
                                            "\x00\xDC"
                                            "\xFE\xFF"
                                            "C",
                                            17)},
      // A mark, a value past Unicode's end, a surrogate, a character of a pair and a last unit
      // cut short.
      {"UTF-32", std::string_view("\x00\x00\xFE\xFF"
                                  "\x00\x00\x00"
                                  "A"
                                  "\x00\x11\x00\x00"
                                  "\x00\x00\xD8\x00"
                                  "\x00\x01\xF6\x00"
                                  "\x00\x00",
                                  22)},
  };
  for (const Case& c : cases) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
    const auto size = static_cast<std::int64_t>(c.bytes.size());
    PieceReader whole(*CharsetCatalogue::Find(c.set));
    BytePieces expected;
    whole.Read(data, data + size, 0, true, expected);
    for (std::int64_t split = 0; split <= size; ++split) {
      PieceReader reader(*CharsetCatalogue::Find(c.set));
      BytePieces pieces;
      reader.Read(data, data + split, 0, false, pieces);
      reader.Read(data + split, data + size, split, true, pieces);
      EXPECT_EQ(Described(pieces), Described(expected)) << c.set << " split at " << split;
    }
  }
}

// The ranges of bytes no sequence takes after its first byte, as the sets' definitions give them.
TEST(ConverterPieces, FindsTheBytesThatAlwaysStartAPiece) {
  struct Case {
    std::string_view set;
    int below;  // every byte below starts a piece, and this one does not
  };
  const Case cases[] = {{"Shift_JIS", 0x40}, {"Big5", 0x40}, {"GB18030", 0x30}, {"GBK", 0x40}};
  for (const Case& c : cases) {
    const auto starts = BytesThatStartAPiece(*CharsetCatalogue::Find(c.set));
    for (int byte = 0; byte < c.below; ++byte) EXPECT_TRUE(starts[byte]) << c.set << ' ' << byte;
    EXPECT_FALSE(starts[c.below]) << c.set;
  }
  const auto eucJP = BytesThatStartAPiece(*CharsetCatalogue::Find("EUC-JP"));
  for (int byte = 0; byte < 0x80; ++byte) EXPECT_TRUE(eucJP[byte]) << byte;
  EXPECT_FALSE(eucJP[0xA1]);
}

}  // namespace
}  // namespace quillet
