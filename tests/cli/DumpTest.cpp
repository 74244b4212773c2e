// quillet-dump run as a program: its rows against the row source the window uses, its options,
// escapes, errors and a reader that stops early.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "content/ContentRows.h"
#include "tests/cli/DumpRunner.h"
#include "tests/support/TempFiles.h"

namespace quillet {
namespace {

using testing::Lines;
using testing::RunDump;
using testing::TempFolder;

const SpaceNames kDefaultNames{"space", "non-breaking space"};
const char* const kHeading = "Position\tDecimal\tHex\tCharacter\tCodepoint (hex)";

struct Row {
  std::array<std::string, ContentRows::kColumnCount> cells;
  bool continuation = false;
  friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> RowSourceRows(const std::string& bytes, const TextEncoding& encoding) {
  const ContentRows rows(Text::FromBytes(bytes, nullptr), encoding, kDefaultNames);
  std::vector<Row> result(static_cast<std::size_t>(rows.Count()));
  for (RowIndex i = 0; i < rows.Count(); ++i) {
    for (int column = 0; column < ContentRows::kColumnCount; ++column) {
      result[i].cells[column] = std::string(rows.CellText(i, column).Bytes());
    }
    result[i].continuation = rows.Tag(i);
  }
  return result;
}

std::string TsvUnescaped(const std::string& cell) {
  static const std::map<char, char> kEscapes{{'\\', '\\'}, {'t', '\t'}, {'n', '\n'}, {'r', '\r'}};
  std::string text;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    text += cell[i] == '\\' && i + 1 < cell.size() ? kEscapes.at(cell[++i]) : cell[i];
  }
  return text;
}

// The cells of TSV lines after the heading; a continuation is told by its "⦙⦙".
std::vector<Row> TsvRows(const std::vector<std::string>& lines) {
  std::vector<Row> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Row row;
    std::size_t start = 0;
    for (int column = 0; column < ContentRows::kColumnCount; ++column) {
      const std::size_t end = lines[i].find('\t', start);
      row.cells[column] = TsvUnescaped(lines[i].substr(start, end - start));
      start = end + 1;
    }
    EXPECT_EQ(start, 0u) << "a fifth tab in: " << lines[i];
    row.continuation = row.cells[ContentRows::kCodePoint] == "⦙⦙";
    rows.push_back(row);
  }
  return rows;
}

// A reader for the flat objects of quillet-dump's JSON Lines: string and boolean values only.
class JsonObject {
 public:
  explicit JsonObject(const std::string& line) : text_(line) {
    Expect('{');
    do {
      const std::string key = String();
      Expect(':');
      values_[key] = Peek() == '"' ? String() : Word();
    } while (Next() == ',');
    EXPECT_EQ(text_[position_ - 1], '}') << text_;
    EXPECT_EQ(position_, text_.size()) << text_;
  }

  const std::map<std::string, std::string>& Values() const { return values_; }

 private:
  char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  char Next() { return position_ < text_.size() ? text_[position_++] : '\0'; }
  void Expect(char c) { EXPECT_EQ(Next(), c) << "at " << position_ << " of " << text_; }

  std::string Word() {
    std::string word;
    while (std::isalpha(static_cast<unsigned char>(Peek()))) word += Next();
    return word;
  }

