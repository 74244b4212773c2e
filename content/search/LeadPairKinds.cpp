/*
 * Builds, once, a table keyed by a UTF-8 lead byte and its second byte, saying which invisible,
 * control or bidi kinds the code points they begin include, and whether any of them may start or
 * go on a mojibake run.
 */
#include "content/search/LeadPairKinds.h"

#include "content/guess/MojibakeSets.h"
#include "content/rows/UTF8Sequences.h"

namespace quillet {

std::pair<char32_t, char32_t> CodePointsStartingWith(int lead, int second) {
  const int length = kUTF8Leads[lead].length;
  // The lead's bits below its length marker come first, then the second byte's six: for E2 80, a
  // three-byte lead, the payload is 0x80, giving first 0x2000 and last 0x203F.
  const int payload = (lead & (0x7F >> length)) << 6 | (second & 0x3F);
  const int rest = 6 * (length - 2);
  return {static_cast<char32_t>(payload << rest),
          static_cast<char32_t>((payload << rest) | ((1 << rest) - 1))};
}

const LeadPairTable& LeadPairTable::Get() {
  static const LeadPairTable kTable;
  return kTable;
}

LeadPairTable::LeadPairTable() {
  for (int lead = 0xC2; lead <= 0xF4; ++lead) {
    for (int second = kUTF8Leads[lead].secondLow; second <= kUTF8Leads[lead].secondHigh; ++second) {
      const auto [first, last] = CodePointsStartingWith(lead, second);
      LeadPairKinds& pair = pairs_[(lead & 0x3F) << 6 | (second & 0x3F)];
      for (const CharacterKinds kind : {kInvisible, kControl, kBidi}) {
        if (AnyOfKindsIn(kind, first, last)) pair.kinds |= kind;
      }
      pair.startsRun = AnyMayStartMojibake(first, last);
      pair.goesOnRun = AnyMayContinueMojibake(first, last);
    }
  }
}

}  // namespace quillet
