// How often the likely set is right, on real translated text that Debian ships (message
// catalogs, kept small in tests/data/charset-corpus) converted by iconv into the legacy sets
// people use for each language, at 200 bytes, 2 KiB and 20 KiB; beside ICU's detector alone and
// uchardet alone, for the table printed. And the mojibake rule over the same texts: every run
// made through each set found, once and twice, and none in the clean texts.
#include <gtest/gtest.h>
#include <uchardet/uchardet.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/guess/LikelyCharsets.h"
#include "content/guess/Mojibake.h"
#include "content/rows/UTF8Sequences.h"
#include "platform/text/CharsetDetection.h"
#include "tests/guess/IconvText.h"

namespace quillet {
namespace {

struct Language {
  const char* file;
  std::vector<const char*> sets;  // iconv names
};

const Language kLanguages[] = {
    {"en", {"CP1252"}},
    {"fr", {"CP1252", "ISO-8859-15"}},
    {"de", {"CP1252", "ISO-8859-1"}},
    {"pl", {"CP1250", "ISO-8859-2"}},
    {"cs", {"CP1250", "ISO-8859-2"}},
    {"ru", {"CP1251", "KOI8-R", "ISO-8859-5", "CP866"}},
    {"el", {"CP1253", "ISO-8859-7"}},
    {"tr", {"CP1254", "ISO-8859-9"}},
    {"ja", {"SHIFT_JIS", "EUC-JP"}},
    {"zh-hans", {"GB18030"}},
    {"zh-hant", {"BIG5"}},
    {"ko", {"EUC-KR"}},
};

std::string CorpusText(const char* language) {
  std::ifstream in(std::string(QUILLET_CHARSET_CORPUS) + "/" + language + ".txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text's characters one by one in `set`: files of a size are cut between characters, as a
// file that was written whole is.
std::vector<std::string> CharactersIn(const std::string& utf8, const char* set) {
  std::vector<std::string> characters;
  const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const int length = UTF8SequenceAt(p, end).length;
    const std::string character = testing::IconvFromUTF8(
        std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length)), set);
    if (!character.empty()) characters.push_back(character);
    p += length;
  }
  return characters;
}

// Files of about `size` bytes, each starting `size` characters after the one before.
std::vector<std::string> FilesOf(const std::vector<std::string>& characters, std::size_t size,
                                 std::size_t most) {
  std::vector<std::string> files;
  for (std::size_t start = 0; start < characters.size() && files.size() < most;) {
    std::string file;
    std::size_t i = start;
    while (i < characters.size() && file.size() + characters[i].size() <= size)
      file += characters[i++];
    if (file.size() * 20 < size * 19) break;
    files.push_back(file);
    start = i;
  }
  return files;
}

std::span<const std::uint8_t> Span(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Whether `guess` reads `file` as the set it was written in reads it.
bool ReadsAlike(const std::string& guess, const std::string& truth, const std::string& file) {
  if (guess.empty()) return false;
  const auto a = ConvertWith(guess, Span(file), true);
  const auto b = ConvertWith(truth, Span(file), true);
  return a && b && a->invalid == 0 && a->text == b->text;
}

std::string UchardetGuess(const std::string& file) {
  uchardet_t detector = uchardet_new();
  uchardet_handle_data(detector, file.data(), file.size());
  uchardet_data_end(detector);
  std::string name = uchardet_get_charset(detector);
  uchardet_delete(detector);
  return name;
}

struct Tally {
  int files = 0, right = 0, wrong = 0;
  void Add(const std::string& guess, bool right) {
    ++files;
    if (right) {
      ++this->right;
    } else if (!guess.empty()) {
      ++wrong;
    }
  }
  std::string Percent(int part) const {
    std::ostringstream text;
    text.precision(3);
    text << 100.0 * part / std::max(files, 1) << "%";
    return text.str();
  }
};

TEST(CharsetAccuracyTest, TheRightSetComesFirst) {
  const std::size_t sizes[] = {200, 2048, 20000};
  const std::size_t most[] = {40, 10, 1};
  std::map<std::size_t, Tally> oursBySize;
  std::ostringstream table;
  table << "set\tsize\tfiles\tours right\tours wrong\tICU right\tICU wrong\tuchardet right\t"
           "uchardet wrong\n";
  for (const Language& language : kLanguages) {
    const std::string text = CorpusText(language.file);
    ASSERT_FALSE(text.empty()) << language.file;
    // Valid UTF-8 is UTF-8, whatever its language.
    const auto utf8 = GuessCharsets(Span(text), true);
    ASSERT_FALSE(utf8.empty());
    EXPECT_EQ(utf8[0].name, "UTF-8") << language.file;
    for (const char* set : language.sets) {
      const std::vector<std::string> characters = CharactersIn(text, set);
      const std::string truth = StandardCharsetName(set);
      for (std::size_t s = 0; s < std::size(sizes); ++s) {
        Tally ours, icu, uchardet;
        for (const std::string& file : FilesOf(characters, sizes[s], most[s])) {
          const auto guessed = GuessCharsets(Span(file), true);
          const std::string first = guessed.empty() ? "" : guessed[0].name;
          ours.Add(first, ReadsAlike(first, truth, file));
          const auto detected = DetectCharsets(Span(file));
          const std::string icuFirst = detected.empty() ? "" : detected[0].name;
          icu.Add(icuFirst, ReadsAlike(icuFirst, truth, file));
          const std::string uchardetFirst = UchardetGuess(file);
          uchardet.Add(uchardetFirst, ReadsAlike(uchardetFirst, truth, file));
        }
        EXPECT_GT(ours.files, 0) << language.file << " " << set << " " << sizes[s];
        table << language.file << " " << truth << "\t" << sizes[s] << "\t" << ours.files << "\t"
              << ours.Percent(ours.right) << "\t" << ours.Percent(ours.wrong) << "\t"
              << icu.Percent(icu.right) << "\t" << icu.Percent(icu.wrong) << "\t"
              << uchardet.Percent(uchardet.right) << "\t" << uchardet.Percent(uchardet.wrong)
              << "\n";
        Tally& bySize = oursBySize[sizes[s]];
        bySize.files += ours.files;
        bySize.right += ours.right;
        bySize.wrong += ours.wrong;
        if (sizes[s] >= 2048) {
          EXPECT_GE(ours.right * 100, ours.files * 95) << language.file << " in " << truth;
        }
      }
    }
  }
  std::cout << table.str();
  // Short files: a wrong first guess is rare over all sets (no guess is not wrong).
  EXPECT_LE(oursBySize[200].wrong * 100, oursBySize[200].files * 5);
  for (const auto& [size, tally] : oursBySize) {
    std::cout << "all sets, " << size << " bytes: " << tally.Percent(tally.right) << " right, "
              << tally.Percent(tally.wrong) << " wrong\n";
  }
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
  for (const Language& language : kLanguages) {
    std::string text = CorpusText(language.file).substr(0, 8192);
    while (!text.empty() && (static_cast<std::uint8_t>(text.back()) & 0xC0) != 0) text.pop_back();
    const std::size_t found = RunsIn(CorpusText(language.file));
    EXPECT_EQ(found, 0u) << language.file;
    clean += found;
    cleanBytes += CorpusText(language.file).size();
    const std::size_t expected = NonAsciiCharacters(text);
    for (const char* set : sets) {
      for (int times = 1; times <= 2; ++times) {
        const std::size_t runs = RunsIn(testing::MadeMojibake(text, set, times));
        EXPECT_GE(runs * 100, expected * 99)
            << language.file << " through " << set << " " << times << " times";
        EXPECT_LE(runs, expected) << language.file << " through " << set << " " << times;
        std::cout << language.file << " through " << set << " x" << times << ": " << runs << " of "
                  << expected << " runs\n";
      }
    }
  }
  std::cout << "clean: " << clean << " runs in " << cleanBytes << " bytes\n";
}

}  // namespace
}  // namespace quillet
