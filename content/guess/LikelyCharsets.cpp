#include "content/guess/LikelyCharsets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/rows/UTF8Sequences.h"
#include "platform/text/CharsetDetection.h"
#include "platform/text/TextEncoding.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// The legacy sets people use, the more common of two that often read alike first. Any name an
// ICU converter answers to may stand here.
const char* const kUsualSets[] = {
    "windows-1252", "ISO-8859-15",  "windows-1250", "ISO-8859-2", "windows-1251", "KOI8-R",
    "ISO-8859-5",   "IBM866",       "windows-1253", "ISO-8859-7", "windows-1254", "windows-1257",
    "ISO-8859-13",  "windows-1255", "windows-1256", "macintosh",  "Shift_JIS",    "EUC-JP",
    "GB18030",      "Big5",         "EUC-KR",
};

// Below this many bytes from 80 on, a guess is more luck than evidence.
constexpr std::int64_t kThinEvidence = 6;
// What ICU's detector's full confidence in a set weighs, in points of oddity.
constexpr double kDetectorWeight = 20;
// How far apart, in points, the best set and the next must be: one odd character at least.
constexpr double kMargin = 2;
// Below this many bytes from 80 on, the margin doubles: a short text has few words to tell by.
constexpr std::int64_t kFewBytes = 24;

struct Scored {
  LikelyCharset charset;
  std::u32string text;
  double score = 0;
};

bool IsAsciiLetter(char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Whether two letters of `a` and `b` side by side make an odd word: scripts that a set read in
// place of another mixes (Latin with Greek or Cyrillic...). Han, kana and hangul, which text
// mixes as it is, are told apart by ICU's detector instead.
bool ScriptsClash(char32_t a, char32_t b) {
  static const int kAlphabets[] = {ScriptOf(U'a'), ScriptOf(U'α'), ScriptOf(U'а'), ScriptOf(U'ا'),
                                   ScriptOf(U'א')};
  const int sa = ScriptOf(a);
  const int sb = ScriptOf(b);
  const auto alphabetic = [](int script) {
    return std::find(std::begin(kAlphabets), std::end(kAlphabets), script) != std::end(kAlphabets);
  };
  return sa != sb && alphabetic(sa) && alphabetic(sb);
}

// How odd `text` looks: what a set makes of bytes it was not written in costs points, clean text
// none. Controls, unassigned or private characters; signs wedged between letters ("Pol±ka"), an
// apostrophe aside; a closing sign glued to the word after it ("’λλο"); a capital after a small
// letter ("ìHello", "пРИВЕТ"); scripts that clash within a word; a Latin word of accented letters
// alone ("Ïðèâåò"); half-width katakana and compatibility ideographs, which one East Asian set
// makes of another.
double Oddity(const std::u32string& text) {
  double odd = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c < 0x80) continue;
    const char32_t before = i > 0 ? text[i - 1] : U' ';
    const char32_t after = i + 1 < text.size() ? text[i + 1] : U' ';
    const std::string_view category = UnicodeCategoryName(c);
    if (c == 0xFFFD || IsControlCharacter(c) || category == "unassigned" ||
        category == "private use character") {
      odd += 8;
      continue;
    }
    if ((c >= 0xFF61 && c <= 0xFF9F) || (c >= 0xF900 && c <= 0xFAFF)) odd += 3;
    const bool letterBefore = IsLetterCharacter(before);
    const bool letterAfter = IsLetterCharacter(after);
    if (!IsLetterCharacter(c)) {
      // Quotes, brackets, dashes and spaces stand beside words; other signs seldom touch them.
      const bool besideWords =
          (c >= 0x2010 && c <= 0x2027) || (c >= 0x3000 && c <= 0x303F) ||
          (c >= 0xFF01 && c <= 0xFF65) || c == 0x02BC || c == 0x00A1 || c == 0x00B7 ||
          c == 0x00BF || (category.ends_with("punctuation") && category != "other punctuation") ||
          category == "space separator" || category == "nonspacing mark";
      if (!besideWords)
        odd += letterBefore && letterAfter ? 3 : letterBefore || letterAfter ? 2 : 0;
      if (!letterBefore && letterAfter &&
          (category == "final punctuation" || category == "close punctuation")) {
        odd += 2;
      }
      continue;
    }
    if (letterBefore && IsLowercaseLetter(before) && IsUppercaseLetter(c)) odd += 2;
    if (letterAfter && IsLowercaseLetter(c) && IsUppercaseLetter(after) && before < 0x80 &&
        !letterBefore) {
      odd += 2;
    }
    if ((letterBefore && ScriptsClash(before, c)) || (letterAfter && ScriptsClash(c, after))) {
      odd += 4;
    }
    if (ScriptOf(c) == ScriptOf(U'a') && letterBefore && !IsAsciiLetter(before) && letterAfter &&
        !IsAsciiLetter(after) && ScriptOf(before) == ScriptOf(c)) {
      odd += 2;
    }
  }
  return odd;
}

