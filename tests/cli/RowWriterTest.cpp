// The bulk row path against the cells the window asks for one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "content/output/NamedRowWriter.h"
#include "content/output/RowWriter.h"
#include "platform/text/CharsetCatalogue.h"
#include "tests/content/ConverterReference.h"

namespace quillet {
namespace {

const SpaceNames kNames{"sp|ace", "non-breaking space"};

// Marks that tell a continued row, and escapes that the parsing below undoes.
RowStyle TestStyle() {
  RowStyle style{.rowStart = "[",
                 .separators = {"|", "|", "|", "|"},
                 .rowEnd = "]\n",
                 .continuedRowEnd = "}\n",
                 .nameSeparator = "|",
                 .escapes = {}};
  style.escapes['|'] = "\\p";
  style.escapes['\\'] = "\\\\";
  style.escapes['\n'] = "\\n";
  return style;
}

struct Row {
  std::vector<std::string> cells;
  bool continuation = false;
  friend bool operator==(const Row&, const Row&) = default;
};

std::string Unescaped(const std::string& cell) {
  static const std::map<char, char> kEscapes{{'p', '|'}, {'\\', '\\'}, {'n', '\n'}};
  std::string text;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    text += cell[i] == '\\' ? kEscapes.at(cell[++i]) : cell[i];
  }
  return text;
}

std::vector<Row> Parsed(const std::string& text) {
  std::vector<Row> rows;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    EXPECT_EQ(line.front(), '[');
    Row row{{}, line.back() == '}'};
    std::size_t from = 1;
    for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', from)) {
      row.cells.push_back(Unescaped(line.substr(from, bar - from)));
      from = bar + 1;
    }
    row.cells.push_back(Unescaped(line.substr(from, line.size() - 1 - from)));
    rows.push_back(row);
  }
  return rows;
}

std::vector<Row> CellsOf(const ContentRows& rows, RowIndex first, RowIndex end) {
  std::vector<Row> result;
  for (RowIndex i = first; i < end; ++i) {
    Row row{{}, rows.Tag(i)};
    for (int column = 0; column < ContentRows::kColumnCount; ++column) {
      row.cells.push_back(std::string(rows.CellText(i, column).Bytes()));
    }
    result.push_back(row);
  }
  return result;
}

std::string Written(const ContentRows& rows, RowIndex first, RowCount count, std::size_t block) {
  const RowStyle style = TestStyle();
  std::string text;
  OutputBuffer out(block, [&text](std::string_view written) { text += written; });
  RowWriter(rows.Encoding(), rows.Names(), style).Write(rows, first, count, out);
  out.Flush();
  return text;
}

// The rows NamedRowWriter writes, their five cells and whether a name cell followed, which it
// does on every row, empty where the row continues a character.
std::vector<Row> WrittenWithNames(const ContentRows& rows, RowIndex first, RowCount count) {
  const RowStyle style = TestStyle();
  std::string text;
  OutputBuffer out(64, [&text](std::string_view written) { text += written; });
  NamedRowWriter(style).Write(rows, first, count, out);
  out.Flush();
  std::vector<Row> written = Parsed(text);
  for (Row& row : written) {
    EXPECT_EQ(row.cells.size(), ContentRows::kColumnCount + 1u);
    EXPECT_EQ(row.cells.back().empty(), row.continuation) << row.cells.back();
    row.cells.pop_back();
  }
  return written;
}

const TextEncoding* const kAllEncodings[] = {&Encodings::ISOLatin1(), &Encodings::MacRoman(),
                                             &Encodings::UTF8(), &Encodings::UTF16(),
                                             &Encodings::WindowsLatin1()};

void ExpectCellsOfTheRowSource(const std::string& bytes, std::mt19937& random) {
  for (const TextEncoding* encoding : kAllEncodings) {
    const ContentRows rows(Text::FromBytes(bytes, nullptr), *encoding, kNames);
    const RowCount total = rows.Count();
    for (const std::size_t block : {1, 4096}) {
      ASSERT_EQ(Parsed(Written(rows, 0, total, block)), CellsOf(rows, 0, total))
          << encoding->InternetName();
      const RowIndex first = total == 0 ? 0 : random() % total;
      const RowCount count = random() % 50;
      ASSERT_EQ(Parsed(Written(rows, first, count, block)),
                CellsOf(rows, first, std::min(first + count, total)))
          << encoding->InternetName() << " from " << first;
      ASSERT_EQ(WrittenWithNames(rows, first, count),
                CellsOf(rows, first, std::min(first + count, total)))
          << encoding->InternetName() << " with names from " << first;
    }
  }
}

