/*
 * Gives each character set a line naming the languages it serves, and a number saying how commonly
 * it is met; the dialog's list shows the line and sorts by the number. A fixed table lists the
 * sets users meet, the more common first. LanguagesOf looks a set up there by its exact name. It
 * puts "EBCDIC" before the line for mainframe sets and builds the number from a tier plus the
 * set's place in the table, so a lower number means a set more often met.
 */
#include "window/CharsetLanguages.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace quillet {
namespace {

// One row of the table: `name` must equal CharsetInfo::name exactly, letter case included.
// `languages` is shown in parentheses after the name and is also searched by the dialog's filter.
struct Known {
  std::string_view name;
  std::string_view languages;
};

// The sets users meet, the more common first: a set found by a language comes before those less
// often met for it ("japanese" finds Shift_JIS, then EUC-JP...).
constexpr Known kKnown[] = {
    {"UTF-8", "Unicode: every language"},
    {"windows-1252", "Western European: English, French, German, Spanish, Portuguese, Italian"},
    {"ISO-8859-1", "Western European: English, French, German, Spanish, Portuguese, Italian"},
    {"UTF-16", "Unicode: every language"},
    {"UTF-16LE", "Unicode: every language"},
    {"UTF-16BE", "Unicode: every language"},
    {"Shift_JIS", "Japanese"},
    {"GB18030", "Chinese, simplified"},
    {"GBK", "Chinese, simplified"},
    {"GB2312", "Chinese, simplified"},
    {"Big5", "Chinese, traditional"},
    {"EUC-KR", "Korean"},
    {"EUC-JP", "Japanese"},
    {"ISO-2022-JP", "Japanese"},
    {"windows-1251", "Cyrillic: Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian"},
    {"KOI8-R", "Cyrillic: Russian"},
    {"KOI8-U", "Cyrillic: Ukrainian"},
    {"windows-1250", "Central European: Polish, Czech, Slovak, Hungarian, Slovenian, Croatian"},
    {"ISO-8859-2", "Central European: Polish, Czech, Slovak, Hungarian, Slovenian, Croatian"},
    {"ISO-8859-15", "Western European, with the euro sign"},
    {"windows-1253", "Greek"},
    {"ISO-8859-7", "Greek"},
    {"windows-1254", "Turkish"},
    {"ISO-8859-9", "Turkish"},
    {"windows-1255", "Hebrew"},
    {"ISO-8859-8", "Hebrew"},
    {"windows-1256", "Arabic, Persian, Urdu"},
    {"ISO-8859-6", "Arabic"},
    {"windows-874", "Thai"},
    {"x-iso-8859-11", "Thai"},
    {"windows-1257", "Baltic: Estonian, Latvian, Lithuanian"},
    {"ISO-8859-13", "Baltic: Estonian, Latvian, Lithuanian"},
    {"windows-1258", "Vietnamese"},
    {"ISO-8859-5", "Cyrillic: Russian, Belarusian, Bulgarian, Serbian, Macedonian"},
    {"Big5-HKSCS", "Chinese, traditional, Hong Kong"},
    {"ISO-2022-KR", "Korean"},
    {"ISO-2022-CN", "Chinese, simplified and traditional"},
    {"HZ-GB-2312", "Chinese, simplified"},
    {"US-ASCII", "English"},
    {"macintosh", "Western European, on the Mac"},
    {"IBM437", "English, under DOS"},
    {"IBM850", "Western European, under DOS"},
    {"IBM866", "Cyrillic: Russian, under DOS"},
    {"IBM852", "Central European, under DOS"},
    {"IBM862", "Hebrew, under DOS"},
    {"IBM864", "Arabic, under DOS"},
    {"windows-720", "Arabic, under DOS"},
    {"windows-737", "Greek, under DOS"},
    {"IBM869", "Greek, under DOS"},
    {"IBM857", "Turkish, under DOS"},
    {"IBM855", "Cyrillic, under DOS"},
    {"IBM775", "Baltic, under DOS"},
    {"IBM00858", "Western European, with the euro sign, under DOS"},
    {"IBM860", "Portuguese, under DOS"},
    {"IBM861", "Icelandic, under DOS"},
    {"IBM863", "French Canadian, under DOS"},
    {"IBM865", "Nordic, under DOS"},
    {"ibm-1125_P100-1997", "Cyrillic: Ukrainian, under DOS"},
    {"x-mac-cyrillic", "Cyrillic: Russian, Ukrainian, on the Mac"},
    {"x-mac-greek", "Greek, on the Mac"},
    {"x-mac-centraleurroman", "Central European, on the Mac"},
    {"x-mac-turkish", "Turkish, on the Mac"},
    {"ISO-8859-3", "South European: Maltese, Esperanto"},
    {"ISO-8859-4", "North European: Estonian, Latvian, Lithuanian, Sami"},
    {"ISO-8859-10", "Nordic: Icelandic, Sami"},
    {"ISO-8859-14", "Celtic: Irish, Welsh, Breton"},
    {"windows-57002", "Devanagari: Hindi, Marathi, Sanskrit, Nepali"},
    {"windows-57003", "Bengali, Assamese"},
    {"windows-57004", "Tamil"},
    {"windows-57005", "Telugu"},
    {"windows-57007", "Oriya"},
    {"windows-57008", "Kannada"},
    {"windows-57009", "Malayalam"},
    {"windows-57010", "Gujarati"},
    {"windows-57011", "Punjabi, Gurmukhi"},
    {"UTF-32", "Unicode: every language"},
    {"UTF-32LE", "Unicode: every language"},
    {"UTF-32BE", "Unicode: every language"},
    {"UTF-7", "Unicode: every language"},
    {"ISO-2022-JP-2", "Japanese, Chinese, Korean"},
    {"ISO-2022-JP-1", "Japanese"},
    {"ISO-2022-CN-EXT", "Chinese, simplified and traditional"},
    {"euc-tw-2014", "Chinese, traditional"},
    {"MS950_HKSCS", "Chinese, traditional, Hong Kong"},
    {"KSC_5601", "Korean"},
    {"GB_2312-80", "Chinese, simplified"},
    {"cp874", "Thai"},
    {"cp943", "Japanese"},
    {"x-IBM942", "Japanese"},
    {"cp949", "Korean"},
    {"cp950", "Chinese, traditional"},
    {"ibm-33722_P12A_P12A-2009_U2", "Japanese"},
    {"cp33722", "Japanese"},
    // EBCDIC, the sets of IBM's mainframes.
    {"IBM037", "English: United States, Canada"},
    {"IBM1047", "Western European, on Unix System Services"},
    {"IBM500", "Western European"},
    {"IBM01140", "English: United States, Canada, with the euro sign"},
    {"IBM273", "German, Austrian"},
    {"IBM01141", "German, Austrian, with the euro sign"},
    {"IBM277", "Danish, Norwegian"},
    {"IBM278", "Finnish, Swedish"},
    {"IBM280", "Italian"},
    {"IBM284", "Spanish"},
    {"IBM285", "English: United Kingdom"},
    {"IBM297", "French"},
    {"IBM871", "Icelandic"},
    {"IBM870", "Central European"},
    {"cp1025", "Cyrillic"},
    {"IBM1026", "Turkish"},
    {"cp875", "Greek"},
    {"IBM424", "Hebrew"},
    {"IBM420", "Arabic"},
    {"IBM-Thai", "Thai"},
    {"cp930", "Japanese"},
    {"cp939", "Japanese"},
    {"IBM290", "Japanese katakana"},
    {"cp933", "Korean"},
    {"cp935", "Chinese, simplified"},
    {"cp937", "Chinese, traditional"},
};

// A set that is another with its line ends swapped, or escaped for XML, is met least of all.
bool IsVariant(const CharsetInfo& info) {
  // A set is a variant when its name or any one of its aliases holds either piece of text. The
  // test is a plain substring search that keeps letter case.
  const auto variant = [](const std::string& name) {
    return name.find("swaplfnl") != std::string::npos || name.find("xml") != std::string::npos;
  };
  return variant(info.name) || std::any_of(info.aliases.begin(), info.aliases.end(), variant);
}

}  // namespace

