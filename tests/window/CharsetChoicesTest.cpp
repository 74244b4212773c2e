// What the Other Character Set dialog lists for what is typed, and in which order.
#include <gtest/gtest.h>

#include "window/CharsetChoices.h"

namespace quillet {
namespace {

// A fixed set of character sets, so the expected orders below do not depend on which converters
// are installed.
const std::vector<CharsetInfo> kSets = {
    {"Big5", {"csBig5", "windows-950"}, false},
    {"ISO-8859-1", {"latin1", "l1"}, false},
    {"ISO-8859-15", {"latin9", "l9"}, false},
    {"KOI8-R", {"koi8", "cp878"}, false},
    {"KOI8-RU", {}, false},
    {"KOI8-U", {"koi8u"}, false},
    {"Shift_JIS", {"x-sjis", "MS_Kanji", "sjis"}, false},
    {"windows-1251", {"cp1251"}, false},
    {"x-mac-koi8", {}, false},
};

// Returns a pointer into kSets, or nullptr for an unknown name; picked lists are built from these
// pointers because entries are compared by address.
const CharsetInfo* Named(const std::string& name) {
  for (const CharsetInfo& info : kSets) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

// Runs CharsetsMatching over kSets and keeps only the names, in the order the matches come back.
std::vector<std::string> Listed(std::string_view filter,
                                const std::vector<const CharsetInfo*>& picked) {
  std::vector<std::string> names;
  for (const CharsetInfo* info : CharsetsMatching(kSets, filter, picked)) {
    names.push_back(info->name);
  }
  return names;
}

using Names = std::vector<std::string>;

// Within a group, the sets users meet more often come first.
TEST(CharsetChoices, AnExactNameThenThePickedThenThoseThatStartSoThenTheRest) {
  // Each case gives the filter, the sets picked earlier (latest first), and the full list
  // expected, in order.
  const struct {
    const char* filter;
    std::vector<const CharsetInfo*> picked;
    Names listed;
  } cases[] = {
      {"",
       {},
       {"ISO-8859-1", "Shift_JIS", "Big5", "windows-1251", "KOI8-R", "KOI8-U", "ISO-8859-15",
        "KOI8-RU", "x-mac-koi8"}},
      {"",
       {Named("KOI8-U"), Named("Big5")},
       {"KOI8-U", "Big5", "ISO-8859-1", "Shift_JIS", "windows-1251", "KOI8-R", "ISO-8859-15",
        "KOI8-RU", "x-mac-koi8"}},
      // By language or script, a name typed in full or in part, or words in order.
      {"russian", {}, {"windows-1251", "KOI8-R"}},
      {"cyril", {}, {"windows-1251", "KOI8-R", "KOI8-U"}},
      {"chinese traditional", {}, {"Big5"}},
      // Exact by an alias, picked, starting so, holding it.
      {"KOI8", {Named("KOI8-U")}, {"KOI8-R", "KOI8-U", "KOI8-RU", "x-mac-koi8"}},
      // Case and everything but letters and digits left out.
      {"iso 8859_1", {}, {"ISO-8859-1", "ISO-8859-15"}},
      {"LATIN1", {Named("ISO-8859-15")}, {"ISO-8859-1"}},
      {"cp1251", {Named("Big5")}, {"windows-1251"}},
      {"klingon", {}, {}},
  };
  // The filter is printed with each failure to show which case failed.
  for (const auto& c : cases) EXPECT_EQ(Listed(c.filter, c.picked), c.listed) << c.filter;
}

// A row shows the name, its languages in parentheses, then its aliases after "also". Aliases that
// match the filter come first, so "L1" lists l1 before latin1. A set with no aliases, like
// KOI8-RU, gets no "also" part.
TEST(CharsetChoices, ARowShowsTheLanguagesThenTheAliasesThatAnswerTheFilterFirst) {
  const CharsetInfo& latin1 = *Named("ISO-8859-1");
  const std::string western =
      "ISO-8859-1 (Western European: English, French, German, Spanish, Portuguese, Italian)";
  EXPECT_EQ(CharsetRowText(latin1, ""), western + " — also latin1, l1");
  EXPECT_EQ(CharsetRowText(latin1, "L1"), western + " — also l1, latin1");
  EXPECT_EQ(CharsetRowText(*Named("Big5"), "95"),
            "Big5 (Chinese, traditional) — also windows-950, csBig5");
  EXPECT_EQ(CharsetRowText(*Named("Shift_JIS"), "SJIS"),
            "Shift_JIS (Japanese) — also sjis, x-sjis, MS_Kanji");
  EXPECT_EQ(CharsetRowText(*Named("KOI8-RU"), "koi"), "KOI8-RU");
  // A set built with its fourth field true gets "EBCDIC" in its row, followed by a language when
  // one is known for it.
  EXPECT_EQ(CharsetRowText({"IBM290", {}, false, true}, ""), "IBM290 (EBCDIC: Japanese katakana)");
  EXPECT_EQ(CharsetRowText({"cp1112", {}, false, true}, ""), "cp1112 (EBCDIC)");
}

TEST(CharsetChoices, APickedSetMovesToTheFrontOnce) {
  PickedCharsets picked;
  // Big5 is added a second time: it moves back to the front without appearing twice, leaving Big5
  // then KOI8-R.
  for (const char* name : {"Big5", "KOI8-R", "Big5"}) picked.Add(*Named(name));
  EXPECT_EQ(picked.Latest(), (std::vector<const CharsetInfo*>{Named("Big5"), Named("KOI8-R")}));
}

}  // namespace
}  // namespace quillet
