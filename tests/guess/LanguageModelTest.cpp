// The language model tells the right reading of a text's bytes from a wrong one: sentences
// written here, made into bytes of their set by iconv, and read back by the program's converters
// both in that set and in the set they are mistaken for.
#include <gtest/gtest.h>

#include <string>

#include "content/guess/LanguageModel.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/guess/IconvText.h"

namespace quillet {
namespace {

// The loop relies on DecodeNext moving p forward past what it reads. For a set the catalogue
// lacks, the test records a failure and scores the empty text, so the rest of the cases still run.
std::u32string ReadAs(const std::string& bytes, const char* set) {
  const TextEncoding* encoding = CharsetCatalogue::Find(set);
  EXPECT_NE(encoding, nullptr) << set;
  std::u32string text;
  if (encoding == nullptr) return text;
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) text += encoding->DecodeNext(p, end);
  return text;
}

// One set of bytes read two ways: the right set must fit `language` better than the `wrong` set
// does.
struct Misreading {
  const char* language;  // the one the right reading fits best
  const char* right;     // the set the bytes are in, as iconv and the converters both name it
  const char* wrong;     // the set they are mistaken for
  const char* text;
};

// These texts serve several set pairs, so each pair is measured on the same sentence.
constexpr const char* kHungarian =
    "Árvíztűrő tükörfúrógép. A beállítások elvesznek, ha nem mentjük őket időben; kérjük, "
    "ellenőrizze a fájl nevét, és próbálja újra.";
constexpr const char* kRussian =
    "Имя файла указано неверно. Изменения не сохранены, и программа будет закрыта. Я не знаю, "
    "где находится эта папка, и никто не знает.";
constexpr const char* kGreek =
    "Άνοιγμα αρχείου… Η εφαρμογή «Επεξεργαστής» δεν μπορεί να αποθηκεύσει τις αλλαγές – "
    "δοκιμάστε ξανά αργότερα.";

// The pairs windows-1251 and KOI8-R, and windows-1253 and ISO-8859-7, appear in both directions,
// so the model must prefer whichever reading is right rather than one set of the pair.
const Misreading kMisreadings[] = {
    {"hu", "windows-1250", "windows-1252", kHungarian},
    {"hu", "ISO-8859-2", "ISO-8859-1", kHungarian},
    {"pl", "windows-1250", "ISO-8859-2",
     "Zażółć gęślą jaźń. Nie można zapisać pliku, ponieważ ścieżka jest nieprawidłowa. Świeży "
     "chleb leży na stole."},
    {"tr", "windows-1254", "windows-1252",
     "Dosya açılamadı. Değişiklikleri kaydetmek istiyor musunuz? Şimdi çıkış yapılıyor, lütfen "
     "bekleyin."},
    {"fr", "UTF-8", "windows-1252",
     "Le fichier n'a pas été enregistré à cause d'une erreur. Voulez-vous réessayer après avoir "
     "vérifié l'emplacement ?"},
    {"ja", "SHIFT_JIS", "GB18030",
     "◆お知らせ★ 新しいバージョンが公開されました。詳しくは下記をご覧ください・設定ファイルの"
     "場所が変わりました●ファイルを開けません。"},
    {"ja", "EUC-JP", "GB18030",
     "このファイルは保存されていません。変更を保存してから終了しますか？"},
    {"ru", "MACCYRILLIC", "windows-1251", kRussian},
    {"ru", "KOI8-R", "windows-1251", kRussian},
    {"ru", "windows-1251", "KOI8-R", kRussian},
    {"ru", "KOI8-R", "IBM866", kRussian},
    {"ru", "IBM866", "windows-1251", kRussian},
    {"ru", "windows-1251", "IBM866", kRussian},
    {"uk", "KOI8-U", "KOI8-R",
     "Файл не знайдено. Збережіть зміни перед виходом, інакше їх буде втрачено. Ґанок і "
     "подвір'я є в кожному селі."},
    {"el", "windows-1253", "ISO-8859-7", kGreek},
    {"el", "ISO-8859-7", "windows-1253", kGreek},
    {"th", "TIS-620", "windows-1252",
     "ภาษาไทยเป็นภาษาราชการของประเทศไทย ไฟล์นี้ไม่สามารถเปิดได้ กรุณาลองใหม่อีกครั้ง"},
    {"he", "windows-1255", "windows-1252",
     "לא ניתן לפתוח את הקובץ. האם ברצונך לשמור את השינויים לפני היציאה מהתוכנית?"},
    {"ar", "windows-1256", "windows-1252",
     "لا يمكن فتح الملف. هل تريد حفظ التغييرات قبل الخروج من البرنامج؟"},
    {"ko", "EUC-KR", "GB18030",
     "파일을 열 수 없습니다. 변경 사항을 저장하시겠습니까? 이 프로그램은 자유 소프트웨어입니다."},
    {"zh-hant", "BIG5", "GB18030",
     "無法開啟檔案。您要在離開前儲存變更嗎？這個程式是自由軟體，您可以依照條款散佈。"},
    // Written decomposed: a letter, then its tone mark.
    {"vi", "windows-1258", "windows-1252",
     "Không thể lưu tập tin vì đĩa đã đầy. Bạn có muốn thử lại không? Tiếng Việt là ngôn ngữ "
     "chính thức."},
    {"zh-hans", "GB18030", "BIG5",
     "无法打开文件。您要在退出前保存更改吗？这个程序是自由软件，您可以按照条款分发。"},
};

TEST(LanguageModelTest, TheRightReadingFitsBetterThanTheMisreading) {
  for (const Misreading& m : kMisreadings) {
    // Names the language and both sets in every failure raised inside the loop.
    SCOPED_TRACE(std::string(m.language) + " in " + m.right + " read as " + m.wrong);
    // Characters the right set lacks are dropped here, so both readings decode the identical
    // bytes.
    const std::string bytes = testing::IconvFromUTF8(m.text, m.right);
    const LanguageFit right = BestLanguageFit(ReadAs(bytes, m.right));
    const LanguageFit wrong = BestLanguageFit(ReadAs(bytes, m.wrong));
    EXPECT_EQ(right.language, m.language);
    EXPECT_GT(right.logLikelihood, wrong.logLikelihood) << "misread as " << wrong.language;
    // The right reading must also score below zero, not merely above the misreading.
    EXPECT_LT(right.logLikelihood, 0);
  }
}

// Sentences of languages the misreadings above leave out, each found for what it is.
TEST(LanguageModelTest, FindsTheLanguageOfASentence) {
  // Each sentence is taken as UTF-8 bytes and decoded through the same ReadAs path as the
  // misreadings.
  const std::pair<const char*, const char*> sentences[] = {
      {"en", "The file could not be saved because the disk is full. Do you want to try again?"},
      {"de", "Die Datei konnte nicht gespeichert werden, weil der Datenträger voll ist."},
      {"es",
       "No se pudo guardar el archivo porque el disco está lleno. ¿Quiere intentarlo de nuevo?"},
      {"it", "Impossibile salvare il file perché il disco è pieno. Si desidera riprovare?"},
      {"pt",
       "Não foi possível salvar o arquivo porque o disco está cheio. Deseja tentar novamente?"},
      {"nl",
       "Het bestand kon niet worden opgeslagen omdat de schijf vol is. Wilt u het opnieuw "
       "proberen?"},
      {"sv", "Filen kunde inte sparas eftersom disken är full. Vill du försöka igen?"},
      {"fi", "Tiedostoa ei voitu tallentaa, koska levy on täynnä. Haluatko yrittää uudelleen?"},
      {"cs", "Soubor nelze uložit, protože disk je plný. Chcete to zkusit znovu?"},
      {"ro",
       "Fișierul nu a putut fi salvat deoarece discul este plin. Doriți să încercați din nou?"},
      {"vi", "Không thể lưu tập tin vì đĩa đã đầy. Bạn có muốn thử lại không?"},
      {"lt", "Failo nepavyko įrašyti, nes diskas pilnas. Ar norite bandyti dar kartą?"},
      {"bg", "Файлът не може да бъде запазен, защото дискът е пълен. Искате ли да опитате отново?"},
      {"fa",
       "پرونده ذخیره نشد زیرا دیسک پر است. آیا می‌خواهید دوباره تلاش "
       "کنید؟"},
      {"hi", "फ़ाइल सहेजी नहीं जा सकी क्योंकि डिस्क भरी हुई है। क्या आप फिर से प्रयास करना चाहते हैं?"},
      {"ka", "ფაილის შენახვა ვერ მოხერხდა, რადგან დისკი სავსეა. გსურთ კიდევ სცადოთ?"},
      {"hy", "Ֆայլը հնարավոր չէ պահպանել, քանի որ սկավառակը լցված է։ Ցանկանու՞մ եք կրկին փորձել։"},
  };
  for (const auto& [language, sentence] : sentences) {
    EXPECT_EQ(BestLanguageFit(ReadAs(sentence, "UTF-8")).language, language) << sentence;
  }
}

// FitTo scores against one named language. Its French score equals the best fit, so French is what
// BestLanguageFit picks here. An unknown code gives no language and scores no characters.
TEST(LanguageModelTest, FitToNamesTheLanguageItScores) {
  const std::u32string text = U"Ceci est un texte écrit en français, sans la moindre faute.";
  const LanguageFit french = FitTo(text, "fr");
  EXPECT_EQ(french.language, "fr");
  EXPECT_DOUBLE_EQ(french.logLikelihood, BestLanguageFit(text).logLikelihood);
  EXPECT_LT(FitTo(text, "de").logLikelihood, french.logLikelihood);
  EXPECT_EQ(FitTo(text, "xx").language, "");
  EXPECT_EQ(FitTo(text, "xx").scored, 0);
}

TEST(LanguageModelTest, CharactersNoTextHoldsCostTheFloor) {
  // Controls, U+FFFD, private-use and unassigned code points, as a wrong reading gives them.
  const std::u32string garbage = U"\x01\x02\x1A\x85\uFFFD\uE000\U000F0000\u0378";
  const LanguageFit fit = BestLanguageFit(garbage);
  EXPECT_EQ(fit.language, "");
  EXPECT_EQ(fit.scored, 8);
  // Each costs more than the rarest letter of any language.
  EXPECT_LT(fit.logLikelihood, -18.0 * 8);
  // Amid letters, the same: UTF-16 read a byte at a time puts a NUL after every letter.
  const LanguageFit word = BestLanguageFit(std::u32string(U"w\0o\0r\0d\0s\0", 10));
  EXPECT_LT(word.logLikelihood, BestLanguageFit(U"words").logLikelihood - 18.0 * 5);
}

// Digits, spaces and punctuation are not scored, so neither text fits any language, and an empty
// text scores nothing.
TEST(LanguageModelTest, ATextWithoutLettersFitsNoLanguage) {
  EXPECT_EQ(BestLanguageFit(U"").scored, 0);
  EXPECT_EQ(BestLanguageFit(U"12, 34; (56)").scored, 0);
  EXPECT_EQ(BestLanguageFit(U"12, 34; (56)").language, "");
}

}  // namespace
}  // namespace quillet
