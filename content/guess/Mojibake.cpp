#include "content/guess/Mojibake.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "content/rows/UTF8Sequences.h"
#include "platform/text/CharsetDetection.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// A run spans at most four characters, each of at most three bytes, read again: the longest
// one read twice.
constexpr std::ptrdiff_t kLongestRun = 4 * 4 * 3;

// The well-formed character at `p`, with `p` moved past it; nothing at the end or at ill-formed
// bytes.
std::optional<char32_t> NextCharacter(const std::uint8_t*& p, const std::uint8_t* end) {
  if (p >= end) return std::nullopt;
  const DecodedSequence sequence = UTF8SequenceAt(p, end);
  if (sequence.problem != IllFormed::kNone) return std::nullopt;
  p += sequence.length;
  return sequence.codePoint;
}

// The well-formed character that ends at `p`, none of whose bytes lies before `begin`.
std::optional<char32_t> CharacterBefore(const std::uint8_t* begin, const std::uint8_t* p) {
  for (std::ptrdiff_t k = 1; k <= 4 && p - k >= begin; ++k) {
    if (IsUTF8Trail(p[-k])) continue;
    const DecodedSequence sequence = UTF8SequenceAt(p - k, p);
    if (sequence.problem != IllFormed::kNone || sequence.length != k) return std::nullopt;
    return sequence.codePoint;
  }
  return std::nullopt;
}

// One reading undone: the characters from `start` whose bytes in the set form the UTF-8 of one
// character from U+0080 on.
struct Undone {
  char32_t meant = 0;
  const std::uint8_t* end = nullptr;  // past the characters read
  int characters = 0;
};

// The sequence of `length` bytes that `imageOf` gives for the characters from `p` on, if it is
// the well-formed UTF-8 of one character.
template <typename ImageOf>
std::optional<Undone> UndoSequence(const std::uint8_t* p, const std::uint8_t* end,
                                   ImageOf imageOf) {
  std::array<std::uint8_t, 4> bytes{};
  Undone undone{0, p, 0};
  const auto lead = imageOf(undone.end, end);
  if (!lead || *lead < 0xC2) return std::nullopt;
  bytes[0] = *lead;
  const int length = kUTF8Leads[*lead].length;
  if (length < 2) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const auto trail = imageOf(undone.end, end);
    if (!trail || !IsUTF8Trail(*trail)) return std::nullopt;
    bytes[static_cast<std::size_t>(k)] = *trail;
  }
  const DecodedSequence sequence = UTF8SequenceAt(bytes.data(), bytes.data() + length);
  if (sequence.problem != IllFormed::kNone || sequence.length != length) return std::nullopt;
  undone.meant = sequence.codePoint;
  undone.characters = length;
  return undone;
}

std::optional<Undone> UndoOnce(const MojibakeSet& set, const std::uint8_t* p,
                               const std::uint8_t* end) {
  return UndoSequence(p, end, [&set](const std::uint8_t*& q, const std::uint8_t* e) {
    const auto c = NextCharacter(q, e);
    return c ? std::optional<std::uint8_t>(set.HighByteOf(*c)) : std::nullopt;
  });
}

std::optional<Undone> UndoTwice(const MojibakeSet& set, const std::uint8_t* p,
                                const std::uint8_t* end) {
  return UndoSequence(p, end, [&set](const std::uint8_t*& q, const std::uint8_t* e) {
    const auto once = UndoOnce(set, q, e);
    if (!once) return std::optional<std::uint8_t>();
    q = once->end;
    return std::optional<std::uint8_t>(set.HighByteOf(once->meant));
  });
}