CharsetLanguages LanguagesOf(const CharsetInfo& info) {
  // Each tier spans more numbers than the table has rows, so the tier always outweighs the place
  // in the table.
  constexpr int kTier = 1000;
  const auto known = std::find_if(std::begin(kKnown), std::end(kKnown),
                                  [&info](const Known& k) { return k.name == info.name; });
  const bool listed = known != std::end(kKnown);
  CharsetLanguages languages;
  // A set not in the table gets no languages line, unless it is EBCDIC.
  languages.languages = listed ? std::string(known->languages) : std::string();
  if (info.ebcdic) {
    // An EBCDIC set missing from the table shows just "EBCDIC". A listed one such as IBM037 shows
    // "EBCDIC: English: United States, Canada".
    languages.languages = languages.languages.empty() ? "EBCDIC" : "EBCDIC: " + languages.languages;
  }
  // The checks run in this order so that a variant goes last even when its name is in the table.
  // An EBCDIC set lands in tier 2 even when listed, behind unlisted sets of tier 1.
  const int tier = IsVariant(info) ? 3 : info.ebcdic ? 2 : listed ? 0 : 1;
  // For example, windows-1252 sits at index 1 in tier 0, so it scores 1. An unlisted, non-EBCDIC
  // set scores 1000 plus the table's size, so every such set ties and is then ordered by its place
  // in the catalogue. An EBCDIC set from the table scores 2000 plus its index.
  languages.commonness =
      tier * kTier + static_cast<int>(listed ? known - std::begin(kKnown) : std::size(kKnown));
  return languages;
}

}  // namespace quillet
