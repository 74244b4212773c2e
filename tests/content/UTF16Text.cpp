/*
 * Builds UTF-16 test input. A strict UTF-8 decoder turns literal text into UTF-16 units in either
 * byte order, and a random generator mixes script samples with rare units planted near vector and
 * block boundaries. A helper reruns a check under each available vector set.
 */
#include "tests/content/UTF16Text.h"

#include <cstdint>
#include <iterator>

#include "content/search/UTF16Scan.h"

namespace quillet::testing {
namespace {

// Only the low 16 bits of unit are written; callers split supplementary characters into surrogates
// first.
void AppendUnit(std::string& out, char32_t unit, bool bigEndian) {
  const auto high = static_cast<char>(unit >> 8);
  const auto low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

}  // namespace

std::optional<std::string> UTF16Of(std::string_view utf8, bool bigEndian) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    // Lead bytes 80 to BF are continuations and give length 0; every lead from F0 up gives 4.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > utf8.size()) return std::nullopt;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    // For one byte the mask 0x3F would drop bit 6, so the lead is taken whole.
    if (length == 1) c = lead;
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80); surrogate values pass and become a
    // single unit.
    if (c < kLeast[length] || c > 0x10FFFF) return std::nullopt;
    if (c >= 0x10000) {
      // E.g. U+1F600: 0xF600 >> 10 is 0x3D, giving D83D, and 0xF600 & 0x3FF is 0x200, giving DE00.
      AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
      AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
    } else {
      AppendUnit(out, c, bigEndian);
    }
    i += length;
  }
  return out;
}

std::string UTF16Mix(std::mt19937& random, std::size_t size, bool bigEndian) {
  static const char* const kText[] = {
      "The quick brown fox. ",
      "Größe, façade, naïve café. ",
      "Съешь ещё этих булок. ",
      "いろはにほへと。",
      "我能吞下玻璃。",
      "나는 유리를 먹을 수 있어요. ",
      "עטלף אבק נס דרך. ",
      "ऋषियों को सताने वाले. ",
      "😀🎉🚀 ✓ → ",
      "\tindented\r\n",
      "\u00A0\u2019\uFFFD\u00A9",
      "مرحبا بالعالم ",
  };
  static const char* const kRare[] = {
      "\xED\xA0\xBD",  // a high surrogate, unpaired
      "\xED\xB8\x80",  // a low one
      "\xED\xB8\x80\xED\xA0\xBD",
      "\xED\xA0\xBD\xED\xA0\xBD",
      "😀",
      "\U000E0001",
      "\U0001D173",
      "\u200B",
      "\u202E",
      "\u2066",
      "\u061C",
      "\uFEFF",
      "\u00AD",
      "\u3000",
      "\u0600",
      "\u2028",
      "\u0085",
      "\u009F",
      "\x01",
      "\x7F",
      "\x1B",
      "\uFFFB",
      "\u180E",
  };
  // In units: vectors of eight and sixteen, blocks of 64, and the tally's chunks.
  constexpr std::size_t kEdges[] = {8, 16, 32, 64, 255 * 8};
  std::string bytes = bigEndian ? "" : "\xFF\xFE";
  while (bytes.size() < size) {
    if (random() % 8 != 0) {
      bytes += *UTF16Of(kText[random() % std::size(kText)], bigEndian);
      continue;
    }
    // Up to an edge, or a few units short of it or past it.
    const std::size_t units = bytes.size() / 2;
    const std::size_t edge = kEdges[random() % std::size(kEdges)];
    // At 100 units with edge 64 this lands on 125 to 131; the mark's unit counts, so edges are
    // file offsets.
    const std::size_t at = (units / edge + 1) * edge + random() % 7 - 3;
    while (bytes.size() / 2 < at) AppendUnit(bytes, random() % 2 ? U'x' : U'\n', bigEndian);
    if (random() % 6 == 0) {
      AppendUnit(bytes, random() & 0xFFFF, bigEndian);
    } else {
      bytes += *UTF16Of(kRare[random() % std::size(kRare)], bigEndian);
    }
  }
  // An odd final byte, in one output of four.
  if (random() % 4 == 0) bytes += 'z';
  return bytes;
}

void WithEachUnitVectors(const std::function<void(const std::string& vectors)>& check) {
  const std::vector<UnitVectors> available = AvailableUnitVectors();
  for (const UnitVectors vectors : available) {
    UseUnitVectors(vectors);
    const char* const kNames[] = {"plain", "SSSE3", "AVX2", "NEON"};
    check(kNames[static_cast<int>(vectors)]);
  }
  // Leaves the first set AvailableUnitVectors returned in use.
  UseUnitVectors(available.front());
}

}  // namespace quillet::testing
