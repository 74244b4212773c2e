#include "content/guess/LikelyCharsets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/guess/ByteLayout.h"
#include "content/guess/Declarations.h"
#include "content/guess/GuessSample.h"
#include "content/guess/SetReadings.h"
#include "content/guess/UTF8Evidence.h"
#include "platform/text/CharsetDetection.h"

namespace quillet {
namespace {

// How many bytes of the lines that hold bytes from 80 on the readings are weighed by.
constexpr std::size_t kScoredBytes = std::size_t{16} << 10;
// Below this many bytes from 80 on, a guess is more luck than evidence: it is never told.
constexpr std::int64_t kThinEvidence = 6;
constexpr int kThinConfidence = 50;
// The best reading's confidence is 50 at this lead over the next, and grows by kPerPoint a point
// beyond: a lead of 10 is told (90), and was wrong on none of the held-out files.
constexpr double kMargin = 2;
constexpr double kPerPoint = 5;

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

// The best reading's confidence grows with its lead over the next; the others' fall with the
// points they are behind. The only clean reading is the set's.
std::vector<LikelyCharset> Ranked(std::vector<SetReading> readings) {
  std::vector<LikelyCharset> ranked;
  if (readings.empty()) return ranked;
  const double best = readings[0].score;
  const double lead = readings.size() > 1 ? best - readings[1].score : 0;
  for (SetReading& reading : readings) {
    const double confidence = !ranked.empty()        ? 50 - kPerPoint * (best - reading.score)
                              : readings.size() == 1 ? 100
                                                     : 50 + kPerPoint * (lead - kMargin);
    reading.charset.confidence = std::clamp(static_cast<int>(std::lround(confidence)), 0, 100);
    ranked.push_back(std::move(reading.charset));
    if (ranked.size() == 5) break;
  }
  return ranked;
}

// The sets ranked by their readings of the first lines that hold bytes from 80 on, up to
// kScoredBytes of them: the other lines read alike in every set, and more text changes the
// ranking seldom. The sets ranked then read the whole sample, and one that finds an invalid
// sequence further on is no candidate.
std::vector<LikelyCharset> RankedByReading(std::span<const std::uint8_t> sample, bool whole,
                                           const std::string& declared) {
  const std::string lines = LinesWithHighBytes(sample, kScoredBytes);
  const std::span<const std::uint8_t> scored(reinterpret_cast<const std::uint8_t*>(lines.data()),
                                             lines.size());
  std::vector<LikelyCharset> ranked = Ranked(RankedReadings(
      scored, whole && lines.size() == sample.size(), declared, LooksLikeEbcdic(sample)));
  if (lines.size() == sample.size()) return ranked;
  std::erase_if(ranked, [&](const LikelyCharset& charset) {
    const auto converted = ConvertWith(charset.name, sample, whole);
    return !converted || converted->invalid > 0;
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

std::string InvalidCharacters(std::int64_t count) {
  return std::to_string(count) + (count == 1 ? " invalid character" : " invalid characters");
}

bool DeclaresAnother(const LikelyCharset& charset) {
  return !charset.declared.empty() &&
         StandardCharsetName(charset.declared) != StandardCharsetName(charset.name);
}

std::string EvidenceOf(const LikelyCharset& charset) {
  std::string evidence;
  if (!charset.basis.empty()) evidence = charset.basis + "; ";
  evidence += charset.invalid == 0 ? "no invalid characters"
                                   : InvalidCharacters(charset.invalid) + ", the first at byte " +
                                         std::to_string(charset.firstInvalid);
  if (!charset.reads.empty()) evidence += "; reads " + charset.reads;
  if (!charset.language.empty()) evidence += "; language " + charset.language;
  if (!charset.declared.empty()) {
    evidence += "; declares " + charset.declared + " in " + charset.declaredWhere;
    if (DeclaresAnother(charset) && charset.declaredInvalid > 0)
      evidence += ", which reads " + InvalidCharacters(charset.declaredInvalid);
  }
  return evidence;
}

}  // namespace quillet
