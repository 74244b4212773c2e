#include "content/search/CharacterKinds.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "content/guess/MojibakeSets.h"
#include "content/rows/DecodedSequence.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

constexpr char32_t kPlaneSize = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Tab and the line ends are how text is laid out, not controls that do not belong in it.
bool IsStrayControl(char32_t codePoint) {
  return IsControlCharacter(codePoint) && codePoint != U'\t' && codePoint != U'\n' &&
         codePoint != U'\r';
}

// Of a well-formed character, as the character database has it, but for the leading mark.
CharacterKinds KindsFromDatabase(char32_t codePoint) {
  return static_cast<CharacterKinds>((codePoint > 0x7F ? kNonAscii : 0) |
                                     (IsInvisibleKind(codePoint) ? kInvisible : 0) |
                                     (IsStrayControl(codePoint) ? kControl : 0) |
                                     (codePoint == kByteOrderMarkCharacter ? kByteOrderMark : 0) |
                                     (IsBidiControl(codePoint) ? kBidi : 0));
}

constexpr char32_t kBlockSize = 64;

// Every character of the first plane, and the few others that are more than non-ASCII (format
// characters such as U+E0001 LANGUAGE TAG), in order. For each block of 64 characters of the
// first plane, the kinds of any of them: a scanner asks of every block a UTF-8 lead byte and the
// byte after it start, each time it is made.
struct KindTables {
  std::array<CharacterKinds, kPlaneSize> firstPlane{};
  std::array<CharacterKinds, kPlaneSize / kBlockSize> blocks{};
  std::vector<std::pair<char32_t, CharacterKinds>> others;
};

const KindTables& Tables() {
  // Never destroyed: a count or a find still running on its thread as the program exits goes on
  // reading it.
  static const KindTables& tables = *new KindTables([] {
    KindTables made;
    for (char32_t c = 0; c < kPlaneSize; ++c) {
      made.firstPlane[c] = KindsFromDatabase(c);
      made.blocks[c / kBlockSize] |= made.firstPlane[c];
    }
    for (char32_t c = kPlaneSize; c <= kLastCodePoint; ++c) {
      const CharacterKinds kinds = KindsFromDatabase(c);
      if (kinds != kNonAscii) made.others.emplace_back(c, kinds);
    }
    return made;
  }());
  return tables;
}

}  // namespace

bool IsVisibleGap(char32_t codePoint) {
  return codePoint == 0x00A0 || codePoint == 0x202F || codePoint == 0x3000;
}

bool IsInvisibleKind(char32_t codePoint) {
  return IsInvisibleCharacter(codePoint) && !IsVisibleGap(codePoint);
}

bool IsBidiControl(char32_t codePoint) {
  return (codePoint >= 0x202A && codePoint <= 0x202E) ||
         (codePoint >= 0x2066 && codePoint <= 0x2069) || codePoint == 0x200E ||
         codePoint == 0x200F || codePoint == 0x061C;
}

CharacterKinds KindsOf(char32_t codePoint, bool invalid, bool leading) {
  if (invalid) return kNonAscii | kInvalid;
  if (codePoint == kNoCodePoint) return 0;
  const KindTables& tables = Tables();
  if (codePoint < kPlaneSize) {
    // The mark that starts a file tells its character set; it is not a character of the text.
    if (leading && codePoint == kByteOrderMarkCharacter) return 0;
    return tables.firstPlane[codePoint];
  }
  if (codePoint > kLastCodePoint) return kNonAscii;
  const auto found =
      std::lower_bound(tables.others.begin(), tables.others.end(), codePoint,
                       [](const auto& entry, char32_t value) { return entry.first < value; });
  if (found != tables.others.end() && found->first == codePoint) return found->second;
  return kNonAscii;
}

const std::array<CharacterKinds, kPlaneSize>& FirstPlaneKinds() { return Tables().firstPlane; }

bool AnyOfKindsIn(CharacterKinds kinds, char32_t first, char32_t last) {
  if ((kinds & kNonAscii) && last > 0x7F) return true;
  if ((kinds & kMojibake) && AnyMayContinueMojibake(first, last)) return true;
  // Invalid characters are no code points: without the database's kinds, none is here (and its
  // tables, which take a while to make, are not needed for a check of invalid bytes alone).
  if ((kinds & (kInvisible | kControl | kByteOrderMark | kBidi)) == 0) return false;
  const KindTables& tables = Tables();
  for (char32_t c = first; c <= last && c < kPlaneSize;) {
    const bool wholeBlock = c % kBlockSize == 0 && last - c >= kBlockSize - 1;
    if ((wholeBlock ? tables.blocks[c / kBlockSize] : tables.firstPlane[c]) & kinds) return true;
    c += wholeBlock ? kBlockSize : 1;
  }
  auto found =
      std::lower_bound(tables.others.begin(), tables.others.end(), first,
                       [](const auto& entry, char32_t value) { return entry.first < value; });
  for (; found != tables.others.end() && found->first <= last; ++found) {
    if (found->second & kinds) return true;
  }
  return false;
}

}  // namespace quillet
