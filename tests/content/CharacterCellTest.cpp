// What the character cell shows for characters that draw nothing or a box: their names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "content/rows/CharacterAbbreviations.h"
#include "content/rows/ContentRows.h"

namespace quillet {
namespace {

const SpaceNames kNames{"space", "non-breaking space"};

TEST(CharacterCell, NamesWhatDrawsNothingOrABox) {
  struct Case {
    std::string utf8;
    std::string cell;
  };
  const Case cases[] = {
      // The names of the table stay.
      {"\t", "(tab)"}, {"\n", "(lf)"}, {" ", "(space)"}, {"\u00A0", "(non-breaking space)"},
      {"\x7F", "(delete)"},
      // Controls, format and bidi characters, separators, default-ignorable code points.
      {"\x01", "(SOH)"}, {"\x16", "(SYN)"}, {"\u0085", "(NEL)"}, {"\u009B", "(CSI)"},
      {"\u200B", "(ZWSP)"}, {"\u202E", "(RLO)"}, {"\u2067", "(RLI)"}, {"\u00AD", "(SHY)"},
      {"\u200D", "(ZWJ)"}, {"\u2028", "(U+2028)"}, {"\u2029", "(U+2029)"},
      {"\u2064", "(U+2064)"}, {"\u3000", "(U+3000)"}, {"\u034F", "(CGJ)"}, {"\uFE0F", "(VS16)"},
      {"\U000E0001", "(U+E0001)"}, {"\U000E0100", "(VS17)"}, {"\u115F", "(U+115F)"},
      // Code points of no character.
      {"\u0378", "(U+0378)"}, {"\uFFFE", "(U+FFFE)"}, {"\U0010FFFF", "(U+10FFFF)"},
      // Characters that draw: a lone combining mark, private use, U+FFFD.
      {"\u0301", "\u0301"}, {"\uE000", "\uE000"}, {"\uFFFD", "\uFFFD"}, {"é", "é"},
  };
  for (const Case& c : cases) {
    // After a letter, so that a U+FEFF is no byte-order mark.
    const ContentRows rows(Text::FromBytes("a" + c.utf8, nullptr), Encodings::UTF8(), kNames);
    EXPECT_EQ(rows.CellText(1, ContentRows::kCharacter).Bytes(), c.cell)
        << ::testing::PrintToString(c.utf8);
  }
  const ContentRows marks(Text::FromBytes("\xEF\xBB\xBF\xEF\xBB\xBF", nullptr), Encodings::UTF8(),
                          kNames);
  EXPECT_EQ(marks.CellText(0, ContentRows::kCharacter).Bytes(), "UTF-8 BOM");
  EXPECT_EQ(marks.CellText(3, ContentRows::kCharacter).Bytes(), "(BOM)");
  // In a single-byte set, by the character the byte reads as.
  const ContentRows latin1(Text::FromBytes("\x85\xAD", nullptr), Encodings::ISOLatin1(), kNames);
  EXPECT_EQ(latin1.CellText(0, ContentRows::kCharacter).Bytes(), "(NEL)");
  EXPECT_EQ(latin1.CellText(1, ContentRows::kCharacter).Bytes(), "(SHY)");
}

// The table made by tools/make-character-abbreviations holds the first abbreviation the
// standard's file gives each code point, when Debian's unicode-data package is there to tell.
TEST(CharacterCell, AbbreviationsAreTheStandards) {
  const std::filesystem::path file = "/usr/share/unicode/NameAliases.txt";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no " << file << " (package unicode-data)";
  std::ifstream in(file);
  std::map<char32_t, std::string> first;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string code, alias, type;
    if (!std::getline(fields, code, ';') || !std::getline(fields, alias, ';') ||
        !std::getline(fields, type)) {
      continue;
    }
    if (type == "abbreviation") first.emplace(std::stoul(code, nullptr, 16), alias);
  }
  ASSERT_GT(first.size(), 300u);
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const auto found = first.find(c);
    ASSERT_EQ(CharacterAbbreviation(c), found == first.end() ? "" : found->second)
        << std::hex << static_cast<std::uint32_t>(c);
  }
}

}  // namespace
}  // namespace quillet
