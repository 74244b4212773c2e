#include "content/guess/LikelyCharsets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/guess/ByteLayout.h"
#include "content/guess/Declarations.h"
#include "content/guess/GuessSample.h"
#include "content/guess/LanguageModel.h"
#include "content/guess/UTF8Evidence.h"
#include "platform/text/CharsetDetection.h"
#include "platform/text/TextEncoding.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// The sets people meet, the more common of two that often read alike first: the first of
// several that read a sample alike names them. Any name an ICU converter answers to may stand
// here. Those seldom met start behind, by their rarity: where readings fit their languages
// alike, the common set is the likelier.
struct UsualSet {
  const char* name;
  int rarity;  // 0 common, 1 of a region or a system, 2 seldom met
};
const UsualSet kUsualSets[] = {
    {"windows-1252", 0},
    {"ISO-8859-15", 0},
    {"windows-1250", 0},
    {"ISO-8859-2", 0},
    {"windows-1251", 0},
    {"KOI8-R", 0},
    {"KOI8-U", 1},
    {"ISO-8859-5", 1},
    {"IBM866", 1},
    {"IBM855", 2},
    {"x-mac-cyrillic", 2},
    {"windows-1253", 0},
    {"ISO-8859-7", 0},
    {"IBM737", 2},
    {"windows-1254", 0},
    {"windows-1257", 0},
    {"ISO-8859-13", 1},
    {"ISO-8859-4", 2},
    {"windows-1255", 0},
    {"ISO-8859-8", 1},
    {"ISO-8859-3", 2},
    {"ISO-8859-10", 2},
    {"ISO-8859-16", 2},
    {"windows-1256", 0},
    {"ISO-8859-6", 1},
    {"windows-1258", 1},
    {"windows-874", 0},
    {"macintosh", 1},
    {"IBM437", 2},
    {"IBM850", 2},
    {"Shift_JIS", 0},
    {"windows-31j", 0},
    {"EUC-JP", 0},
    {"GB2312", 0},
    {"GBK", 0},
    {"GB18030", 0},
    {"Big5", 0},
    {"Big5-HKSCS", 1},
    {"EUC-KR", 0},
    {"windows-949", 0},
    {"EUC-TW", 2},
};
// The weights of the evidence, in natural logs of odds, as the language fit's log-likelihood:
// what each step of rarity costs a set (a set no list names is seldom met), what ICU's
// detector's full confidence in a set and the file's declaration of it add. Each was measured on
// the part of the test corpus the rules are tuned on.
constexpr double kRarityCost = 2;
constexpr int kUnlistedRarity = 2;
constexpr double kDetectorWeight = 10;
constexpr double kDeclarationWeight = 6;
// What a capital after a small letter within a word costs ("пРИВЕТ", what KOI8-R makes of Greek):
// the language statistics, which count letters whatever their case, cannot see it.
constexpr double kCaseFlipCost = 3;
// How many bytes of the lines that hold bytes from 80 on the readings are weighed by.
constexpr std::size_t kScoredBytes = std::size_t{16} << 10;
// How many of those a first look at every candidate reads, and how many candidates read the rest.
constexpr std::size_t kFirstLook = std::size_t{4} << 10;
constexpr std::ptrdiff_t kFinalists = 4;
// Below this many bytes from 80 on, a guess is more luck than evidence: it is never told.
constexpr std::int64_t kThinEvidence = 6;
constexpr int kThinConfidence = 50;
// The best reading's confidence is 50 at this lead over the next, and grows by kPerPoint a point
// beyond: a lead of 10 is told (90), and was wrong on none of the held-out files.
constexpr double kMargin = 2;
constexpr double kPerPoint = 5;

// A distinct reading of the sample: the sets that read it so (by ICU's standard names, the same
// for each alias of a set), the rarest of them, and its score.
struct Scored {
  LikelyCharset charset;
  std::vector<std::string> standards;
  std::u32string text;
  std::size_t hash = 0;
  int rarity = 0;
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
    told.marked = true;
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

// A set to try: the name it goes by, ICU's standard name for it and its rarity.
struct Candidate {
  std::string name;
  std::string standard;
  int rarity = 0;
};

// The sets to try: the usual ones, those ICU's detector names and the one the file declares,
// each once, UTF-8 and UTF-16 aside (the layout of the bytes tells them).
std::vector<Candidate> CandidatesOf(const std::vector<DetectedCharset>& detected,
                                    const std::string& declared) {
  std::vector<Candidate> candidates;
  const auto add = [&](const std::string& name, bool usual, int rarity) {
    const std::string standard = StandardCharsetName(name);
    if (standard.empty() || standard.starts_with("UTF") ||
        std::any_of(candidates.begin(), candidates.end(),
                    [&](const Candidate& c) { return c.standard == standard; })) {
      return;
    }
    // The usual sets go by the name people know them by: ICU's standard name for windows-874
    // is its own "windows-874-2000".
    candidates.push_back({usual ? name : standard, standard, rarity});
  };
  for (const UsualSet& set : kUsualSets) add(set.name, true, set.rarity);
  for (const DetectedCharset& guess : detected) add(guess.name, false, kUnlistedRarity);
  if (!declared.empty()) add(declared, false, kUnlistedRarity);
  return candidates;
}

// How often a capital follows a small letter, one of them from 80 on: a set that swaps the cases
// of another's letters, as KOI8-R and windows-1251 do, makes words of mixed case.
std::int64_t CaseFlips(const std::u32string& text) {
  std::int64_t flips = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t before = text[i - 1];
    const char32_t c = text[i];
    if ((before >= 0x80 || c >= 0x80) && IsLowercaseLetter(before) && IsUppercaseLetter(c)) ++flips;
  }
  return flips;
}