// Characters of the scripts and signs people write: what undone mojibake must give. Marks,
// controls, private use and the rarer scripts (NKo, Syriac, Coptic...), which short runs of
// clean text also spell, are left out.
bool IsPlausible(char32_t c) {
  static constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x00A0, 0x024F}, {0x0370, 0x03FF}, {0x0400, 0x045F},   {0x0490, 0x0491},   {0x05D0, 0x05EA},
      {0x0621, 0x064A}, {0x0900, 0x097F}, {0x0E00, 0x0E7F},   {0x10A0, 0x10FF},   {0x1E00, 0x1FFF},
      {0x2000, 0x2027}, {0x2030, 0x205E}, {0x2070, 0x209F},   {0x20A0, 0x20CF},   {0x2100, 0x23FF},
      {0x2460, 0x27BF}, {0x3000, 0x30FF}, {0x3100, 0x318F},   {0x4E00, 0x9FFF},   {0xAC00, 0xD7A3},
      {0xFEFF, 0xFEFF}, {0xFF00, 0xFFEF}, {0x1F000, 0x1FAFF}, {0x20000, 0x2A6DF},
  };
  return std::any_of(std::begin(kRanges), std::end(kRanges),
                     [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Signs that follow a word in clean text ("Straße“", "IRMÃ”", "В»"): after one, a run of two
// characters needs more than itself to be told. The low quotation marks open a quotation and
// follow no word ("ROMÂNIÄ‚" is "ROMÂNIĂ").
bool FollowsWords(char32_t c) {
  switch (c) {
    case 0x00A0:
    case 0x00A1:
    case 0x00A6:
    case 0x00AB:
    case 0x00AE:

    case 0x00B2:
    case 0x00B3:
    case 0x00B7:
    case 0x00B9:
    case 0x00BB:
    case 0x00BF:
    case 0x2013:
    case 0x2014:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2020:
    case 0x2021:
    case 0x2022:
    case 0x2026:
    case 0x2039:
    case 0x203A:
    case 0x2122:
      return true;
    default:
      return false;
  }
}

bool IsBoxDrawing(std::optional<char32_t> c) { return c && *c >= 0x2500 && *c <= 0x259F; }
// A letter as words hold it: the florin sign, a letter to Unicode, is written as a sign.
bool IsWordLetter(char32_t c) { return IsLetterCharacter(c) && c != 0x0192; }
bool IsLetter(std::optional<char32_t> c) { return c && IsWordLetter(*c); }
bool IsDigit(std::optional<char32_t> c) { return c && *c >= '0' && *c <= '9'; }

bool IsRun(const std::optional<Undone>& undone) { return undone && IsPlausible(undone->meant); }

// Whether a run of `set` ends at `p`.
bool RunEndsAt(const MojibakeSet& set, const std::uint8_t* begin, const std::uint8_t* p,
               const std::uint8_t* end) {
  for (const std::uint8_t* q = p - 2; q >= begin && p - q <= 4 * 3; --q) {
    if (IsUTF8Trail(*q)) continue;
    const auto undone = UndoOnce(set, q, end);
    if (IsRun(undone) && undone->end == p) return true;
  }
  return false;
}

// Whether a run of two characters from `p` is mojibake: it goes on into another run, its
// character is a Latin letter or sign amid a word that would not read as one (JosÃ©, cittÃ ),
// or a letter that stands alone (Ã  la).
bool TwoCharactersTell(const MojibakeSet& set, const Undone& undone, const std::uint8_t* begin,
                       const std::uint8_t* p, const std::uint8_t* end) {
  if (IsRun(UndoOnce(set, undone.end, end)) || RunEndsAt(set, begin, p, end)) return true;
  const std::uint8_t* q = p;
  const char32_t lead = *NextCharacter(q, end);
  const char32_t trail = *NextCharacter(q, end);
  const std::optional<char32_t> before = CharacterBefore(begin, p);
  const std::optional<char32_t> after = NextCharacter(q, end);
  // Standing alone, a letter (Ã  la), a sign glued to a Latin letter that is no word (Â«), a
  // non-breaking space after a number ("512Â ;"), a letter glued to a sign, or a run between
  // digits ("1000├ù1000", "1000Г—1000").
  if (!IsLetter(before) && !IsLetter(after)) {
    return (IsWordLetter(undone.meant) && (!IsWordLetter(lead) || !IsWordLetter(trail) ||
                                           ScriptOf(undone.meant) == ScriptOf(lead))) ||
           (IsWordLetter(lead) && ScriptOf(lead) == ScriptOf(U'a')) ||
           (undone.meant == 0x00A0 && IsDigit(before)) || (IsDigit(before) && IsDigit(after)) ||
           (undone.meant <= 0x17F && !IsWordLetter(lead) && IsWordLetter(trail));
  }
  if (undone.meant > 0x17F) return false;
  // A sign amid a word, a capital after a small letter ("Ã" in "cittÃ "), or a letter of another
  // script than the word's that the word does not go on in ("JosГ©", not "ДІАПАЗОН" after a markup
  // letter).
  const bool leadOdd =
      (!IsWordLetter(lead) && (IsLetter(before) || IsLetter(after))) ||
      (IsLetter(before) && IsLowercaseLetter(*before) && IsUppercaseLetter(lead)) ||
      (IsLetter(before) && IsWordLetter(lead) && ScriptOf(*before) != ScriptOf(lead) &&
       !(IsLetter(after) && ScriptOf(*after) == ScriptOf(lead)));
  if (IsWordLetter(trail)) {
    // Two letters that may start a word ("Ві", "Рік"), unless their cases or scripts say
    // otherwise: a capital then a small letter before a capital ("TÃœR", "VГќRAZ"), a word
    // that goes on in another script ("Еџunlar"). Â and Ã, which the lead
    // bytes of the Latin-1 letters read as in Windows-1252 and ISO 8859-1, and Ä and Å, begin no
    // word of any language before another letter from U+0080 on ("Ãªtre", "CHAÃŽNE", "POÄŒET"),
    // and no sign is glued to one ("┬á").
    return leadOdd || (lead >= 0x00C2 && lead <= 0x00C5) || !IsWordLetter(lead) ||
           (IsUppercaseLetter(trail) && after && IsLowercaseLetter(*after)) ||
           (IsLetter(before) && IsUppercaseLetter(lead) && IsLowercaseLetter(trail) &&
            IsLetter(after) && IsUppercaseLetter(*after)) ||
           (IsLetter(after) && ScriptOf(trail) != ScriptOf(*after));
  }
  // Before a word, a sign other than a space ("Ã–sterreich"); a space may follow a one-letter
  // word ("В мае"), but not Â or Ã, nor a number ("2Â octets", "2В octets").
  return leadOdd || !FollowsWords(trail) || (IsLetter(after) && trail != 0x00A0) ||
         (trail == 0x00A0 && (lead == 0x00C2 || lead == 0x00C3 || IsDigit(before)));
}

// Whether the characters from `p` to `q` are letters of one script and case pattern within a
// word of it ("дії"), so that a letter they would be read as is no evidence: mojibake holds
// signs, or changes script or case.
bool ReadsAsWord(const MojibakeSet& set, const std::uint8_t* begin, const std::uint8_t* p,
                 const std::uint8_t* q, const std::uint8_t* end) {
  const std::uint8_t* at = p;
  const int script = ScriptOf(*NextCharacter(at, end));
  std::optional<char32_t> before = CharacterBefore(begin, p);
  for (at = p; at < q;) {
    const char32_t c = *NextCharacter(at, end);
    if (!IsWordLetter(c) || ScriptOf(c) != script) return false;
    // A capital after a small letter is no word's ("isnÔÇÖt").
    if (before && IsLowercaseLetter(*before) && IsUppercaseLetter(c)) return false;
    before = c;
  }
  before = CharacterBefore(begin, p);
  const std::optional<char32_t> after = NextCharacter(at, end);
  // Letters of another run next to it are no word's.
  return (IsLetter(before) && ScriptOf(*before) == script && !RunEndsAt(set, begin, p, end)) ||
         (IsLetter(after) && ScriptOf(*after) == script && !IsRun(UndoOnce(set, q, end)));
}

// Whether the characters from `p` to `q` are all box drawing.
bool AllBoxDrawing(const std::uint8_t* p, const std::uint8_t* q, const std::uint8_t* end) {
  while (p < q) {
    if (!IsBoxDrawing(NextCharacter(p, end))) return false;
  }
  return true;
}

// Box drawing beside a run of CP437 or CP850 that is not itself part of a run, or a run of box
// drawing that no letter nor other run touches ("┌─ Options ─┐", "═╗"): a drawing. A letter
// beside one reads as a word's ("─░stanbul" is "İstanbul"), and Cyrillic read in CP437 is box
// drawing run after run ("╨┐╤Ç╨╕").
bool BoxDrawingAround(const MojibakeSet& set, const std::uint8_t* begin, const std::uint8_t* p,
                      const Undone& undone, const std::uint8_t* end) {
  if (set.Name() != "CP437" && set.Name() != "CP850") return false;
  const std::uint8_t* q = undone.end;
  const std::optional<char32_t> after = NextCharacter(q, end);
  const std::optional<char32_t> before = CharacterBefore(begin, p);
  const bool runBefore = RunEndsAt(set, begin, p, end);
  const bool runAfter = IsRun(UndoOnce(set, undone.end, end));
  if (AllBoxDrawing(p, undone.end, end) && !IsLetter(before) && !IsLetter(after) && !runBefore &&
      !runAfter) {
    return true;
  }
  return (IsBoxDrawing(before) && !runBefore) || (IsBoxDrawing(after) && !runAfter);
}

// The run from `p`, whether or not a run before it takes `p` in.
// Whether `p` starts a character that may start a run, followed by one a run may hold in one of
// the same sets: a test of two table lookups that rules out nearly every character of clean text.
bool MayStartRun(const std::uint8_t* p, const std::uint8_t* end) {
  if (p >= end || *p < 0xC2) return false;
  const auto first = NextCharacter(p, end);
  if (!first) return false;
  const std::uint8_t sets = SetsStartingMojibake(*first);
  if (sets == 0) return false;
  const auto second = NextCharacter(p, end);
  return second && (sets & SetsContinuingMojibake(*second)) != 0;
}

Mojibake RunFrom(const std::uint8_t* begin, const std::uint8_t* p, const std::uint8_t* end) {
  if (!MayStartRun(p, end)) return {};
  // A run read twice in one set is longer than its first half read once in another.
  for (const MojibakeSet& set : MojibakeSets()) {
    const auto twice = UndoTwice(set, p, end);
    if (IsRun(twice)) return {twice->end - p, twice->meant, &set, 2};
  }
  for (const MojibakeSet& set : MojibakeSets()) {
    const auto once = UndoOnce(set, p, end);
    if (!IsRun(once) || BoxDrawingAround(set, begin, p, *once, end)) continue;
    if (once->characters > 2
            ? !IsWordLetter(once->meant) || !ReadsAsWord(set, begin, p, once->end, end)
            : TwoCharactersTell(set, *once, begin, p, end)) {
      return {once->end - p, once->meant, &set, 1};
    }
  }
  return {};
}

// "C3 A9"
std::string HexBytes(const std::string& bytes) {
  std::string text;
  for (const char byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, text.empty() ? "%02X" : " %02X",
                  static_cast<unsigned>(static_cast<std::uint8_t>(byte)));
    text += digits;
  }
  return text;
}

}  // namespace