  std::string String() {
    static const std::map<char, char> kEscapes{{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                               {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
    Expect('"');
    std::string text;
    for (char c = Next(); c != '"' && c != '\0'; c = Next()) {
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control in " << text_;
      if (c != '\\') {
        text += c;
      } else if (Peek() == 'u') {
        const unsigned code = std::stoul(text_.substr(position_ + 1, 4), nullptr, 16);
        EXPECT_LT(code, 0x80u) << "only controls are written as \\u";
        text += static_cast<char>(code);
        position_ += 5;
      } else {
        text += kEscapes.at(Next());
      }
    }
    return text;
  }

  std::string text_;
  std::size_t position_ = 0;
  std::map<std::string, std::string> values_;
};

std::vector<Row> JsonRows(const std::vector<std::string>& lines) {
  std::vector<Row> rows;
  for (const std::string& line : lines) {
    const auto values = JsonObject(line).Values();
    EXPECT_EQ(values.size(), 6u) << line;
    const auto at = [&](const char* key) { return values.count(key) ? values.at(key) : "(none)"; };
    EXPECT_TRUE(at("continuation") == "true" || at("continuation") == "false") << line;
    rows.push_back({{at("position"), at("decimal"), at("hex"), at("character"), at("codepoint")},
                    at("continuation") == "true"});
  }
  return rows;
}

std::string EveryByteValue() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Byte-order marks, every byte value, characters of every length, broken ones, lead bytes before
// a tab, line feed or carriage return, and a character repeated far apart.
std::string MixedFixture(const std::string& start) {
  return start + EveryByteValue() +
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xC3\x09\xC3\x0A\xC3\x0D" + "\\\"\x0B\xC2\xA0" +
         std::string("\xD8\x3D\xDE\x00\x00\x41\xDC\x00", 8) + "end\xC3\xA9\xF0\x9F";
}

struct NamedSet {
  const char* name;
  const TextEncoding& encoding;
};

const NamedSet kEntrySets[] = {
    {"IS0 Latin 1", Encodings::ISOLatin1()},
    {"MacRoman", Encodings::MacRoman()},
    {"UTF-8", Encodings::UTF8()},
    {"UTF-16", Encodings::UTF16()},
    {"Windows Latin 1", Encodings::WindowsLatin1()},
};

TEST(Dump, TsvHasTheRowSourcesCellsInEveryCharacterSet) {
  const TempFolder folder;
  for (const std::string start : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", ""}) {
    const std::string bytes = MixedFixture(start);
    const auto file = folder.Write("mixed", bytes);
    for (const NamedSet& set : kEntrySets) {
      const auto result = RunDump({file.string(), "--charset", set.name});
      ASSERT_EQ(result.status, 0) << result.err;
      const auto lines = Lines(result.out);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0], kHeading);
      EXPECT_EQ(TsvRows(lines), RowSourceRows(bytes, set.encoding)) << set.name;
    }
  }
}

TEST(Dump, WithoutACharsetUsesTheOneTheWindowSuggests) {
  const TempFolder folder;
  const struct {
    std::string bytes;
    const TextEncoding& encoding;
  } cases[] = {
      {MixedFixture("\xFF\xFE"), Encodings::UTF16()},
      {MixedFixture("\xFE\xFF"), Encodings::UTF16()},
      {MixedFixture(""), Encodings::UTF8()},
      {"\xFF", Encodings::UTF8()},
  };
  for (const auto& c : cases) {
    const auto result = RunDump({folder.Write("file", c.bytes).string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(TsvRows(Lines(result.out)), RowSourceRows(c.bytes, c.encoding));
  }
}

TEST(Dump, CharsetNamesAndAliasesMatchInAnyCase) {
  const TempFolder folder;
  // The first code point of these bytes differs in each set.
  const auto file = folder.Write("telling",
                                 "\x80"
                                 "A");
  const std::map<std::string, std::string> firstCodePoint{
      {"IS0 Latin 1", "80"},       {"is0 latin 1", "80"},    {"latin1", "80"},
      {"ISO-8859-1", "80"},        {"MacRoman", "C4"},       {"macroman", "C4"},
      {"Macintosh", "C4"},         {"UTF-8", "FFFD"},        {"utf8", "FFFD"},
      {"UTF-16", "8041"},          {"Utf16", "8041"},        {"utf-16", "8041"},
      {"Windows Latin 1", "20AC"}, {"windows-1252", "20AC"}, {"CP1252", "20AC"},
  };
  for (const auto& [name, codePoint] : firstCodePoint) {
    const auto result = RunDump({file.string(), "--charset=" + name, "--format", "json"});
    ASSERT_EQ(result.status, 0) << name << ": " << result.err;
    EXPECT_EQ(JsonRows(Lines(result.out)).at(0).cells[ContentRows::kCodePoint], codePoint) << name;
  }
}

TEST(Dump, JsonLinesReadBackAsTheCells) {
  const TempFolder folder;
  for (const NamedSet& set : kEntrySets) {
    const std::string bytes = MixedFixture("\xEF\xBB\xBF");
    const auto result =
        RunDump({folder.Write("mixed", bytes).string(), "--format", "json", "--charset", set.name});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(JsonRows(Lines(result.out)), RowSourceRows(bytes, set.encoding)) << set.name;
  }
}

TEST(Dump, ASliceIsTheSameRowsOfTheWholeList) {
  const TempFolder folder;
  const std::string bytes = MixedFixture("\xFF\xFE") + std::string(1000, 'x');
  const auto file = folder.Write("long", bytes).string();
  const auto size = static_cast<std::int64_t>(bytes.size());
  for (const char* format : {"tsv", "json"}) {
    const int skip = std::string(format) == "tsv" ? 1 : 0;
    const auto whole = Lines(RunDump({file, "--format", format}).out);
    ASSERT_EQ(static_cast<std::int64_t>(whole.size()), size + skip);
    // Starts inside a character, around positions that gain a digit, at the end and past it.
    const std::pair<std::int64_t, std::int64_t> slices[] = {
        {0, 1}, {3, 2}, {9, 3}, {95, 10}, {260, 20}, {998, 5}, {size - 2, 10}, {size, 3}, {7, 0}};
    for (const auto& [from, count] : slices) {
      const auto result = RunDump({file, "--format", format, "--from", std::to_string(from),
                                   "--count", std::to_string(count)});
      ASSERT_EQ(result.status, 0) << result.err;
      std::vector<std::string> expected(whole.begin(), whole.begin() + skip);
      const std::int64_t first = std::min(from, size);
      const std::int64_t last = std::min(from + count, size);
      expected.insert(expected.end(), whole.begin() + skip + first, whole.begin() + skip + last);
      EXPECT_EQ(Lines(result.out), expected) << format << " from " << from << " count " << count;
    }
  }
}

TEST(Dump, RowsAcrossTheEdgeOfWhatItReadsAtOnceAreTheRowsOfTheWholeFile) {
  // Characters of every length, broken ones too, over more than the mebibyte read at a time.
  const TempFolder folder;
  std::string bytes;
  while (bytes.size() < (std::size_t{1} << 20) + 100) bytes += MixedFixture("");
  const auto file = folder.Write("large", bytes).string();
  const auto expected = RowSourceRows(bytes, Encodings::UTF8());
  for (const std::int64_t from : {(std::int64_t{1} << 20) - 20, (std::int64_t{1} << 20) - 3}) {
    const auto result = RunDump({file, "--from", std::to_string(from), "--count", "40"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(TsvRows(Lines(result.out)),
              std::vector<Row>(expected.begin() + from, expected.begin() + from + 40));
  }
  const auto piped = testing::RunDumpCommand("cat '" + file + "' | \"$DUMP\"");
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(TsvRows(Lines(piped.out)), expected);
}

TEST(Dump, EscapesWhatWouldBreakALine) {
  const TempFolder folder;
  const std::string kReplacement = "\xEF\xBF\xBD";
  const struct {
    std::string bytes;
    std::string tsvLine;
    std::string jsonCharacter;
  } cases[] = {
      // A character cell holds one character, and the controls that would break a line have
      // names.
      {"\xC3\x09", "0\t195\tC3\t" + kReplacement + "\tFFFD", R"(")" + kReplacement + R"(")"},
      {"\\", "0\t92\t5C\t\\\\\t5C", R"("\\")"},
      {"\"", "0\t34\t22\t\"\t22", R"("\"")"},
      {"\x0B", "0\t11\t0B\t\x0B\t0B", R"("\u000b")"},
      {"\x1F", "0\t31\t1F\t\x1F\t1F", R"("\u001f")"},
      {"\x0C", "0\t12\t0C\t\x0C\t0C", R"("\f")"},
  };
  for (const auto& c : cases) {
    const auto file = folder.Write("escape", c.bytes).string();
    EXPECT_EQ(Lines(RunDump({file, "--count", "1"}).out).at(1), c.tsvLine);
    const std::string json = Lines(RunDump({file, "--count", "1", "--format", "json"}).out).at(0);
    EXPECT_NE(json.find(R"("character":)" + c.jsonCharacter + ","), std::string::npos) << json;
  }
}

TEST(Dump, FailuresExitWithTheirStatusAndSayWhy) {
  const TempFolder folder;
  const std::string file = folder.Write("file", "abc").string();
  const std::string missing = (folder.Path() / "missing").string();
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> said;
  } cases[] = {
      {{missing}, 1, {"Error accessing file.", missing, "No such file or directory"}},
      {{folder.Path().string()}, 1, {"Error accessing file.", folder.Path().string()}},
      {{file, "--charset", "klingon"}, 2, {"klingon", "Usage: quillet-dump [FILE]"}},
      {{file, "--charset"}, 2, {"Usage: quillet-dump [FILE]"}},
      {{file, "--bogus"}, 2, {"--bogus", "Usage: quillet-dump [FILE]"}},
      {{file, "--format", "xml"}, 2, {"Usage: quillet-dump [FILE]"}},
      {{file, "--from", "-1"}, 2, {"Usage: quillet-dump [FILE]"}},
      {{file, "--count", "ten"}, 2, {"Usage: quillet-dump [FILE]"}},
      {{file, file}, 2, {"Usage: quillet-dump [FILE]"}},
  };
  for (const auto& c : cases) {
    const auto result = RunDump(c.arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, "");
    for (const std::string& text : c.said) {
      EXPECT_NE(result.err.find(text), std::string::npos)
          << "'" << text << "' not in: " << result.err;
    }
  }
}

TEST(Dump, ReadsStandardInputPipesAndDevicesAsFiles) {
  const TempFolder folder;
  const std::string bytes = MixedFixture("\xFF\xFE") + std::string(3000, 'x');
  const std::string file = folder.Write("mixed", bytes).string();
  const std::string fifo = (folder.Path() / "fifo").string();
  const auto whole = Lines(RunDump({file}).out);
  const auto slice = Lines(RunDump({file, "--from", "300", "--count", "40"}).out);
  ASSERT_EQ(whole.size(), bytes.size() + 1);
  ASSERT_EQ(slice.size(), 41u);
  const struct {
    std::string command;
    const std::vector<std::string>& expected;
  } cases[] = {
      // The character set is suggested from the first bytes that arrive, as for a file.
      {"cat '" + file + "' | \"$DUMP\"", whole},
      {"cat '" + file + "' | \"$DUMP\" -", whole},
      {"cat '" + file + "' | \"$DUMP\" /dev/stdin", whole},
      {"\"$DUMP\" <'" + file + "'", whole},
      {"mkfifo '" + fifo + "' && { cat '" + file + "' >'" + fifo + "' & \"$DUMP\" '" + fifo + "'; }",
       whole},
      // A stream is read up to the start; a regular file, also as standard input, is not.
      {"cat '" + file + "' | \"$DUMP\" --from 300 --count 40", slice},
      {"\"$DUMP\" --from=300 --count=40 - <'" + file + "'", slice},
  };
  for (const auto& c : cases) {
    const auto result = testing::RunDumpCommand(c.command);
    EXPECT_EQ(result.status, 0) << c.command << ": " << result.err;
    EXPECT_EQ(Lines(result.out), c.expected) << c.command;
    std::filesystem::remove(fifo);
  }

  // A device that never ends, up to the rows asked for, and one that is empty.
  EXPECT_EQ(Lines(RunDump({"/dev/zero", "--from", "5", "--count", "2"}).out),
            (std::vector<std::string>{kHeading, "5\t0\t00\t(null)\t00", "6\t0\t00\t(null)\t00"}));
  EXPECT_EQ(RunDump({"/dev/null"}).out, std::string(kHeading) + "\n");
}

TEST(Dump, WithoutAFileRefusesToReadATerminal) {
  // `script` gives the program a terminal as its standard input.
  const auto result = testing::RunDumpCommand("export DUMP; script -qec '\"$DUMP\"' /dev/null");
  EXPECT_EQ(result.status, 2) << result.out << result.err;
  EXPECT_NE(result.out.find("standard input is a terminal"), std::string::npos) << result.out;
}

TEST(Dump, AReaderThatStopsEarlyEndsItQuietly) {
  const TempFolder folder;
  // Far more output than a pipe holds.
  const auto file = folder.Write("big", std::string(1 << 20, '\xC3'));
  const auto status = folder.Path() / "status";
  const auto err = folder.Path() / "err";
  const auto first = folder.Path() / "first";
  ASSERT_EQ(
      testing::RunShell("{ \"$DUMP\" '" + file.string() + "' 2>'" + err.string() + "'; echo $? >'" +
                        status.string() + "'; } | head -1 >'" + first.string() + "'"),
      0);
  EXPECT_EQ(testing::ReadFile(status), "0\n");
  EXPECT_EQ(testing::ReadFile(err), "");
  EXPECT_EQ(testing::ReadFile(first), std::string(kHeading) + "\n");
}

TEST(Dump, HelpExplainsTheOptionsWithAnExample) {
  const auto result = RunDump({"--help"});
  EXPECT_EQ(result.status, 0);
  for (const char* text :
       {"--charset", "--format", "--from", "--count", "\\t", "Example", "cp1252"}) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace quillet
