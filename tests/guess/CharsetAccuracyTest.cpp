// How often the likely set is right on real files in their real character sets
// (tests/data/guess-corpus), beside uchardet and ICU's detector on the same bytes: each file at
// 200 bytes, 2 KiB and 20 KiB, as it is and with its declarations removed. The table is printed
// for the part the rules are tuned on and for the held-out part; only the held-out part is held
// to the goals. And the mojibake rule over the message-catalog texts of
// tests/data/charset-corpus: every run made through each set found, once and twice, and none in
// the clean texts.
#include <gtest/gtest.h>
#include <uchardet/uchardet.h>

#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/guess/LikelyCharsets.h"
#include "content/guess/Mojibake.h"
#include "platform/text/CharsetDetection.h"
#include "tests/guess/GuessCorpus.h"
#include "tests/guess/IconvText.h"

namespace quillet {
namespace {

// The goals on the held-out part, in percent of its samples.
constexpr double kTopAnswerGoal = 97;       // the top answer right
constexpr double kPointsAboveUchardet = 2;  // and this far above uchardet's
constexpr double kBytesAloneGoal = 95;      // right with declarations removed, not below uchardet
constexpr double kUnder2KiBGoal = 90;       // right on samples under 2 KiB
constexpr double kConfidentWrongMost = 1;   // answers at kConfident or more that are wrong
constexpr int kConfident = 90;

constexpr std::size_t kSizes[] = {200, 2048, 20480};

std::span<const std::uint8_t> Span(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// One sample: a file cut to a size, as it is (`asIs`), with its declarations removed
// (`bytesAlone`), or both where it has none.
struct Sample {
  const testing::CorpusFile* file;
  std::size_t size;
  bool asIs;
  bool bytesAlone;
  std::string bytes;
};

// The samples of a part: each size the file reaches, and with its declarations removed where
// it has any (elsewhere the sample as it is stands for both).
std::vector<Sample> SamplesOf(const std::vector<testing::CorpusFile>& files,
                              const std::string& part) {
  std::vector<Sample> samples;
  for (const testing::CorpusFile& file : files) {
    if (file.part != part) continue;
    const std::string alone = testing::WithoutDeclarations(file.bytes);
    for (const std::size_t size : kSizes) {
      if (file.bytes.size() < size) continue;
      const bool declares = alone != file.bytes;
      samples.push_back(
          {&file, size, true, !declares, testing::CutAtCharacter(file.bytes, size, file.charset)});
      if (declares && alone.size() >= size) {
        samples.push_back(
            {&file, size, false, true, testing::CutAtCharacter(alone, size, file.charset)});
      }
    }
  }
  return samples;
}

std::string UchardetGuess(const std::string& bytes) {
  uchardet_t detector = uchardet_new();
  uchardet_handle_data(detector, bytes.data(), bytes.size());
  uchardet_data_end(detector);
  std::string name = uchardet_get_charset(detector);
  uchardet_delete(detector);
  return name;
}

struct Answer {
  std::string name;
  int confidence = 0;
};

struct Guesser {
  const char* name;
  std::function<Answer(const std::string&)> guess;
};

const Guesser kGuessers[] = {
    {"Quillet",
     [](const std::string& bytes) {
       const auto guessed = GuessCharsets(Span(bytes), true);
       return guessed.empty() ? Answer{} : Answer{guessed[0].name, guessed[0].confidence};
     }},
    {"uchardet",
     [](const std::string& bytes) {
       // uchardet names Korean's Windows set by a name ICU does not know it by.
       const std::string name = UchardetGuess(bytes);
       return Answer{name == "UHC" ? "windows-949" : name, 0};
     }},
    {"ICU",
     [](const std::string& bytes) {
       const auto detected = DetectCharsets(Span(bytes));
       return detected.empty() ? Answer{} : Answer{detected[0].name, detected[0].confidence};
     }},
};

struct Share {
  int of = 0, right = 0;
  void Add(bool isRight) {
    ++of;
    right += isRight;
  }
  double Percent() const { return of == 0 ? 0 : 100.0 * right / of; }
};

// A guesser's scores on a part: over the samples as they are, over those under 2 KiB, and with
// declarations removed (where a file has none, its sample as it is counts).
struct Scores {
  Share asIs, under2KiB, bytesAlone, confidentWrong;
  std::map<std::string, Share> bySet;  // the samples as they are, by their true set
  std::vector<std::string> wrong;
};

Scores Measure(const Guesser& guesser, const std::vector<Sample>& samples) {
  Scores scores;
  for (const Sample& sample : samples) {
    const Answer answer = guesser.guess(sample.bytes);
    const bool right = testing::ReadsAlike(answer.name, sample.file->charset, sample.bytes);
    if (sample.asIs) {
      scores.asIs.Add(right);
      scores.bySet[sample.file->charset].Add(right);
      if (sample.size < 2048) scores.under2KiB.Add(right);
      if (answer.confidence >= kConfident) scores.confidentWrong.Add(!right);
    }
    if (sample.bytesAlone) scores.bytesAlone.Add(right);
    if (!right) {
      std::ostringstream row;
      row << "  " << sample.file->name << "\t" << sample.bytes.size() << "\t"
          << sample.file->charset << "\t" << (answer.name.empty() ? "(none)" : answer.name)
          << (sample.asIs ? "" : "\tdeclarations removed") << "\n";
      scores.wrong.push_back(row.str());
    }
  }
  return scores;
}

std::string Percent(const Share& share) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << share.Percent() << " %";
  return text.str();
}

// Measures every guesser on a part and prints its table; the scores by guesser.
std::vector<Scores> Report(const std::vector<testing::CorpusFile>& files, const std::string& part) {
  const std::vector<Sample> samples = SamplesOf(files, part);
  std::vector<Scores> all;
  std::ostringstream table;
  const auto stripped = std::count_if(samples.begin(), samples.end(),
                                      [](const Sample& sample) { return !sample.asIs; });
  const auto inPart =
      std::count_if(files.begin(), files.end(),
                    [&](const testing::CorpusFile& file) { return file.part == part; });
  table << "\n"
        << part << " part: " << inPart << " files, " << samples.size() << " samples, " << stripped
        << " of them with declarations removed\n"
        << "guesser\tright\tunder 2 KiB\tdeclarations removed\n";
  for (const Guesser& guesser : kGuessers) {
    all.push_back(Measure(guesser, samples));
    const Scores& scores = all.back();
    table << guesser.name << "\t" << Percent(scores.asIs) << "\t" << Percent(scores.under2KiB)
          << "\t" << Percent(scores.bytesAlone) << "\n";
  }
  table << "by true set: samples, then right % for each guesser\n";
  for (const auto& [set, share] : all.front().bySet) {
    table << "  " << set << "\t" << share.of;
    for (const Scores& scores : all) table << "\t" << Percent(scores.bySet.at(set));
    table << "\n";
  }
  const Scores& ours = all.front();
  table << "Quillet's answers at confidence >= " << kConfident << ": " << ours.confidentWrong.of
        << ", wrong " << Percent(ours.confidentWrong) << "\n"
        << "Quillet's wrong answers (file, size, expected, got):\n";
  for (const std::string& row : ours.wrong) table << row;
  std::cout << table.str();
  return all;
}

TEST(CharsetAccuracyTest, TheHeldOutFilesMeetTheGoals) {
  const auto files = testing::ReadGuessCorpus(QUILLET_GUESS_CORPUS);
  ASSERT_FALSE(files.empty());
  Report(files, "tune");
  const std::vector<Scores> heldOut = Report(files, "heldout");
  const Scores& ours = heldOut[0];
  const Scores& uchardet = heldOut[1];
  EXPECT_GE(ours.asIs.Percent(), kTopAnswerGoal);
  EXPECT_GE(ours.asIs.Percent(), uchardet.asIs.Percent() + kPointsAboveUchardet);
  EXPECT_GE(ours.bytesAlone.Percent(), kBytesAloneGoal);
  EXPECT_GE(ours.bytesAlone.Percent(), uchardet.bytesAlone.Percent());
  EXPECT_GE(ours.under2KiB.Percent(), kUnder2KiBGoal);
  EXPECT_LT(ours.confidentWrong.Percent(), kConfidentWrongMost);
}

// The rules the figures rest on: a wrong rule would make every figure wrong unseen.
TEST(CharsetAccuracyTest, AnswersAreCountedRightByTheTextTheyRead) {
  const std::string latin = "caf\xE9 cr\xE8me";
  const std::string quoted = "\x93caf\xE9\x94";
  const std::string utf16Marked(
      "\xFF\xFE"
      "a\0\xE9\0",
      6);
  const std::string planted = "ab\xFF\xD0\xB4";
  const struct {
    const char* guess;
    const char* truth;
    std::string bytes;
    bool right;
  } cases[] = {
      {"ISO-8859-1", "windows-1252", latin, true},  // both read it alike
      {"ISO-8859-15", "windows-1252", latin, true},
      {"ISO-8859-1", "windows-1252", quoted, false},  // 93 and 94 are quotes only in one
      {"windows-1250", "ISO-8859-2", "\xB9", false},  // B9 is ą in one, š in the other
      {"UTF-16", "UTF-16LE", utf16Marked, true},      // the mark is not text
      {"UTF-16BE", "UTF-16LE", utf16Marked, false},
      {"UTF-8", "UTF-8", planted, true},          // the same invalid byte
      {"windows-1252", "UTF-8", planted, false},  // reads FF as ÿ
      {"", "UTF-8", "abc", false},                // no answer
      {"no-such-set", "UTF-8", "abc", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(testing::ReadsAlike(c.guess, c.truth, c.bytes), c.right)
        << c.guess << " for " << c.truth;
  }
}

TEST(CharsetAccuracyTest, SamplesEndWhereACharacterEnds) {
  const std::string shiftJis = "ab\x82\xA0\x82\xA2";  // a b あ い
  EXPECT_EQ(testing::CutAtCharacter(shiftJis, 5, "Shift_JIS"), "ab\x82\xA0");
  EXPECT_EQ(testing::CutAtCharacter(shiftJis, 6, "Shift_JIS"), shiftJis);
  const std::string utf16("a\0b\0", 4);
  EXPECT_EQ(testing::CutAtCharacter(utf16, 3, "UTF-16LE"), std::string("a\0", 2));
  const std::string jis = "a\x1B$B$\"\x1B(Bb";  // an escape into JIS X 0208 and back
  EXPECT_EQ(testing::CutAtCharacter(jis, 3, "ISO-2022-JP"), "a");
}

TEST(CharsetAccuracyTest, DeclarationsAreRemovedAndTheRestKept) {
  const struct {
    const char* file;
    const char* bytesAlone;
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", "<?xml version=\"1.0\" ?>"},
      {"<meta charset=\"Shift_JIS\">", "<meta >"},
      {"<meta http-equiv=\"content-type\" content=\"text/html; charset=ISO-8859-1\">",
       "<meta http-equiv=\"content-type\" content=\"text/html; \">"},
      {"@charset \"koi8-r\";", ";"},
      {";; -*- mode: fundamental; coding: euc-jp -*-", ";; -*- mode: fundamental;  -*-"},
      {"# -*- coding: latin-1 -*-", "# -*-  -*-"},
      {"scriptencoding cp1250\nset cpo&vim", "\nset cpo&vim"},
      {"\" vim: set fileencoding=utf-8 :", "\" vim: set file :"},
      {"SET ISO8859-2\nTRY abc\nSET x", "\nTRY abc\n"},
      {"Settings in the SET menu", "Settings in the SET menu"},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::WithoutDeclarations(c.file), c.bytesAlone);
}

// The message catalogs of tests/data/charset-corpus, whose texts the mojibake rule is run on.
const char* const kCatalogTexts[] = {"en", "fr", "de", "pl",      "cs",      "ru",
                                     "el", "tr", "ja", "zh-hans", "zh-hant", "ko"};

std::string CatalogText(const char* language) {
  std::ifstream in(std::string(QUILLET_CHARSET_CORPUS) + "/" + language + ".txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The non-ASCII characters of `utf8`: each is one run once it is mojibake.
std::size_t NonAsciiCharacters(const std::string& utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += (static_cast<std::uint8_t>(byte) & 0xC0) == 0xC0;
  return count;
}

std::size_t RunsIn(const std::string& text) {
  const auto* begin = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t runs = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    runs += MojibakeAt(begin, begin + i, begin + text.size()).Found();
  }
  return runs;
}

TEST(CharsetAccuracyTest, MojibakeRunsAreFoundAndCleanTextIsLeftAlone) {
  const char* const sets[] = {"CP1252", "ISO-8859-1", "MACINTOSH", "CP1251", "CP437", "CP850"};
  std::size_t clean = 0;
  std::size_t cleanBytes = 0;
  for (const char* language : kCatalogTexts) {
    const std::string whole = CatalogText(language);
    ASSERT_FALSE(whole.empty()) << language;
    std::string text = whole.substr(0, 8192);
    while (!text.empty() && (static_cast<std::uint8_t>(text.back()) & 0xC0) != 0) text.pop_back();
    const std::size_t found = RunsIn(whole);
    EXPECT_EQ(found, 0u) << language;
    clean += found;
    cleanBytes += whole.size();
    const std::size_t expected = NonAsciiCharacters(text);
    for (const char* set : sets) {
      for (int times = 1; times <= 2; ++times) {
        const std::size_t runs = RunsIn(testing::MadeMojibake(text, set, times));
        EXPECT_GE(runs * 100, expected * 99)
            << language << " through " << set << " " << times << " times";
        EXPECT_LE(runs, expected) << language << " through " << set << " " << times;
        std::cout << language << " through " << set << " x" << times << ": " << runs << " of "
                  << expected << " runs\n";
      }
    }
  }
  std::cout << "clean: " << clean << " runs in " << cleanBytes << " bytes\n";
}

}  // namespace
}  // namespace quillet