Mojibake MojibakeAt(const std::uint8_t* begin, const std::uint8_t* p, const std::uint8_t* end) {
  // A run starts with a character from U+0080 on.
  if (!MayStartRun(p, end)) return {};
  // Runs hold no ASCII: from the last ASCII byte before `p` (or as far back as the longest runs
  // reach), the runs read one after the other tell whether one takes `p` in.
  const std::uint8_t* from = p;
  while (from > begin && p - from < 2 * kLongestRun && from[-1] >= 0x80) --from;
  while (from < p && IsUTF8Trail(*from)) ++from;
  while (from < p) {
    const Mojibake earlier = RunFrom(begin, from, end);
    if (earlier.Found()) {
      from += earlier.length;
      continue;
    }
    do ++from;
    while (from < p && IsUTF8Trail(*from));
  }
  return from == p ? RunFrom(begin, p, end) : Mojibake{};
}

std::string ExplainMojibake(const Mojibake& found) {
  std::string utf8;
  Encodings::UTF8().Encode(found.meant, utf8);
  char codePoint[16];
  std::snprintf(codePoint, sizeof codePoint, " (U+%04X)", static_cast<unsigned>(found.meant));
  std::string text = "mojibake: " + utf8 + codePoint + " written as UTF-8 " + HexBytes(utf8);
  for (int time = 0; time < found.times; ++time) {
    std::string read;
    std::string again;
    for (const char byte : utf8) {
      const auto b = static_cast<std::uint8_t>(byte);
      const std::uint8_t* p = &b;
      std::string character;
      Encodings::UTF8().Encode(found.set->Encoding().DecodeNext(p, &b + 1), character);
      read += (read.empty() ? "" : " ") + character;
      again += character;
    }
    text +=
        ", read as " + std::string(found.set->Name()) + " (" + read + "), written again as UTF-8";
    utf8 = again;
    if (time + 1 < found.times) text += " " + HexBytes(utf8);
  }
  return text;
}

}  // namespace quillet