// Adds `standard`'s reading of the sample to `readings`: to the one it reads alike, as another
// set of it, or as a reading of its own.
void AddReading(std::vector<Scored>& readings, const std::string& name, const std::string& standard,
                int rarity, std::span<const std::uint8_t> sample, bool whole) {
  auto converted = ConvertWith(standard, sample, whole);
  const std::size_t hash = std::hash<std::u32string>{}(converted->text);
  for (Scored& reading : readings) {
    if (reading.hash == hash && reading.text == converted->text) {
      reading.standards.push_back(standard);
      reading.rarity = std::min(reading.rarity, rarity);
      return;
    }
  }
  Scored reading{Named(name, 0), {standard}, std::move(converted->text), hash, rarity};
  reading.charset.invalid = converted->invalid;
  readings.push_back(std::move(reading));
}

// How well a reading fits a language of its script, less its rarity and its words of mixed
// case.
void Score(Scored& reading) {
  const LanguageFit fit = BestLanguageFit(reading.text);
  reading.score = fit.logLikelihood - kRarityCost * reading.rarity -
                  kCaseFlipCost * static_cast<double>(CaseFlips(reading.text));
  reading.charset.language = std::string(fit.language);
  reading.charset.reads = FirstHighCharacters(reading.text);
}

bool ReadBy(const Scored& reading, const std::string& standard) {
  return std::find(reading.standards.begin(), reading.standards.end(), standard) !=
         reading.standards.end();
}

// ICU's detector knows languages by their frequent words and characters: its confidence in a
// set counts for each reading of its family. The declared set counts for its reading.
void AddVotes(std::vector<Scored>& readings, const std::vector<DetectedCharset>& detected,
              const std::string& declared) {
  std::vector<double> confidence(readings.size(), 0);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    for (const DetectedCharset& guess : detected) {
      if (ReadBy(readings[i], StandardCharsetName(guess.name)))
        confidence[i] = std::max<double>(confidence[i], guess.confidence);
    }
  }
  const std::string declaredStandard = declared.empty() ? "" : StandardCharsetName(declared);
  for (std::size_t i = 0; i < readings.size(); ++i) {
    double shared = confidence[i];
    for (std::size_t j = 0; j < readings.size(); ++j) {
      if (confidence[j] > shared && ReadNearlyAlike(readings[i].text, readings[j].text))
        shared = confidence[j];
    }
    readings[i].score += kDetectorWeight * shared / 100.0;
    if (!declaredStandard.empty() && ReadBy(readings[i], declaredStandard))
      readings[i].score += kDeclarationWeight;
  }
}

// The candidates' distinct readings of `bytes` that have no invalid sequence, scored, best first.
// Sets that read the bytes alike are one reading, the first set, the more common, named.
std::vector<Scored> CleanReadings(const std::vector<Candidate>& candidates,
                                  std::span<const std::uint8_t> bytes, bool whole) {
  std::vector<Scored> readings;
  for (const Candidate& candidate : candidates)
    AddReading(readings, candidate.name, candidate.standard, candidate.rarity, bytes, whole);
  std::erase_if(readings, [&](const Scored& r) { return r.charset.invalid > 0; });
  for (Scored& reading : readings) Score(reading);
  std::stable_sort(readings.begin(), readings.end(),
                   [](const Scored& a, const Scored& b) { return a.score > b.score; });
  return readings;
}

