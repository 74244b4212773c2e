// The guess of a file's set, by the kinds of evidence it weighs: text written here in a few
// languages, made into bytes of each set by iconv (another converter than the one the program
// reads with), and files whose layout, declaration or damage tells the set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/guess/LikelyCharsets.h"
#include "tests/guess/IconvText.h"

namespace quillet {
namespace {

std::vector<LikelyCharset> Guess(const std::string& bytes, bool whole = true) {
  return GuessCharsets({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, whole);
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

constexpr const char* kJapanese =
    "◆お知らせ★ 新しいバージョンが公開されました。詳しくは下記をご覧ください・設定ファイルの"
    "場所が変わりました●ファイルを開けません。\n";
constexpr const char* kRussian =
    "Имя файла указано неверно. Изменения не сохранены, и программа будет закрыта. Я не знаю, "
    "где находится эта папка, и никто не знает.\n";
constexpr const char* kHungarian =
    "Árvíztűrő tükörfúrógép. A beállítások elvesznek, ha nem mentjük őket időben; kérjük, "
    "ellenőrizze a fájl nevét, és próbálja újra.\n";
constexpr const char* kThai =
    "ไฟล์นี้ไม่สามารถเปิดได้ กรุณาตรวจสอบชื่อไฟล์และลองใหม่อีกครั้ง การเปลี่ยนแปลงยังไม่ได้บันทึก\n";
constexpr const char* kHebrew =
    "לא ניתן לפתוח את הקובץ. השינויים לא נשמרו, והתוכנית תיסגר כעת. נסו שוב מאוחר יותר.\n";
constexpr const char* kKorean =
    "파일을 열 수 없습니다. 변경 내용이 저장되지 않았습니다. 다시 시도하십시오.\n";

struct InSet {
  const char* text;
  const char* iconvName;
  const char* expected;  // the set's name as the guess gives it
};

// Text in a legacy set is told as that set, with confidence: the right reading fits its
// language where the misreadings (GB18030 for Shift_JIS, windows-1251 for Mac Cyrillic's И and
// я, windows-1252 for Hungarian ő and ű, a Latin set for Thai or Hebrew) do not.
TEST(LikelyCharsets, TellsLegacySetsByHowTheirReadingFitsALanguage) {
  const InSet cases[] = {
      {kJapanese, "SHIFT_JIS", "Shift_JIS"},
      {kJapanese, "EUC-JP", "EUC-JP"},
      {kRussian, "MACCYRILLIC", "x-mac-cyrillic"},
      {kRussian, "KOI8-R", "KOI8-R"},
      {kRussian, "CP1251", "windows-1251"},
      {kHungarian, "CP1250", "windows-1250"},
      {kThai, "TIS-620", "windows-874"},
      {kHebrew, "CP1255", "windows-1255"},
      {kKorean, "EUC-KR", "EUC-KR"},
  };
  for (const InSet& c : cases) {
    const std::vector<LikelyCharset> likely =
        Guess(Repeated(testing::IconvFromUTF8(c.text, c.iconvName), 3));
    ASSERT_FALSE(likely.empty()) << c.iconvName;
    EXPECT_EQ(likely[0].name, c.expected) << c.iconvName;
    EXPECT_GE(likely[0].confidence, kConfident) << c.iconvName;
  }
}

// The layout of the bytes tells the set before any statistics: marks (UTF-32's before
// UTF-16's, which its first two bytes are), the NUL bytes of UTF-16 and UTF-32 without a mark,
// the escape sequences of the 7-bit sets.
TEST(LikelyCharsets, TellsSetsByTheLayoutOfTheirBytes) {
  const std::string hungarian = Repeated(kHungarian, 2);
  const InSet cases[] = {
      {kRussian, "UTF-16LE", "UTF-16LE"},          {kRussian, "UTF-16BE", "UTF-16BE"},
      {kJapanese, "UTF-16LE", "UTF-16LE"},         {hungarian.c_str(), "UTF-32LE", "UTF-32LE"},
      {hungarian.c_str(), "UTF-32BE", "UTF-32BE"}, {kJapanese, "ISO-2022-JP", "ISO-2022-JP"},
      {kKorean, "ISO-2022-KR", "ISO-2022-KR"},
  };
  for (const InSet& c : cases) {
    const std::vector<LikelyCharset> likely = Guess(testing::IconvFromUTF8(c.text, c.iconvName));
    ASSERT_EQ(likely.size(), 1u) << c.iconvName;
    EXPECT_EQ(likely[0].name, c.expected) << c.iconvName;
    EXPECT_GE(likely[0].confidence, kConfident) << c.iconvName;
  }
  // EBCDIC, told by its space, 40: the national sets by their letters.
  const InSet ebcdic[] = {
      {"The file could not be opened; check its name and try again, then save your changes.\n",
       "IBM037", "IBM037"},
      {"Die Datei konnte nicht ge\u00F6ffnet werden. \u00DCberpr\u00FCfen Sie den Namen, "
       "m\u00FCssen Sie die \u00C4nderungen speichern? Gr\u00FC\u00DFe aus M\u00FCnchen.\n",
       "IBM273", "IBM273"},
  };
  for (const InSet& c : ebcdic) {
    const std::vector<LikelyCharset> likely =
        Guess(Repeated(testing::IconvFromUTF8(c.text, c.iconvName), 4));
    ASSERT_FALSE(likely.empty()) << c.iconvName;
    EXPECT_EQ(likely[0].name, c.expected) << c.iconvName;
  }
  const std::vector<LikelyCharset> marked = Guess(std::string("\xFF\xFE\0\0a\0\0\0", 8));
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0].name, "UTF-32LE");
  // A binary file, with NULs in both bytes of a unit, is no UTF-16.
  const std::string binary(
      "\x7F"
      "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0",
      24);
  const std::vector<LikelyCharset> elf = Guess(binary);
  EXPECT_TRUE(elf.empty() || !elf[0].name.starts_with("UTF-16")) << elf[0].name;
  // Nor are NUL bytes alone UTF-32: text never holds U+0000.
  EXPECT_NE(Guess(std::string(4096, '\0')).at(0).name, "UTF-32LE");
}

// UTF-8 damaged in a few places stays UTF-8, with its invalid bytes counted and the first
// placed, however short: never a legacy set that reads the whole file as mojibake.
TEST(LikelyCharsets, KeepsUTF8WithAFewInvalidBytes) {
  std::string russian = Repeated(kRussian, 4);
  russian.insert(russian.find('\n') + 1, "\xFF");
  const std::string emoji = "\xF0\x9F\x98\x80 \xF0\x9F\x98\x80\xFF\n";
  for (const std::string& damaged : {russian, emoji}) {
    const std::vector<LikelyCharset> likely = Guess(damaged);
    ASSERT_EQ(likely.size(), 1u);
    EXPECT_EQ(likely[0].name, "UTF-8");
    EXPECT_EQ(likely[0].invalid, 1);
    EXPECT_EQ(likely[0].firstInvalid, static_cast<std::int64_t>(damaged.find('\xFF')));
  }
}

// What a file declares is evidence: said when the bytes agree, and said with how much of it the
// declared set cannot read when they do not.
TEST(LikelyCharsets, SaysWhetherTheBytesAgreeWithTheDeclaration) {
  const std::string japanese = testing::IconvFromUTF8(Repeated(kJapanese, 2), "SHIFT_JIS");
  const std::vector<LikelyCharset> agrees =
      Guess("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<a>" + japanese + "</a>\n");
  ASSERT_FALSE(agrees.empty());
  EXPECT_EQ(agrees[0].name, "Shift_JIS");
  EXPECT_TRUE(EvidenceOf(agrees[0]).ends_with("; declares Shift_JIS in an XML declaration"))
      << EvidenceOf(agrees[0]);

  const std::string french = testing::IconvFromUTF8(
      Repeated("Le fichier n'a pas été enregistré à cause d'une erreur. Réessayez après "
               "avoir vérifié l'emplacement.\n",
               3),
      "CP1252");
  const std::vector<LikelyCharset> disagrees =
      Guess("<html><head><meta charset=\"utf-8\"></head><body>" + french + "</body></html>\n");
  ASSERT_FALSE(disagrees.empty());
  EXPECT_EQ(disagrees[0].name, "windows-1252");
  EXPECT_EQ(disagrees[0].declared, "UTF-8");
  EXPECT_GT(disagrees[0].declaredInvalid, 10);
  EXPECT_NE(EvidenceOf(disagrees[0]).find("declares UTF-8 in an HTML meta tag, which reads "),
            std::string::npos);
}

// One accented letter is too little to tell a set by: candidates, but none told.
TEST(LikelyCharsets, TellsNoSetByTooLittle) {
  const std::vector<LikelyCharset> likely = Guess("caf\xE9 ok\n");
  ASSERT_FALSE(likely.empty());
  EXPECT_LT(likely[0].confidence, kConfident);
  EXPECT_EQ(Guess("plain ASCII\n")[0].name, "UTF-8");
}

}  // namespace
}  // namespace quillet
