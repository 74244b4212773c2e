#include "content/search/LeadPairKinds.h"

#include <array>

#include "content/guess/MojibakeSets.h"
#include "content/rows/UTF8Sequences.h"

namespace quillet {
namespace {

// By the low six bits of a byte from C0 on and of a continuation byte.
using PairTable = std::array<LeadPairKinds, 64 * 64>;

int IndexOf(std::uint8_t lead, std::uint8_t second) { return (lead & 0x3F) << 6 | (second & 0x3F); }

PairTable MakeTable() {
  PairTable table{};
  for (int lead = 0xC2; lead <= 0xF4; ++lead) {
    for (int second = kUTF8Leads[lead].secondLow; second <= kUTF8Leads[lead].secondHigh; ++second) {
      const auto [first, last] = CodePointsStartingWith(lead, second);
      LeadPairKinds& pair =
          table[IndexOf(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second))];
      for (const CharacterKinds kind : {kInvisible, kControl, kBidi}) {
        if (AnyOfKindsIn(kind, first, last)) pair.kinds |= kind;
      }
      pair.startsRun = AnyMayStartMojibake(first, last);
      pair.goesOnRun = AnyMayContinueMojibake(first, last);
    }
  }
  return table;
}

}  // namespace

std::pair<char32_t, char32_t> CodePointsStartingWith(int lead, int second) {
  const int length = kUTF8Leads[lead].length;
  const int payload = (lead & (0x7F >> length)) << 6 | (second & 0x3F);
  const int rest = 6 * (length - 2);
  return {static_cast<char32_t>(payload << rest),
          static_cast<char32_t>((payload << rest) | ((1 << rest) - 1))};
}

const LeadPairKinds& KindsOfLeadPair(std::uint8_t lead, std::uint8_t second) {
  static const PairTable kTable = MakeTable();
  static const LeadPairKinds kNone;
  if (lead < 0xC0 || (second & 0xC0) != 0x80) return kNone;
  return kTable[IndexOf(lead, second)];
}

}  // namespace quillet