// The candidates that read the first kFirstLook bytes of `lines` best, and the declared set: a
// first look that spares reading all of them in every set.
std::vector<Candidate> Finalists(const std::vector<Candidate>& candidates,
                                 std::span<const std::uint8_t> lines, const std::string& declared) {
  const std::string first = LinesWithHighBytes(lines, kFirstLook);
  const std::vector<Scored> readings = CleanReadings(
      candidates, {reinterpret_cast<const std::uint8_t*>(first.data()), first.size()}, false);
  std::vector<Candidate> finalists;
  const std::string declaredStandard = declared.empty() ? "" : StandardCharsetName(declared);
  for (const Candidate& candidate : candidates) {
    const auto reading = std::find_if(readings.begin(), readings.end(), [&](const Scored& r) {
      return ReadBy(r, candidate.standard);
    });
    if (reading - readings.begin() < kFinalists || candidate.standard == declaredStandard)
      finalists.push_back(candidate);
  }
  return finalists;
}

// The candidates' clean readings of `lines`, scored with the votes of ICU's detector and the
// declaration, best first.
std::vector<Scored> Readings(std::span<const std::uint8_t> lines, bool whole,
                             const std::string& declared) {
  // ICU's detector, slower than the rest together, votes from the first look's bytes.
  const std::vector<DetectedCharset> detected =
      DetectCharsets(lines.first(std::min(lines.size(), kFirstLook)));
  std::vector<Candidate> candidates = CandidatesOf(detected, declared);
  if (lines.size() > kFirstLook) candidates = Finalists(candidates, lines, declared);
  std::vector<Scored> readings = CleanReadings(candidates, lines, whole);
  AddVotes(readings, detected, declared);
  std::stable_sort(readings.begin(), readings.end(),
                   [](const Scored& a, const Scored& b) { return a.score > b.score; });
  return readings;
}

// The best reading's confidence grows with its lead over the next; the others' fall with the
// points they are behind. The only clean reading is the set's.
std::vector<LikelyCharset> Ranked(std::vector<Scored> readings) {
  std::vector<LikelyCharset> ranked;
  if (readings.empty()) return ranked;
  const double best = readings[0].score;
  const double lead = readings.size() > 1 ? best - readings[1].score : 0;
  for (Scored& reading : readings) {
    const double confidence = !ranked.empty()        ? 50 - kPerPoint * (best - reading.score)
                              : readings.size() == 1 ? 100
                                                     : 50 + kPerPoint * (lead - kMargin);
    reading.charset.confidence = std::clamp(static_cast<int>(std::lround(confidence)), 0, 100);
    ranked.push_back(std::move(reading.charset));
    if (ranked.size() == 5) break;
  }
  return ranked;
}

std::vector<LikelyCharset> RankedByReading(std::span<const std::uint8_t> sample, bool whole,
                                           const std::string& declared) {
  const std::string lines = LinesWithHighBytes(sample, kScoredBytes);
  const std::span<const std::uint8_t> scored(reinterpret_cast<const std::uint8_t*>(lines.data()),
                                             lines.size());
  std::vector<LikelyCharset> ranked =
      Ranked(Readings(scored, whole && lines.size() == sample.size(), declared));
  if (lines.size() == sample.size()) return ranked;
  for (LikelyCharset& charset : ranked) {
    if (const auto converted = ConvertWith(charset.name, sample, whole))
      charset.invalid = converted->invalid;
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const LikelyCharset& a, const LikelyCharset& b) {
                     return (a.invalid == 0) > (b.invalid == 0);
                   });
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
    if (converted) charset.declaredInvalid = converted->invalid;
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
    ranked = RankedByReading(sample, whole, declared ? declared->name : "");
    const auto high =
        std::count_if(sample.begin(), sample.end(), [](std::uint8_t b) { return b >= 0x80; });
    if (high < kThinEvidence && !ranked.empty())
      ranked[0].confidence = std::min(ranked[0].confidence, kThinConfidence);
  }
  NoteDeclaration(ranked, sample, whole, declared);
  return ranked;
}

bool DeclaresAnother(const LikelyCharset& charset) {
  return !charset.declared.empty() &&
         StandardCharsetName(charset.declared) != StandardCharsetName(charset.name);
}

std::string EvidenceOf(const LikelyCharset& charset) {
  std::string evidence;
  if (!charset.basis.empty()) evidence = charset.basis + "; ";
  evidence += charset.invalid == 0
                  ? "no invalid characters"
                  : std::to_string(charset.invalid) + " invalid characters, the first at byte " +
                        std::to_string(charset.firstInvalid);
  if (!charset.reads.empty()) evidence += "; reads " + charset.reads;
  if (!charset.language.empty()) evidence += "; language " + charset.language;
  if (!charset.declared.empty()) {
    evidence += "; declares " + charset.declared + " in " + charset.declaredWhere;
    if (DeclaresAnother(charset) && charset.declaredInvalid > 0)
      evidence +=
          ", which reads " + std::to_string(charset.declaredInvalid) + " invalid characters";
  }
  return evidence;
}

}  // namespace quillet
