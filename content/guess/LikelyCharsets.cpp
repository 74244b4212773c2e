#include "content/guess/LikelyCharsets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/guess/ByteLayout.h"
#include "content/guess/Declarations.h"
#include "content/guess/GuessSample.h"
#include "content/guess/Oddity.h"
#include "content/guess/UTF8Evidence.h"
#include "platform/text/CharsetDetection.h"
#include "platform/text/TextEncoding.h"
#include "platform/text/UchardetDetection.h"

namespace quillet {
namespace {

// The sets people meet, the more common of two that often read alike first: the first of
// several that read a sample alike names them. Any name an ICU converter answers to may stand
// here.
const char* const kUsualSets[] = {
    "windows-1252", "ISO-8859-15",  "windows-1250",   "ISO-8859-2",  "windows-1251",
    "KOI8-R",       "KOI8-U",       "ISO-8859-5",     "IBM866",      "IBM855",
    "x-mac-cyrillic", "windows-1253", "ISO-8859-7",   "IBM737",      "windows-1254",
    "windows-1257", "ISO-8859-13",  "ISO-8859-4",     "windows-1255", "ISO-8859-8",
    "windows-1256", "ISO-8859-6",   "windows-1258",   "windows-874", "macintosh",
    "x-mac-centraleurroman", "IBM437", "IBM850",      "Shift_JIS",   "windows-31j",
    "EUC-JP",       "GBK",          "GB18030",        "Big5",        "Big5-HKSCS",
    "EUC-KR",       "windows-949",  "EUC-TW",
};

// Below this many bytes from 80 on, a guess is more luck than evidence.
constexpr std::int64_t kThinEvidence = 6;
// What ICU's detector's full confidence in a set weighs, in points of oddity.
constexpr double kDetectorWeight = 20;
// What uchardet's choice of a set weighs, in points of oddity.
constexpr double kUchardetWeight = 6;
// What the file's declaration of a set weighs, in points of oddity.
constexpr double kDeclarationWeight = 6;
// How far apart, in points, the best set and the next must be: one odd character at least.
constexpr double kMargin = 2;

struct Scored {
  LikelyCharset charset;
  std::string standard;  // ICU's standard name, the same for each alias of a set
  std::u32string text;
  double score = 0;
};

LikelyCharset Named(std::string name, int confidence) {
  LikelyCharset charset;
  charset.name = std::move(name);
  charset.confidence = confidence;
  return charset;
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

// A set the layout of the bytes tells, when it reads them cleanly.
std::optional<LikelyCharset> Told(const std::string& name, std::span<const std::uint8_t> sample,
                                  bool whole, int confidence, const char* basis) {
  const auto converted = ConvertWith(name, sample, whole);
  if (!converted || converted->invalid > 0) return std::nullopt;
  LikelyCharset told = Named(StandardCharsetName(name), confidence);
  told.reads = FirstHighCharacters(converted->text);
  told.basis = basis;
  return told;
}

std::optional<LikelyCharset> ToldByLayout(std::span<const std::uint8_t> sample, bool whole) {
  if (auto marked = SetOfByteOrderMark(sample)) {
    LikelyCharset told = Named(*marked, 100);
    told.basis = "a byte-order mark";
    return told;
  }
  // Past its head a sample holds lines, which need not keep units of two or four bytes whole.
  const auto head = sample.first(std::min(sample.size(), GuessSample::kHead));
  if (auto wide = WideSetByZeros(head)) {
    return Told(*wide, head, whole && head.size() == sample.size(), 95, "its NUL bytes");
  }
  for (const std::string& name : SevenBitSetsByEscapes(sample)) {
    if (auto told = Told(name, sample, whole, 100, "its escape sequences")) return told;
  }
  return std::nullopt;
}

// UTF-8, when the bytes from 80 on are mostly well-formed UTF-8: damaged UTF-8 is far likelier
// than text in another set that happens to form UTF-8 sequences.
std::optional<LikelyCharset> AsUTF8(std::span<const std::uint8_t> sample, bool whole) {
  const UTF8Evidence evidence = UTF8EvidenceOf(sample, whole);
  if (!evidence.Valid() && !evidence.MostlyValid()) return std::nullopt;
  LikelyCharset utf8 = Named("UTF-8", 100);
  utf8.invalid = evidence.invalid;
  utf8.firstInvalid = evidence.firstInvalid;
  if (!evidence.Valid()) {
    utf8.confidence = evidence.sequenceBytes >= 8 * evidence.invalid ? 95 : 80;
    utf8.basis = "mostly well-formed UTF-8";
  }
  return utf8;
}

// Each candidate's reading of the sample, scored by how little odd it looks and by the votes of
// the detectors and the declaration.
std::vector<Scored> Candidates(std::span<const std::uint8_t> sample, bool whole,
                               const std::string& declared) {
  const std::vector<DetectedCharset> detected = DetectCharsets(sample);
  const std::string uchardet = UchardetCharset(sample);
  std::vector<std::string> names(std::begin(kUsualSets), std::end(kUsualSets));
  for (const DetectedCharset& guess : detected) names.push_back(guess.name);
  for (const std::string& vote : {uchardet, declared}) {
    if (!vote.empty()) names.push_back(vote);
  }
  std::vector<Scored> scored;
  std::vector<double> detectorConfidence;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string standard = StandardCharsetName(names[i]);
    if (standard.empty() || standard.starts_with("UTF") ||
        std::any_of(scored.begin(), scored.end(),
                    [&](const Scored& s) { return s.standard == standard; })) {
      continue;
    }
    auto converted = ConvertWith(standard, sample, whole);
    if (!converted) continue;
    // The usual sets go by the name people know them by; ICU's standard name for windows-874
    // is its own "windows-874-2000".
    const bool usual = i < std::size(kUsualSets);
    Scored candidate{Named(usual ? names[i] : standard, 0), standard,
                     std::move(converted->text), 0};
    candidate.charset.invalid = converted->invalid;
    candidate.score = -Oddity(candidate.text);
    candidate.charset.reads = FirstHighCharacters(candidate.text);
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
  const auto readingOf = [&](const std::string& name) -> const std::u32string* {
    for (const Scored& s : scored) {
      if (!name.empty() && s.standard == StandardCharsetName(name)) return &s.text;
    }
    return nullptr;
  };
  const std::u32string* uchardetReading = readingOf(uchardet);
  const std::u32string* declaredReading = readingOf(declared);
  for (std::size_t i = 0; i < scored.size(); ++i) {
    scored[i].score += kDetectorWeight * shared[i] / 100.0;
    if (uchardetReading != nullptr && *uchardetReading == scored[i].text)
      scored[i].score += kUchardetWeight;
    if (declaredReading != nullptr && *declaredReading == scored[i].text)
      scored[i].score += kDeclarationWeight;
  }
  return scored;
}

// Sets that read the sample alike are one: the first, the more common, stands for them, with
// the best score among them.
std::vector<Scored> Distinct(std::vector<Scored> candidates) {
  std::vector<Scored> distinct;
  for (Scored& candidate : candidates) {
    const auto same = std::find_if(distinct.begin(), distinct.end(),
                                   [&](const Scored& kept) { return kept.text == candidate.text; });
    if (same == distinct.end()) {
      distinct.push_back(std::move(candidate));
    } else if (candidate.score > same->score) {
      same->score = candidate.score;
      if (!candidate.charset.language.empty()) same->charset.language = candidate.charset.language;
    }
  }
  std::stable_sort(distinct.begin(), distinct.end(), [](const Scored& a, const Scored& b) {
    if (a.charset.invalid != b.charset.invalid) return a.charset.invalid < b.charset.invalid;
    return a.score > b.score;
  });
  return distinct;
}

// The best set's confidence grows with its lead over the next; the others' fall with the points
// they are behind.
std::vector<LikelyCharset> Ranked(std::vector<Scored> distinct) {
  std::vector<LikelyCharset> ranked;
  if (distinct.empty() || distinct[0].charset.invalid > 0) return ranked;
  const double best = distinct[0].score;
  const double lead = distinct.size() > 1 && distinct[1].charset.invalid == 0
                          ? best - distinct[1].score
                          : kDetectorWeight;
  for (Scored& candidate : distinct) {
    if (candidate.charset.invalid > 0 && ranked.size() >= 3) break;
    const double confidence =
        ranked.empty() ? 50 + 5 * (lead - kMargin) : 50 - 5 * (best - candidate.score);
    candidate.charset.confidence = std::clamp(static_cast<int>(std::lround(confidence)), 0, 100);
    ranked.push_back(std::move(candidate.charset));
    if (ranked.size() == 5) break;
  }
  return ranked;
}

// Says on each candidate what the file declares itself in, and how many sequences that set
// cannot read.
void NoteDeclaration(std::vector<LikelyCharset>& ranked, std::span<const std::uint8_t> sample,
                     bool whole, const std::optional<DeclaredCharset>& declared) {
  if (!declared) return;
  const auto converted = ConvertWith(declared->name, sample, whole);
  for (LikelyCharset& charset : ranked) {
    charset.declared = declared->name;
    charset.declaredWhere = declared->where;
    if (converted && StandardCharsetName(charset.name) != declared->name)
      charset.declaredInvalid = converted->invalid;
  }
}

}  // namespace

std::vector<LikelyCharset> GuessCharsets(std::span<const std::uint8_t> sample, bool whole) {
  const std::optional<DeclaredCharset> declared = DeclaredCharsetOf(sample);
  std::vector<LikelyCharset> ranked;
  if (auto told = ToldByLayout(sample, whole)) {
    ranked = {*told};
  } else if (auto utf8 = AsUTF8(sample, whole)) {
    ranked = {*utf8};
  } else {
    const auto high =
        std::count_if(sample.begin(), sample.end(), [](std::uint8_t b) { return b >= 0x80; });
    if (high < kThinEvidence) return {};
    ranked = Ranked(Distinct(Candidates(sample, whole, declared ? declared->name : "")));
  }
  NoteDeclaration(ranked, sample, whole, declared);
  return ranked;
}

std::string EvidenceOf(const LikelyCharset& charset) {
  std::string evidence;
  if (!charset.basis.empty()) evidence = charset.basis + "; ";
  evidence += charset.invalid == 0 ? "no invalid characters"
                                   : std::to_string(charset.invalid) +
                                         " invalid characters, the first at byte " +
                                         std::to_string(charset.firstInvalid);
  if (!charset.reads.empty()) evidence += "; reads " + charset.reads;
  if (!charset.language.empty()) evidence += "; language " + charset.language;
  if (!charset.declared.empty()) {
    evidence += "; declares " + charset.declared + " in " + charset.declaredWhere;
    if (charset.declaredInvalid > 0)
      evidence += ", which reads " + std::to_string(charset.declaredInvalid) + " invalid characters";
  }
  return evidence;
}

}  // namespace quillet
