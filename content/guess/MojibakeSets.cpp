#include "content/guess/MojibakeSets.h"

#include <bitset>

#include "content/rows/DecodedSequence.h"
#include "platform/text/SystemConverter.h"

namespace quillet {
namespace {

constexpr int kFirstLead = 0xC2;
constexpr int kLastLead = 0xF4;

const TextEncoding& Made(const char* name, const char* icuName) {
  // Built once, for the table below, and never destroyed, as the catalogue's sets are not: a
  // count still running on its thread as the program exits goes on reading them.
  return *new TextEncoding(name, icuName);
}

}  // namespace

MojibakeSet::MojibakeSet(std::string_view name, const TextEncoding& encoding,
                         const char* systemName)
    : name_(name), encoding_(encoding) {
  const std::array<char32_t, 256> system = SystemSingleByteTable(systemName);
  // From the highest byte down, so that where two bytes read alike the lower one is kept; ICU's
  // reading, which the program shows, before the system's.
  for (int byte = 0xFF; byte >= 0x80; --byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    const std::uint8_t* p = &b;
    for (const char32_t codePoint : {system[b], encoding.DecodeNext(p, &b + 1)}) {
      if (codePoint < byteOf_.size() && codePoint != kReplacementCharacter) byteOf_[codePoint] = b;
    }
  }
}

std::span<const MojibakeSet> MojibakeSets() {
  static const std::array<MojibakeSet, 6> sets{{
      {"Windows-1252", Encodings::WindowsLatin1(), "CP1252"},
      {"ISO 8859-1", Encodings::ISOLatin1(), "ISO-8859-1"},
      {"Mac OS Roman", Encodings::MacRoman(), "MACINTOSH"},
      {"Windows-1251", Made("windows-1251", "windows-1251"), "CP1251"},
      {"CP437", Made("IBM437", "ibm-437"), "CP437"},
      {"CP850", Made("IBM850", "ibm-850"), "CP850"},
  }};
  return sets;
}

namespace {

constexpr char32_t kBlock = 64;

// The characters the sets read for some bytes, with the sets that read each, and the blocks of 64
// that hold any of them.
struct Reads {
  std::array<std::uint8_t, 0x10000> sets{};
  std::bitset<0x10000 / kBlock> blocks;

  // Of the bytes from `first` to `last`.
  Reads(int first, int last) {
    const std::span<const MojibakeSet> all = MojibakeSets();
    for (std::size_t s = 0; s < all.size(); ++s) {
      for (char32_t c = 0x80; c < 0x10000; ++c) {
        const std::uint8_t byte = all[s].HighByteOf(c);
        if (byte < first || byte > last) continue;
        sets[c] |= static_cast<std::uint8_t>(1 << s);
        blocks.set(c / kBlock);
      }
    }
  }

  std::uint8_t Of(char32_t codePoint) const {
    return codePoint < sets.size() ? sets[codePoint] : 0;
  }

  bool AnyIn(char32_t first, char32_t last) const {
    for (char32_t c = first; c <= last && c < 0x10000;) {
      const bool wholeBlock = c % kBlock == 0 && last - c >= kBlock - 1;
      if (wholeBlock ? blocks[c / kBlock] : sets[c] != 0) return true;
      c += wholeBlock ? kBlock : 1;
    }
    return false;
  }
};

const Reads& Starts() {
  static const Reads starts(kFirstLead, kLastLead);
  return starts;
}

const Reads& Continues() {
  static const Reads continues(0x80, 0xBF);
  return continues;
}

}  // namespace

std::uint8_t SetsStartingMojibake(char32_t codePoint) { return Starts().Of(codePoint); }

bool AnyMayStartMojibake(char32_t first, char32_t last) { return Starts().AnyIn(first, last); }

std::uint8_t SetsContinuingMojibake(char32_t codePoint) { return Continues().Of(codePoint); }

bool AnyMayContinueMojibake(char32_t first, char32_t last) {
  return Continues().AnyIn(first, last);
}

}  // namespace quillet
