#include "content/guess/MojibakeSets.h"

#include <bitset>
#include <memory>
#include <vector>

#include "content/rows/DecodedSequence.h"
#include "platform/text/SystemConverter.h"

namespace quillet {
namespace {

constexpr int kFirstLead = 0xC2;
constexpr int kLastLead = 0xF4;

const TextEncoding& Made(const char* name, const char* icuName) {
  // Sets built once and kept for the program's life, as the catalogue's are.
  static std::vector<std::unique_ptr<TextEncoding>> made;
  made.push_back(std::make_unique<TextEncoding>(name, icuName));
  return *made.back();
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

// The characters the sets read for the bytes from `first` to `last`.
std::bitset<0x10000> ReadsOfBytes(int first, int last) {
  std::bitset<0x10000> reads;
  for (const MojibakeSet& set : MojibakeSets()) {
    for (char32_t c = 0x80; c < 0x10000; ++c) {
      const std::uint8_t byte = set.HighByteOf(c);
      if (byte >= first && byte <= last) reads.set(c);
    }
  }
  return reads;
}

}  // namespace

bool MayStartMojibake(char32_t codePoint) {
  static const std::bitset<0x10000> starts = ReadsOfBytes(kFirstLead, kLastLead);
  return codePoint < starts.size() && starts[codePoint];
}

namespace {

const std::bitset<0x10000>& Continues() {
  static const std::bitset<0x10000> continues = ReadsOfBytes(0x80, 0xBF);
  return continues;
}

}  // namespace

bool MayContinueMojibake(char32_t codePoint) {
  return codePoint < Continues().size() && Continues()[codePoint];
}

bool AnyMayContinueMojibake(char32_t first, char32_t last) {
  constexpr char32_t kBlock = 64;
  static const std::bitset<0x10000 / kBlock> blocks = [] {
    std::bitset<0x10000 / kBlock> made;
    for (char32_t c = 0; c < 0x10000; ++c) {
      if (Continues()[c]) made.set(c / kBlock);
    }
    return made;
  }();
  for (char32_t c = first; c <= last && c < 0x10000;) {
    const bool wholeBlock = c % kBlock == 0 && last - c >= kBlock - 1;
    if (wholeBlock ? blocks[c / kBlock] : Continues()[c]) return true;
    c += wholeBlock ? kBlock : 1;
  }
  return false;
}

}  // namespace quillet
