#include "content/guess/SetReadings.h"

#include <algorithm>

#include "content/guess/CandidateSets.h"
#include "content/guess/GuessSample.h"
#include "content/guess/LanguageModel.h"
#include "platform/text/CharsetDetection.h"
#include "platform/text/TextEncoding.h"
#include "platform/text/UnicodeCharacters.h"

namespace quillet {
namespace {

// How many bytes a first look reads in every candidate set, and how many sets then read the rest.
constexpr std::size_t kFirstLook = std::size_t{4} << 10;
constexpr std::ptrdiff_t kFinalists = 4;

// The weights of the evidence, in natural logs of odds, as the language fit's log-likelihood:
// what each step of rarity costs a set, what ICU's detector's full confidence in a set and the
// file's declaration of it add. Each was measured on the part of the test corpus the rules are
// tuned on.
constexpr double kRarityCost = 2;
constexpr double kDetectorWeight = 10;
constexpr double kDeclarationWeight = 6;
// What a capital after a small letter within a word costs ("пРИВЕТ", what KOI8-R makes of Greek):
// the language statistics, which count letters whatever their case, cannot see it.
constexpr double kCaseFlipCost = 3;
// What an ASCII sign between two letters costs an EBCDIC set's reading: the national sets read
// one another's letters as such signs.
constexpr double kEbcdicSignCost = 10;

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

// How often an ASCII sign stands between two letters ("Gr}~e", what EBCDIC's international set
// makes of German letters): the language statistics take it for the end of a word, free. An
// apostrophe, a hyphen and a full stop aside, which do stand there.
std::int64_t SignsAmidLetters(const std::u32string& text) {
  std::int64_t signs = 0;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\'' || c == U'-' || c == U'.' || c <= U' ' || c >= 0x7F || IsLetterCharacter(c))
      continue;
    signs += IsLetterCharacter(text[i - 1]) && IsLetterCharacter(text[i + 1]);
  }
  return signs;
}

// Adds `standard`'s reading of the sample to `readings`: to the one it reads alike, as another
// set of it, or as a reading of its own.
void AddReading(std::vector<SetReading>& readings, const std::string& name,
                const std::string& standard, int rarity, std::span<const std::uint8_t> sample,
                bool whole) {
  auto converted = ConvertWith(standard, sample, whole);
  if (!converted) return;
  const std::size_t hash = std::hash<std::u32string>{}(converted->text);
  for (SetReading& reading : readings) {
    if (reading.hash == hash && reading.text == converted->text) {
      reading.standards.push_back(standard);
      reading.rarity = std::min(reading.rarity, rarity);
      return;
    }
  }
  SetReading reading{Named(name, 0), {standard}, std::move(converted->text), hash, rarity};
  reading.charset.invalid = converted->invalid;
  readings.push_back(std::move(reading));
}

// How well a reading fits a language of its script, less its rarity, its words of mixed case and
// the signs amid its letters at `signCost` each.
void Score(SetReading& reading, double signCost) {
  const LanguageFit fit = BestLanguageFit(reading.text);
  reading.score =
      fit.logLikelihood - kRarityCost * reading.rarity -
      kCaseFlipCost * static_cast<double>(CaseFlips(reading.text)) -
      (signCost > 0 ? signCost * static_cast<double>(SignsAmidLetters(reading.text)) : 0);
  reading.charset.language = std::string(fit.language);
  reading.charset.reads = FirstHighCharacters(reading.text);
}

bool ReadBy(const SetReading& reading, const std::string& standard) {
  return std::find(reading.standards.begin(), reading.standards.end(), standard) !=
         reading.standards.end();
}

// ICU's detector knows languages by their frequent words and characters: its confidence in a
// set counts for each reading of its family. The declared set counts for its reading.
void AddVotes(std::vector<SetReading>& readings, const std::vector<DetectedCharset>& detected,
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
std::vector<SetReading> CleanReadings(const std::vector<Candidate>& candidates,
                                      std::span<const std::uint8_t> bytes, bool whole,
                                      double signCost) {
  std::vector<SetReading> readings;
  for (const Candidate& candidate : candidates)
    AddReading(readings, candidate.name, candidate.standard, candidate.rarity, bytes, whole);
  std::erase_if(readings, [&](const SetReading& r) { return r.charset.invalid > 0; });
  for (SetReading& reading : readings) Score(reading, signCost);
  std::stable_sort(readings.begin(), readings.end(),
                   [](const SetReading& a, const SetReading& b) { return a.score > b.score; });
  return readings;
}

// The candidates that read the first kFirstLook bytes of `lines` best, and the declared set: a
// first look that spares reading all of them in every set.
std::vector<Candidate> Finalists(const std::vector<Candidate>& candidates,
                                 std::span<const std::uint8_t> lines, const std::string& declared,
                                 double signCost) {
  const std::string first = LinesWithHighBytes(lines, kFirstLook);
  const std::vector<SetReading> readings =
      CleanReadings(candidates, {reinterpret_cast<const std::uint8_t*>(first.data()), first.size()},
                    false, signCost);
  std::vector<Candidate> finalists;
  const std::string declaredStandard = declared.empty() ? "" : StandardCharsetName(declared);
  for (const Candidate& candidate : candidates) {
    const auto reading = std::find_if(readings.begin(), readings.end(), [&](const SetReading& r) {
      return ReadBy(r, candidate.standard);
    });
    if (reading - readings.begin() < kFinalists || candidate.standard == declaredStandard)
      finalists.push_back(candidate);
  }
  return finalists;
}

}  // namespace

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

std::vector<SetReading> RankedReadings(std::span<const std::uint8_t> lines, bool whole,
                                       const std::string& declared, bool ebcdic) {
  // ICU's detector, slower than the rest together, votes from the first look's bytes.
  const std::vector<DetectedCharset> detected =
      DetectCharsets(lines.first(std::min(lines.size(), kFirstLook)));
  std::vector<Candidate> candidates = CandidateSets(detected, declared, ebcdic);
  const double signCost = ebcdic ? kEbcdicSignCost : 0;
  if (lines.size() > kFirstLook) candidates = Finalists(candidates, lines, declared, signCost);
  std::vector<SetReading> readings = CleanReadings(candidates, lines, whole, signCost);
  AddVotes(readings, detected, declared);
  std::stable_sort(readings.begin(), readings.end(),
                   [](const SetReading& a, const SetReading& b) { return a.score > b.score; });
  return readings;
}

}  // namespace quillet
