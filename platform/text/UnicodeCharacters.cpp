/*
 * Answers questions about one code point from ICU's character database: its name, its category in
 * words, letter and case tests, whether it shows or draws anything, how word statistics count it,
 * and what it composes to. Most answers come from a switch on ICU's general category. DrawsNoGlyph
 * builds a bitset for the first plane on its first call and reads it afterwards, and ComposedPair
 * fetches the NFC normalizer once.
 */
#include "platform/text/UnicodeCharacters.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <array>
#include <bitset>
#include <memory>

namespace quillet {

std::string UnicodeName(char32_t codePoint) {
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  // The extended choice labels the characters that have no name instead of giving nothing.
  const int32_t length =
      u_charName(static_cast<UChar32>(codePoint), U_EXTENDED_CHAR_NAME, name, sizeof name, &status);
  // Any ICU failure, or a name of zero length, gives an empty string rather than a partial name.
  if (U_FAILURE(status) || length <= 0) return {};
  return std::string(name, static_cast<std::size_t>(length));
}

std::string_view UnicodeCategoryName(char32_t codePoint) {
  // Indexed by UCharCategory.
  static constexpr std::array<std::string_view, U_CHAR_CATEGORY_COUNT> kNames{
      "unassigned",        "uppercase letter",      "lowercase letter",
      "titlecase letter",  "modifier letter",       "other letter",
      "nonspacing mark",   "enclosing mark",        "spacing mark",
      "decimal number",    "letter number",         "other number",
      "space separator",   "line separator",        "paragraph separator",
      "control character", "format character",      "private use character",
      "surrogate",         "dash punctuation",      "open punctuation",
      "close punctuation", "connector punctuation", "other punctuation",
      "math symbol",       "currency symbol",       "modifier symbol",
      "other symbol",      "initial punctuation",   "final punctuation",
  };
  const auto category = u_charType(static_cast<UChar32>(codePoint));
  // kNames must stay in ICU's UCharCategory order, since the category value indexes it directly. A
  // value outside the table falls back to "unassigned".
  return category >= 0 && category < U_CHAR_CATEGORY_COUNT ? kNames[category] : kNames[0];
}

bool IsLetterCharacter(char32_t codePoint) { return u_isalpha(static_cast<UChar32>(codePoint)); }

bool IsLowercaseLetter(char32_t codePoint) {
  return u_charType(static_cast<UChar32>(codePoint)) == U_LOWERCASE_LETTER;
}

bool IsUppercaseLetter(char32_t codePoint) {
  return u_charType(static_cast<UChar32>(codePoint)) == U_UPPERCASE_LETTER;
}

bool IsControlCharacter(char32_t codePoint) {
  // These are fixed ranges, not read from ICU: 0x7F to 0x9F covers DEL and the C1 controls.
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

bool IsSpaceSeparator(char32_t codePoint) {
  return u_charType(static_cast<UChar32>(codePoint)) == U_SPACE_SEPARATOR;
}

bool IsInvisibleCharacter(char32_t codePoint) {
  switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    case U_SPACE_SEPARATOR:
      // The plain space is the only space separator counted as visible.
      return codePoint != U' ';
    case U_CONTROL_CHAR:
      // Tab, line feed and carriage return lay out text, so they are not reported as invisible.
      return codePoint != U'\t' && codePoint != U'\n' && codePoint != U'\r';
    default:
      return false;
  }
}

namespace {

// Gives the database answer that DrawsNoGlyph caches for the first plane. Noncharacters have
// category Cn and so fall under U_UNASSIGNED. The default-ignorable property catches characters in
// other categories, such as the variation selectors.
bool DrawsNoGlyphByDatabase(char32_t codePoint) {
  const auto c = static_cast<UChar32>(codePoint);
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_UNASSIGNED:
      return true;
    case U_SPACE_SEPARATOR:
      return codePoint != U' ';
    default:
      return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

}  // namespace

bool DrawsNoGlyph(char32_t codePoint) {
  // Cells are made by the million: the first plane from a table made once.
  // Never destroyed: a count or a find still running on its thread as the program exits goes
  // on reading it.
  static const auto* const kFirstPlane = [] {
    // Building the table queries ICU 65,536 times, once, on the first call. Static initialization
    // of this local is thread-safe, and the heap table is never freed.
    auto* table = new std::bitset<0x10000>;
    for (char32_t c = 0; c < 0x10000; ++c) table->set(c, DrawsNoGlyphByDatabase(c));
    return table;
  }();
  // Values past U+10FFFF are no code point at all and count as drawing nothing. The higher planes
  // ask the database on every call.
  if (codePoint > 0x10FFFF) return true;
  return codePoint < 0x10000 ? (*kFirstPlane)[codePoint] : DrawsNoGlyphByDatabase(codePoint);
}

WordCharacter WordCharacterOf(char32_t codePoint) {
  const auto c = static_cast<UChar32>(codePoint);
  switch (u_charType(c)) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
      // u_tolower gives the simple mapping, so U+0041 yields Letter with U+0061, and a mark or
      // caseless letter keeps its own value.
      return {WordCharacterKind::Letter, static_cast<char32_t>(u_tolower(c))};
    case U_CONTROL_CHAR:
      // Only U+0009 to U+000D, the white-space controls, go between words; every other control
      // counts as foreign.
      return {codePoint >= U'\t' && codePoint <= U'\r' ? WordCharacterKind::Between
                                                       : WordCharacterKind::Foreign,
              codePoint};
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
      return {WordCharacterKind::Foreign, codePoint};
    default:
      // U+FFFD has an ordinary symbol category, so it must be singled out here to count as
      // foreign.
      return {codePoint == 0xFFFD ? WordCharacterKind::Foreign : WordCharacterKind::Between,
              codePoint};
  }
}

char32_t ComposedPair(char32_t letter, char32_t mark) {
  UErrorCode status = U_ZERO_ERROR;
  // The static is set on the first call alone. If NFC was unavailable then, every later call
  // returns 0.
  static const UNormalizer2* const nfc = unorm2_getNFCInstance(&status);
  if (nfc == nullptr) return 0;
  const UChar32 composed =
      unorm2_composePair(nfc, static_cast<UChar32>(letter), static_cast<UChar32>(mark));
  // unorm2_composePair returns a negative value when the pair has no composite, which maps to 0;
  // U+0061 and U+0301 give U+00E1.
  return composed < 0 ? 0 : static_cast<char32_t>(composed);
}

}  // namespace quillet