// The first few distinct characters read from bytes 80 on: "é ü ß".
std::string FirstHighCharacters(const std::u32string& text) {
  constexpr std::size_t kShown = 6;
  std::u32string seen;
  for (const char32_t c : text) {
    if (c >= 0x80 && seen.find(c) == std::u32string::npos) seen += c;
    if (seen.size() == kShown) break;
  }
  std::string shown;
  for (const char32_t c : seen) {
    if (!shown.empty()) shown += ' ';
    Encodings::UTF8().Encode(c, shown);
  }
  return shown;
}

// Whether every sequence from 80 on is well-formed UTF-8 (one cut short by the end of a sample
// that is not the whole file aside).
bool IsUTF8(std::span<const std::uint8_t> bytes, bool whole) {
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* end = p + bytes.size();
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const DecodedSequence sequence = UTF8SequenceAt(p, end);
    if (sequence.problem == IllFormed::kTruncated && !whole && p + sequence.length == end) break;
    if (sequence.problem != IllFormed::kNone) return false;
    p += sequence.length;
  }
  return true;
}

std::optional<LikelyCharset> ByMark(std::span<const std::uint8_t> bytes) {
  const auto starts = [&](std::initializer_list<std::uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
  };
  if (starts({0xEF, 0xBB, 0xBF})) return LikelyCharset{"UTF-8", 100, 0, "", ""};
  if (starts({0xFF, 0xFE})) return LikelyCharset{"UTF-16LE", 100, 0, "", ""};
  if (starts({0xFE, 0xFF})) return LikelyCharset{"UTF-16BE", 100, 0, "", ""};
  return std::nullopt;
}

// Whether two readings of the same bytes differ in at most one character in twenty: sets of one
// family, which ICU's detector, knowing one of them, cannot tell apart (windows-1252 and
// ISO-8859-15, windows-1253 and ISO-8859-7).
bool ReadNearlyAlike(const std::u32string& a, const std::u32string& b) {
  if (a.size() != b.size()) return false;
  std::size_t high = 0;
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    high += a[i] >= 0x80;
    differ += a[i] != b[i];
  }
  return differ * 20 <= high;
}