TEST(RowWriter, WritesTheCellsOfTheRowSourceWhateverTheSlice) {
  std::mt19937 random(20261213);
  const std::string crafted[] = {
      "",
      "\xEF\xBB\xBF"
      "a|b\\c\n",
      // A surrogate pair, then the same high surrogate as a unit of its own at the end.
      std::string("AA\xD8\0\0\0\xD8\0A", 9),
      "x\xC3" + std::string(40, '\x80') + "\xC3\x80",
  };
  for (const std::string& bytes : crafted) ExpectCellsOfTheRowSource(bytes, random);

  // Bytes that shape characters, and ones that need escapes; short inputs repeat characters, so
  // kept rows are used again too.
  const std::string alphabet("\x80\xBF\xA9\xC3\xE2\xF0\x9F\xD8\xDC\xFF\xFE\x00\x41\x20\x09\x0A|\\",
                             18);
  for (int round = 0; round < 100; ++round) {
    std::string bytes(round == 0 ? 1200 : random() % 300, '\0');
    for (char& c : bytes) {
      c = round % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    ExpectCellsOfTheRowSource(bytes, random);
  }
}

TEST(RowWriter, WritesTheCellsOfTheRowSourceForLargeRandomData) {
  // Enough distinct characters of three and four bytes to take each other's places among the kept
  // rows, over a thousand blocks of rows.
  std::mt19937 random(7);
  std::string bytes(1 << 16, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  const struct {
    const TextEncoding* encoding;
    std::string data;
  } cases[] = {
      {&Encodings::UTF8(), bytes},
      {&Encodings::UTF16(), bytes},  // high byte first
      {&Encodings::UTF16(), "\xFF\xFE" + bytes},
  };
  for (const auto& [encoding, data] : cases) {
    const ContentRows rows(Text::FromBytes(data, nullptr), *encoding, kNames);
    ASSERT_EQ(Parsed(Written(rows, 0, rows.Count(), 1 << 16)), CellsOf(rows, 0, rows.Count()))
        << encoding->InternetName() << ", " << data.size() << " bytes";
  }
}

TEST(RowWriter, WritesKeptRowsThatCharactersOfOneBlockTakeFromEachOther) {
  // Every character of three bytes in a random order, then in the reverse order: there, the last
  // of the characters kept in one place finds its row kept, and another, a few rows on in the same
  // block, takes the place while the rows before it still show the first one's row.
  std::vector<std::string> characters;
  for (char32_t c = 0x800; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    characters.push_back({static_cast<char>(0xE0 | c >> 12),
                          static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                          static_cast<char>(0x80 | (c & 0x3F))});
  }
  std::shuffle(characters.begin(), characters.end(), std::mt19937(5));
  std::string bytes;
  for (const std::string& character : characters) bytes += character;
  for (auto c = characters.rbegin(); c != characters.rend(); ++c) bytes += *c;
  const ContentRows rows(Text::FromBytes(bytes, nullptr), Encodings::UTF8(), kNames);
  ASSERT_EQ(Parsed(Written(rows, 0, rows.Count(), 1 << 16)), CellsOf(rows, 0, rows.Count()));
}

TEST(RowWriter, WritesTheCellsOfSetsReadThroughTheirConverter) {
  // Real text with bad bytes, and random bytes, which make every kind of piece: characters,
  // invalid pieces, escape sequences and shifts.
  std::mt19937 random(11);
  std::string noise(1 << 14, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  for (const char* name :
       {"Shift_JIS", "GB18030", "EUC-KR", "IBM037", "ISO-2022-JP", "ibm-930", "HZ"}) {
    const TextEncoding& encoding = *CharsetCatalogue::Find(name);
    for (const std::string& bytes : {testing::TextIn(encoding, random), noise}) {
      const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, kNames);
      const auto written = Parsed(Written(rows, 0, rows.Count(), 4096));
      const auto cells = CellsOf(rows, 0, rows.Count());
      ASSERT_EQ(written.size(), cells.size()) << name;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        ASSERT_EQ(written[i].cells, cells[i].cells) << name << " row " << i;
        ASSERT_EQ(written[i].continuation, cells[i].continuation) << name << " row " << i;
      }
      const RowIndex first = random() % rows.Count();
      ASSERT_EQ(WrittenWithNames(rows, first, 500),
                CellsOf(rows, first, std::min<RowIndex>(first + 500, rows.Count())))
          << name << " with names from " << first;
    }
  }
}

TEST(RowWriter, CountsPositionsAcrossEveryNewDigit) {
  const ContentRows rows(Text::FromBytes(std::string(100'100, 'a'), nullptr),
                         Encodings::ISOLatin1(), kNames);
  for (const RowIndex first : {0, 5, 89, 990, 99'990}) {
    const auto written = Parsed(Written(rows, first, 20'000, 1 << 16));
    ASSERT_EQ(written.size(), std::min<std::size_t>(20'000, 100'100 - first));
    for (std::size_t i = 0; i < written.size(); ++i) {
      ASSERT_EQ(written[i].cells[0], std::to_string(first + i));
    }
  }
}

TEST(RowWriter, WritesSliceAfterSliceAsTheWholeFile) {
  // How quillet-dump writes a file: one writer, slices that share a few bytes at their edges.
  std::mt19937 random(9);
  std::string bytes(5000, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  bytes.replace(0, 2, "\xFF\xFE");
  const RowStyle style = TestStyle();
  for (const TextEncoding* encoding : kAllEncodings) {
    const ContentRows whole(Text::FromBytes(bytes, nullptr), *encoding, kNames);
    RowWriter writer(*encoding, whole.Names(), style);
    std::string text;
    OutputBuffer out(1 << 12, [&text](std::string_view written) { text += written; });
    for (std::int64_t base = 0; base < std::ssize(bytes);) {
      const std::int64_t size = 1 + random() % 700;
      const bool reachesEnd = base + size >= std::ssize(bytes);
      const ContentRows rows(
          FileSlice{Text::FromBytes(std::string_view(bytes).substr(base, size), nullptr), base,
                    reachesEnd, true},
          *encoding, kNames);
      writer.Write(rows, rows.FirstRow(), rows.Count() - rows.FirstRow(), out);
      if (reachesEnd) break;
      base = std::max(base, rows.Count() - ContentRows::kLookBack);
    }
    out.Flush();
    ASSERT_EQ(Parsed(text), CellsOf(whole, 0, whole.Count())) << encoding->InternetName();
  }
}

}  // namespace
}  // namespace quillet
