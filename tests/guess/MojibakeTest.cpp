// The mojibake rule: runs made by iconv through each set, once and twice, found where they
// stand and told for what they were; correctly written text in many languages never accused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/guess/Mojibake.h"
#include "content/rows/UTF8Sequences.h"
#include "tests/guess/IconvText.h"

namespace quillet {
namespace {

const std::uint8_t* Bytes(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

// Every run found from each byte of `text`, in order.
std::vector<Mojibake> RunsIn(const std::string& text) {
  std::vector<Mojibake> runs;
  const std::uint8_t* begin = Bytes(text);
  const std::uint8_t* end = begin + text.size();
  for (const std::uint8_t* p = begin; p < end; ++p) {
    const Mojibake found = MojibakeAt(begin, p, end);
    if (found.Found()) runs.push_back(found);
  }
  return runs;
}

// The non-ASCII characters of `utf8`, as UTF-32.
std::u32string NonAscii(const std::string& utf8) {
  std::u32string characters;
  const std::uint8_t* p = Bytes(utf8);
  const std::uint8_t* end = p + utf8.size();
  while (p < end) {
    const DecodedSequence sequence = UTF8SequenceAt(p, end);
    if (sequence.codePoint >= 0x80) characters += sequence.codePoint;
    p += sequence.length;
  }
  return characters;
}

std::u32string Meant(const std::vector<Mojibake>& runs) {
  std::u32string meant;
  for (const Mojibake& run : runs) meant += run.meant;
  return meant;
}

TEST(MojibakeTest, TellsHowARunCameAbout) {
  const std::string text =
      "Jos\xC3\x83\xC2\xA9 Mar\xC3\x83\xC2\xAD"
      "a";
  const auto runs = RunsIn(text);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].length, 4);
  EXPECT_EQ(ExplainMojibake(runs[0]),
            "mojibake: é (U+00E9) written as UTF-8 C3 A9, read as Windows-1252 (Ã ©), written "
            "again as UTF-8");
  EXPECT_EQ(runs[1].meant, U'í');

  const auto twice = RunsIn(testing::MadeMojibake("café", "CP1252", 2));
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(twice[0].length, 8);
  EXPECT_EQ(ExplainMojibake(twice[0]),
            "mojibake: é (U+00E9) written as UTF-8 C3 A9, read as Windows-1252 (Ã ©), written "
            "again as UTF-8 C3 83 C2 A9, read as Windows-1252 (Ã ƒ Â ©), written again as UTF-8");

  const auto russian = RunsIn(testing::MadeMojibake("Привет", "CP1251", 1));
  ASSERT_EQ(russian.size(), 6u);
  EXPECT_EQ(ExplainMojibake(russian[1]),
            "mojibake: р (U+0440) written as UTF-8 D1 80, read as Windows-1251 (С Ђ), written "
            "again as UTF-8");
}

// Words of several scripts through every set, once and twice, at the start of the text, at its
// end and straddling the sixteen-byte and 64-byte steps of the scans.
TEST(MojibakeTest, FindsEveryCharacterOfRunsThroughEachSet) {
  const char* const sets[] = {"CP1252", "ISO-8859-1", "MACINTOSH", "CP1251", "CP437", "CP850"};
  const std::string words[] = {"José María", "Größe",     "it’s “quoted”",    "Čeština",
                               "привет мир", "Ελλάδα",    "日本語のテキスト", "데이터",
                               "😀 ok",       "città à la"};
  for (const char* set : sets) {
    for (int times = 1; times <= 2; ++times) {
      for (const std::string& word : words) {
        const std::string mojibake = testing::MadeMojibake(word, set, times);
        for (const std::size_t pad : {0, 13, 61}) {
          const std::string text = std::string(pad, 'x') + mojibake + " and " + mojibake;
          EXPECT_EQ(Meant(RunsIn(text)), NonAscii(word + word))
              << word << " through " << set << " " << times << " times, after " << pad;
        }
      }
    }
  }
}

TEST(MojibakeTest, CorrectlyWrittenTextIsNeverAccused) {
  const std::string clean[] = {
      "Le café de la gare, à côté de l’église : « Ça va ? » — oui… Où êtes-vous ?",
      "CAFÉ : À BIENTÔT ! ÉTÉ « FORMIDABLE »",
      "Die Straße „Größe“ ist übermäßig; Äpfel, Öl, Übel… ÄRGER“ „SCHÖN“ daß’",
      "SÃO PAULO, IRMÃ, MAÇÃ “IRMÔ NÃO Ã ALEMÃ» informação, João, ação.",
      "Þú ert ágæt. Ég á heima í Reykjavík, ðað, Þórður, Æsir, ÞAÐ.",
      "Tiếng Việt có dấu: người, được, những, trường, Đà Nẵng, ơ ư ă â ê ô đ.",
      "Съешь же ещё этих мягких французских булок. В «Правде» Рёбра, сёла, Группа В» ВІ.",
      "Він каже: «Рік минув, її їжак є». Вітаю, Ґанок, ЄС, Ї. В\u00A0мае, 220В.",
      "Ελληνικά: Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. Ά Έ Ή",
      "┌─┬─┐\n│ ├─┤\n╔═╦═╗\n║ ║ ║\n╚═╩═╝ ├── dir └── file ░▒▓█",
      // The frames of DOS manuals, a pair of box drawing alone reading as a letter in CP437.
      "┌─ Options ─┐\n│ ═╗ ─┤ x ─┤ y │\n└─┘ ═╗",
      "25°C, 3×4 m², №5, §2, ½ ¼, © 2024 ™ ®, £10 €5 ¥3, ±1, µs, ¿Qué? ¡Olé!",
      "Ærø Åse Øre, smørrebrød, Ålborg, Ñandú, niño, ÇA, garçon.",
      "Polski: zażółć gęślą jaźń. Čeština: příliš žluťoučký kůň. Türkçe: ığüşöç İĞÜŞÖÇ.",
      "日本語、中文，한국어, emoji 😀🎉 and arrows → ← ✓.",
  };
  for (const std::string& text : clean) {
    const auto runs = RunsIn(text);
    EXPECT_TRUE(runs.empty()) << text << ": " << (runs.empty() ? "" : ExplainMojibake(runs[0]));
  }
}

// Romanian Ă and ă written twice, wherever they stand in a word: after a capital, the low
// quotation mark they read as in Windows-1252 still opens no quotation.
TEST(MojibakeTest, FindsRomanianBreveWrittenTwice) {
  const std::string words[] = {"ROMÂNIĂ", "Ă", "ĂLA", "ÎNCĂPERE", "casă ", "mărul", "TARĂ."};
  for (const std::string& word : words) {
    const std::string mojibake = testing::MadeMojibake(word, "CP1252", 1);
    EXPECT_EQ(Meant(RunsIn(mojibake)), NonAscii(word)) << word << ": " << mojibake;
  }
}

TEST(MojibakeTest, ARunCutShortOrIllFormedIsNone) {
  // "Ã" without what follows it, at the end of the bytes, or before an ill-formed byte.
  EXPECT_TRUE(RunsIn("Jos\xC3\x83").empty());
  EXPECT_TRUE(RunsIn("Jos\xC3\x83\xC2").empty());
  EXPECT_TRUE(RunsIn("\xC3\x83\xFF\xC2\xA9").empty());
  // The three characters of "’" with the last one missing.
  EXPECT_TRUE(RunsIn("it\xC3\xA2\xE2\x82\xAC s").empty());
}

}  // namespace
}  // namespace quillet