std::vector<Scored> Candidates(std::span<const std::uint8_t> sample, bool whole) {
  const std::vector<DetectedCharset> detected = DetectCharsets(sample);
  std::vector<std::string> names(std::begin(kUsualSets), std::end(kUsualSets));
  for (const DetectedCharset& guess : detected) names.push_back(guess.name);
  std::vector<Scored> scored;
  std::vector<double> detectorConfidence;
  for (const std::string& name : names) {
    const std::string standard = StandardCharsetName(name);
    if (standard.empty() || standard.starts_with("UTF") ||
        std::any_of(scored.begin(), scored.end(),
                    [&](const Scored& s) { return s.charset.name == standard; })) {
      continue;
    }
    auto converted = ConvertWith(standard, sample, whole);
    if (!converted) continue;
    const double oddity = Oddity(converted->text);
    Scored candidate{{standard, 0, converted->invalid, FirstHighCharacters(converted->text), ""},
                     std::move(converted->text),
                     -oddity};
    double confidence = 0;
    for (const DetectedCharset& guess : detected) {
      if (StandardCharsetName(guess.name) != standard) continue;
      candidate.charset.language = guess.language;
      confidence = guess.confidence;
      break;
    }
    scored.push_back(std::move(candidate));
    detectorConfidence.push_back(confidence);
  }
  // ICU's detector knows languages by their frequent words and characters, which oddity cannot
  // see: its confidence in a set counts for each set of its family.
  std::vector<double> shared = detectorConfidence;
  for (std::size_t i = 0; i < scored.size(); ++i) {
    for (std::size_t j = 0; j < scored.size(); ++j) {
      if (detectorConfidence[j] > shared[i] && ReadNearlyAlike(scored[i].text, scored[j].text)) {
        shared[i] = detectorConfidence[j];
        if (scored[i].charset.language.empty())
          scored[i].charset.language = scored[j].charset.language;
      }
    }
  }
  for (std::size_t i = 0; i < scored.size(); ++i) {
    scored[i].score += kDetectorWeight * shared[i] / 100.0;
  }
  return scored;
}

}  // namespace

std::vector<LikelyCharset> GuessCharsets(std::span<const std::uint8_t> sample, bool whole) {
  if (auto marked = ByMark(sample)) return {*marked};
  if (IsUTF8(sample, whole)) return {{"UTF-8", 100, 0, "", ""}};
  const auto high =
      std::count_if(sample.begin(), sample.end(), [](std::uint8_t b) { return b >= 0x80; });
  if (high < kThinEvidence) return {};
  // Sets that read the sample alike are one: the first, the more common, stands for them, with
  // the best score among them.
  std::vector<Scored> distinct;
  for (Scored& candidate : Candidates(sample, whole)) {
    const auto same = std::find_if(distinct.begin(), distinct.end(),
                                   [&](const Scored& kept) { return kept.text == candidate.text; });
    if (same == distinct.end()) {
      distinct.push_back(std::move(candidate));
    } else if (candidate.score > same->score) {
      same->score = candidate.score;
      same->charset.language = candidate.charset.language;
    }
  }
  std::stable_sort(distinct.begin(), distinct.end(), [](const Scored& a, const Scored& b) {
    if ((a.charset.invalid == 0) != (b.charset.invalid == 0)) return a.charset.invalid == 0;
    return a.score > b.score;
  });
  if (distinct.empty() || distinct[0].charset.invalid > 0) return {};
  // A set close behind the best is a doubt, unless it reads enough bytes nearly alike: then the
  // more common of the family, listed first, stands.
  if (distinct.size() > 1 && distinct[1].charset.invalid == 0 &&
      distinct[0].score - distinct[1].score < (high < kFewBytes ? 2 * kMargin : kMargin) &&
      (high < kFewBytes || !ReadNearlyAlike(distinct[0].text, distinct[1].text))) {
    return {};
  }
  std::vector<LikelyCharset> ranked;
  // The best set's confidence grows with its lead over the next; the others' fall with the
  // points they are behind.
  const double best = distinct[0].score;
  const double lead = distinct.size() > 1 ? best - distinct[1].score : kDetectorWeight;
  for (Scored& candidate : distinct) {
    if (candidate.charset.invalid > 0 && ranked.size() >= 3) break;
    const double confidence =
        ranked.empty() ? 50 + 5 * lead : 50 - 5 * (best - candidate.score - lead);
    candidate.charset.confidence = std::clamp(static_cast<int>(std::lround(confidence)), 0, 100);
    ranked.push_back(std::move(candidate.charset));
    if (ranked.size() == 5) break;
  }
  return ranked;
}

std::string EvidenceOf(const LikelyCharset& charset) {
  std::string evidence = charset.invalid == 0
                             ? "no invalid characters"
                             : std::to_string(charset.invalid) + " invalid characters";
  if (!charset.reads.empty()) evidence += "; reads " + charset.reads;
  if (!charset.language.empty()) evidence += "; language " + charset.language;
  return evidence;
}

}  // namespace quillet
